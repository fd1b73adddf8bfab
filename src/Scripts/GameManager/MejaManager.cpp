#include "Scripts/GameManager/MejaManager.h"

#include <array>

#include "platform/core/Engine.h"

namespace {

constexpr std::array<const char*, 4> kKunciMeja{"Meja1", "Meja2", "Meja3", "Meja4"};

}  // namespace

void MejaManager::Update() {
  const platform::Store& store = GetEngine().GetStore();
  for (std::size_t i = 0; i < kKunciMeja.size() && i < listmeja.size(); ++i) {
    if (store.GetInt(kKunciMeja[i], 0) <= 0) continue;
    mejaObj[i]->SetActive(true);
    listmeja[i].terbuka = true;
  }
}
