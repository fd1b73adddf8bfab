// Opens every hidden part of a screen in turn (with its hidden parents), lets a
// check look at it after a frame, and closes it again: the walk the label-fit and
// screen-shape checks make over every panel.
#pragma once

#include <functional>

#include "platform/core/GameObject.h"
#include "support/TestWorld.h"

namespace testsupport {

// `check` sees the root first, then each opened part.
void OpenEachHiddenPart(testing_support::TestWorld& world, platform::GameObject& root,
                        const std::function<void(platform::GameObject& opened)>& check);

}  // namespace testsupport
