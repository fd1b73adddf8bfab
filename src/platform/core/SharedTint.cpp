/*
 * Copies one sprite's colour to another at creation and on each update; source must be set first.
 */
#include "platform/core/SharedTint.h"

#include "platform/core/GameObject.h"
#include "platform/core/SpriteRenderer.h"

namespace platform {

void SharedTint::Follow() {
  const auto* from = source->GetComponent<SpriteRenderer>();
  auto* to = Object().GetComponent<SpriteRenderer>();
  if (from && to) to->color = from->color;
}

}  // namespace platform
