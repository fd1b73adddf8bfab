// The lock drawn beside a price while the money does not cover it, so that a
// dimmed control says so by a shape and not by its colour alone. A lock over a
// button is the button's sibling, drawn after it: under the button it would be
// greyed with it.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "scenes/UiFactory.h"

namespace scenes {

// A hidden lock over the lower right corner of `coin`, its child.
platform::GameObject& PriceLock(UiFactory& ui, platform::GameObject& coin);

// A hidden lock over `button` at `rect` (relative to the button), named `name`.
platform::GameObject& ButtonLock(UiFactory& ui, platform::Button& button, const std::string& name,
                                 platform::Rect rect);

// The lock over the corner of the button's coin at `coin`, shown by itself
// whenever the money is below `price`.
void LockWhileShort(UiFactory& ui, platform::Button& button, platform::Rect coin, int price);

}  // namespace scenes
