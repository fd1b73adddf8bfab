// The money pop-up a paying customer leaves, or any other change of money: it
// rises and fades, and is removed two seconds after it appears. Its label says
// the amount in the HUD's money format, "+" for a gain and "-" for a loss.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class UangPopUp : public platform::Component {
 public:
  float kecepatanNaik = 0.8f;  // world units per second
  float lamaTampil = 2.0f;
  // What was paid (negative for a loss), set right after making the pop-up.
  int jumlah = 0;
  // The label over the pop-up (a UI label that follows it), when it has one.
  platform::Text* jumlahText = nullptr;
  // The plate behind that label, fading with it.
  platform::Image* jumlahPlat = nullptr;

  void OnCreate() override;
  void Update() override;

 private:
  float umur = 0.0f;
  // What the label shows, once its first frame has written it.
  bool sudahDitulis = false;
  int jumlahTertulis = 0;
  int localeTertulis = 0;
};
