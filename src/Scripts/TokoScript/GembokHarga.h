// Shows a lock while the money is below a fixed price: the mark of a buy-in
// that the money does not cover yet, beside the grey of its button.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class GembokHarga : public platform::Component {
 public:
  int harga = 0;
  platform::GameObject* gembok = nullptr;

  void OnShow() override { Update(); }
  void Update() override;
};
