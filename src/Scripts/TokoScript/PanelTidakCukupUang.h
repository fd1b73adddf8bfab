// The not-enough-money panel of a shop screen: says how much money the refused
// purchase still needed, in the HUD's money format.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class PanelTidakCukupUang : public platform::Component {
 public:
  platform::Text* kurangText = nullptr;

  void Update() override;

  // Shows the panel for a purchase that is `kurang` short.
  void Tampilkan(int kurang);
  int Kurang() const { return kurang; }

 private:
  int kurang = 0;
};
