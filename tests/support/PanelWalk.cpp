/*
 * Lists the hidden descendants of a root, then shows each for one frame and a check before hiding
 * it again.
 */
#include "support/PanelWalk.h"

#include <vector>

namespace testsupport {

namespace {

void CollectHidden(platform::GameObject& root, std::vector<platform::GameObject*>& hidden) {
  for (platform::GameObject* child : root.Children()) {
    // ActiveSelf leaves out a part that is hidden only through its parent; it appears when that
    // parent is opened.
    if (!child->ActiveSelf()) hidden.push_back(child);
    CollectHidden(*child, hidden);
  }
}

}  // namespace

void OpenEachHiddenPart(testing_support::TestWorld& world, platform::GameObject& root,
                        const std::function<void(platform::GameObject& opened)>& check) {
  check(root);
  std::vector<platform::GameObject*> hidden;
  CollectHidden(root, hidden);
  for (platform::GameObject* panel : hidden) {
    std::vector<platform::GameObject*> opened;
    for (platform::GameObject* part = panel; part && part != &root; part = part->Parent()) {
      if (!part->ActiveSelf()) opened.push_back(part);
    }
    // The list runs from the panel upwards, so going backwards activates the outermost parent
    // first.
    for (auto it = opened.rbegin(); it != opened.rend(); ++it) (*it)->SetActive(true);
    world.Frames(1);
    check(*panel);
    for (platform::GameObject* part : opened) part->SetActive(false);
  }
}

}  // namespace testsupport
