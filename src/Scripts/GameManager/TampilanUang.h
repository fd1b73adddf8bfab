// A copy of the HUD's money plate on a shop or upgrade screen, which covers the
// HUD: the money read from the store, in the HUD's format, written again only
// when the money or the language changes.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class TampilanUang : public platform::Component {
 public:
  platform::Text* uangText = nullptr;
  // Money already in the store that the plate does not show yet: a reward
  // whose coins are still on their way to it.
  int tertahan = 0;

  void OnShow() override { Update(); }
  void Update() override;

 private:
  bool sudahDitulis = false;
  int uangTertulis = 0;
  int localeTertulis = 0;
};
