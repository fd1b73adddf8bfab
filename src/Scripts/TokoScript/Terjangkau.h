// Whether the money covers a price, shown on the control that pays it: the
// price turns red, the button dims and a lock may show, yet the button stays pressable, so a press
// still opens the not-enough-money panel that says how much is missing.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/save/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Terjangkau {

// The ink the shop screens write prices in, and the red of a price out of reach.
inline constexpr platform::Color kWarnaCukup{0.27f, 0.16f, 0.09f, 1.0f};
inline constexpr platform::Color kWarnaKurang{0.78f, 0.12f, 0.1f, 1.0f};

// Whether "Uang" covers `harga`.
bool Cukup(const platform::Store& store, int harga);

// With `gembok`, the lock beside the price is shown while the money falls short.
void Tandai(platform::Text& harga, platform::Button& tombol, bool cukup,
            platform::GameObject* gembok = nullptr);

}  // namespace Terjangkau
