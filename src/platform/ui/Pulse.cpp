/*
 * Swells and fades an object in a cosine rhythm, through its UI rectangle if it has one and
 * otherwise its local scale. OnCreate records the resting values, and Apply computes from those
 * each time, so growth and fade never accumulate over frames.
 */
#include "platform/ui/Pulse.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

Color* Tint(GameObject& object) {
  if (auto* image = object.GetComponent<Image>()) return &image->color;
  if (auto* sprite = object.GetComponent<SpriteRenderer>()) return &sprite->color;
  return nullptr;
}

}  // namespace

void Pulse::OnCreate() {
  restRect = Object().UiRect();
  restScale = Object().LocalScale();
  if (Color* tint = Tint(Object())) restAlpha = tint->a;
}

void Pulse::OnShow() {
  elapsed = 0.0f;
  Apply();
}

void Pulse::Update() {
  elapsed += DeltaTime();
  Apply();
}

float Pulse::Phase() const {
  // Runs from 0 to 1 and back once per cycle: at rate 1, 0.5 seconds gives 1. Starting at 0 makes
  // OnShow begin at rest.
  return 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * rate * elapsed);
}

void Pulse::Apply() {
  float phase = Phase();
  float size = 1.0f + growth * phase;
  if (restRect) {
    Rect rect = *restRect;
    float width = rect.width * size;
    float height = rect.height * size;
    // Half the growth is taken off each origin coordinate to hold the centre still: 100 wide at
    // size 1.1 becomes 110, with x moved by -5.
    Object().SetUiRect(Rect{rect.x - (width - rect.width) / 2, rect.y - (height - rect.height) / 2,
                            width, height});
  } else {
    Object().SetLocalScale({restScale.x * size, restScale.y * size});
  }
  if (Color* tint = Tint(Object())) tint->a = restAlpha * (1.0f - fade * phase);
}

}  // namespace platform
