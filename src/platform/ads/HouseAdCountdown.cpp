/*
 * Measures the time left since the creation call at each update, and at the end swaps the captions
 * and calls onEnded once.
 */
#include "platform/ads/HouseAdCountdown.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace platform {

void HouseAdCountdown::OnCreate() {
  startTime = GetEngine().UnscaledTime();
  ShowLeft(seconds);
}

void HouseAdCountdown::Update() {
  if (ended) return;
  // The allowance keeps 300 steps of 1/60 s at exactly 5 s despite rounding.
  double left = seconds - (GetEngine().UnscaledTime() - startTime);
  if (left > 1e-6) {
    ShowLeft(left);
    return;
  }
  // Set before onEnded runs, so later updates do nothing.
  ended = true;
  if (countdownText) countdownText->Object().SetActive(false);
  if (watchCaption) watchCaption->SetActive(false);
  if (earnedCaption) earnedCaption->SetActive(true);
  if (earnedMark) earnedMark->SetActive(true);
  if (onEnded) onEnded();
}

void HouseAdCountdown::ShowLeft(double left) {
  // Rounded up, so 4.2 shows 5; the allowance keeps 4.0000001 at 4.
  if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(left - 1e-6)));
}

}  // namespace platform
