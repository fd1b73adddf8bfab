/*
 * Reads which tables are bought after a store write, then shows and opens those on every frame.
 * Nothing here hides or closes a table again.
 */
#include "Scripts/GameManager/MejaManager.h"

#include <algorithm>
#include <array>

#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"

void MejaManager::Update() {
  const platform::Store& store = GetEngine().GetStore();
  const std::size_t jumlah = std::min<std::size_t>(keys::kJumlahMeja, listmeja.size());
  // The size test forces the first read, even if the write counter is still 0.
  if (dibeli.size() != jumlah || store.Writes() != tulisanTerbaca) {
    dibeli.assign(jumlah, false);
    for (std::size_t i = 0; i < jumlah; ++i)
      dibeli[i] = keys::Meja(static_cast<int>(i) + 1).Get(store) > 0;
    tulisanTerbaca = store.Writes();
  }
  for (std::size_t i = 0; i < jumlah; ++i) {
    if (!dibeli[i]) continue;
    mejaObj[i]->SetActive(true);
    listmeja[i].terbuka = true;
  }
}
