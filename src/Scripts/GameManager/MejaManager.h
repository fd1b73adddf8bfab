// Shows every table the player has bought ("Meja1" to "Meja4" above 0).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

struct Meja {
  int nomorMeja = 0;
  int hargaMeja = 0;
  bool terbuka = false;
};

class MejaManager : public platform::Component {
 public:
  static constexpr int kJumlahMeja = 4;

  // Tables 1 to 4, records and objects in the same order.
  std::vector<Meja> listmeja;
  std::vector<platform::GameObject*> mejaObj;

  void Update() override;

 private:
  // The bought tables as last read; read again only after a store write.
  std::vector<bool> dibeli;
  std::uint64_t tulisanTerbaca = 0;
};
