// The countdown of the full-screen house advertisement: whole seconds left in
// its badge, counted on the unscaled clock (a player watches in real time, and
// the game's time scale may stand still), then one call when it ends.
#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace platform {

class GameObject;
class Text;

class HouseAdCountdown : public Component {
 public:
  // Seconds to run, from the creation call.
  double seconds = 5.0;
  Text* countdownText = nullptr;
  // Swapped when the countdown ends: the waiting caption for the earned one,
  // the seconds for a tick.
  GameObject* watchCaption = nullptr;
  GameObject* earnedCaption = nullptr;
  GameObject* earnedMark = nullptr;
  std::function<void()> onEnded;

  void OnCreate() override;
  void Update() override;
  bool Ended() const { return ended; }

 private:
  void ShowLeft(double left);

  double startTime = 0.0;
  bool ended = false;
};

}  // namespace platform
