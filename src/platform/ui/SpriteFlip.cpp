#include "platform/ui/SpriteFlip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

const Sprite* SpriteOf(const GameObject& object) {
  const Image* image = object.GetComponent<Image>();
  return image ? &image->sprite : nullptr;
}

}  // namespace

void SpriteFlip::OnCreate() {
  if (Object().UiRect()) fullRect = *Object().UiRect();
  if (const Sprite* sprite = SpriteOf(Object())) shown = *sprite;
}

void SpriteFlip::Update() {
  const Sprite* sprite = SpriteOf(Object());
  if (!sprite || !Object().UiRect()) return;
  if (*sprite != shown) {
    shown = *sprite;
    elapsed = 0.0f;
  }
  if (!Flipping()) return;
  elapsed += GetEngine().UnscaledDeltaTime();
  float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
  // |cos| from 1 through 0 back to 1: the turn of a card seen edge on halfway.
  SetWidthFraction(Flipping() ? std::abs(std::cos(t * 3.14159265f)) : 1.0f);
}

// A hidden card is put back whole, so it shows whole when it is shown again.
void SpriteFlip::OnHide() {
  elapsed = seconds;
  if (const Sprite* sprite = SpriteOf(Object())) shown = *sprite;
  if (Object().UiRect()) SetWidthFraction(1.0f);
}

void SpriteFlip::SetWidthFraction(float fraction) {
  float width = fullRect.width * fraction;
  Rect rect = *Object().UiRect();
  rect.x = fullRect.x + (fullRect.width - width) / 2.0f;
  rect.width = width;
  Object().SetUiRect(rect);
}

}  // namespace platform
