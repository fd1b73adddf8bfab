// A chair: taken while a customer sits on it (its only child), dirty from the
// end of the meal until the player taps the dirty bowl away.
#pragma once

#include "platform/core/Component.h"

class WaktuMakanPembeli;
namespace platform {
class GameObject;
}

class Kursi final : public platform::Component {
 public:
  float waktuMangkok = 0.0f;
  bool ditempati = false;
  bool sedangKotor = false;
  platform::GameObject* mangkokMie = nullptr;
  platform::GameObject* mangkokKotor = nullptr;
  WaktuMakanPembeli* waktuMakanPembeli = nullptr;

  void Update() override;

  // The spawner seated a customer here: the bowl turns dirty after the eating
  // time of this moment.
  void SedangDigunakan();

  bool Bebas() const { return !ditempati && !sedangKotor; }

 private:
  platform::Routine Digunakan();
};
