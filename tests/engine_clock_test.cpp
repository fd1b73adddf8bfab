// Waits and delayed calls begun in the middle of a frame (contacts, taps,
// per-frame calls) measure from that frame's game time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "support/TestWorld.h"

namespace {

using platform::Routine;
using testing::ElementsAre;
using testing_support::TestWorld;

// In its per-frame call of frame `startFrame`, begins a wait of one frame, a
// wait of one second and a delayed call of one second.
class StartsInUpdate : public platform::Component {
 public:
  StartsInUpdate(std::vector<std::string>& journal, std::int64_t startFrame)
      : journal(journal), startFrame(startFrame) {}

  void Update() override {
    if (GetEngine().Frame() != startFrame) return;
    StartRoutine(OneFrame());
    StartRoutine(OneSecond());
    Invoke("Called", 1.0, &StartsInUpdate::Called);
  }

 private:
  void Note(const std::string& what) {
    journal.push_back(what + "@" + std::to_string(GetEngine().Frame()));
  }
  Routine OneFrame() {
    co_await platform::NextFrame{};
    Note("next frame");
  }
  Routine OneSecond() {
    co_await platform::WaitSeconds{1.0};
    Note("one second");
  }
  void Called() { Note("delayed call"); }

  std::vector<std::string>& journal;
  std::int64_t startFrame;
};

TEST(EngineClock, WaitsBegunInAPerFrameCallCountFromThatFrame) {
  std::vector<std::string> journal;
  TestWorld world;
  world.Start([&](platform::Scene& scene) {
    scene.CreateObject("starter").AddComponent<StartsInUpdate>(journal, 5);
  });
  world.Frames(70);
  EXPECT_THAT(journal, ElementsAre("next frame@6", "one second@65", "delayed call@65"));
}

}  // namespace
