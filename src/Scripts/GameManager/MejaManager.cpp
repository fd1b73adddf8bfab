/*
 * Switches on the objects of bought tables and marks their records open, using a list of flags
 * refreshed after store writes; it never switches a table off.
 */
#include "Scripts/GameManager/MejaManager.h"

#include <algorithm>
#include <array>

#include "platform/core/Engine.h"

namespace {

constexpr std::array<const char*, 4> kKunciMeja{"Meja1", "Meja2", "Meja3", "Meja4"};

}  // namespace

void MejaManager::Update() {
  const platform::Store& store = GetEngine().GetStore();
  // Stops at the shorter of keys and records; mejaObj must hold at least as many entries.
  const std::size_t jumlah = std::min(kKunciMeja.size(), listmeja.size());
  if (dibeli.size() != jumlah || store.Writes() != tulisanTerbaca) {
    dibeli.assign(jumlah, false);
    for (std::size_t i = 0; i < jumlah; ++i) dibeli[i] = store.GetInt(kKunciMeja[i], 0) > 0;
    tulisanTerbaca = store.Writes();
  }
  for (std::size_t i = 0; i < jumlah; ++i) {
    if (!dibeli[i]) continue;
    mejaObj[i]->SetActive(true);
    listmeja[i].terbuka = true;
  }
}
