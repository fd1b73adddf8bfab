// Every purchase of the shops and upgrade cards pays the same way: it compares
// the money with the price first, so money never goes below zero.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/save/Store.h"

namespace Pembayaran {

// Takes `harga` from "Uang" when the money covers it; otherwise shows the
// not-enough-money panel (with the amount missing, when it is a
// PanelTidakCukupUang), changes nothing and returns false. A negative price
// is never paid out: nothing changes and the result is false.
bool Bayar(platform::Store& store, int harga, platform::GameObject& paneltidakckupUang);

}  // namespace Pembayaran
