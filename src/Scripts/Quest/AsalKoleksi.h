// The line on a locked album item that names the quest paying it out; it
// leaves once the item is collected and follows the selected language.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class QuestPlayer;

class AsalKoleksi : public platform::Component {
 public:
  QuestPlayer* questPlayer = nullptr;
  // The quest whose reward the item is.
  int levelQuest = 0;
  // The item's album button: live once collected.
  platform::Button* tombol = nullptr;
  // The plate under the line, and the line.
  platform::GameObject* plat = nullptr;
  platform::Text* asalText = nullptr;

  // Also on showing, so that the album's first drawn frame is right.
  void OnShow() override { Update(); }
  void Update() override;

  // The quest that pays `itemName` out, or -1 when none does.
  static int QuestPemberi(const std::string& itemName);
};
