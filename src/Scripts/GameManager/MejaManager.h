// Shows every table the player has bought ("Meja1" to "Meja4" above 0).
#pragma once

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
};
