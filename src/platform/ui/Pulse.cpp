#include "platform/ui/Pulse.h"

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace platform {

void Pulse::OnCreate() {
  rest = Object().uiRect.value_or(Rect{});
  if (const Image* image = Object().GetComponent<Image>()) colour = image->color;
}

void Pulse::OnShow() {
  started = GetEngine().UnscaledTime();
  strength = 0.0f;
  Apply();
}

void Pulse::Update() {
  double phase = period > 0.0f ? (GetEngine().UnscaledTime() - started) / period : 0.0;
  strength = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * phase));
  Apply();
}

void Pulse::Apply() {
  float out = grow * strength;
  Object().uiRect = Rect{rest.x - out, rest.y - out, rest.width + 2 * out, rest.height + 2 * out};
  if (Image* image = Object().GetComponent<Image>()) {
    image->color = colour;
    image->color.a = colour.a * (minAlpha + (1.0f - minAlpha) * strength);
  }
}

}  // namespace platform
