// Game time, timed routines, and named delayed and repeating calls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::NextFrame;
using platform::Routine;
using platform::Scene;
using platform::WaitSeconds;
using testing::ElementsAre;
using testing_support::TestWorld;

// Writes the frame number of each step it reaches.
class Timed : public platform::Component {
 public:
  // The journal is held by reference, so the vector must outlive the component.
  explicit Timed(std::vector<std::string>& journal) : journal(journal) {}
  std::vector<std::string>& journal;

  // The frame is read when the step runs, so "one ends@60" says when it resumed, not when it was
  // scheduled.
  void Note(const std::string& what) {
    journal.push_back(what + "@" + std::to_string(GetEngine().Frame()));
  }

  // The label is taken by value because the coroutine keeps its own copy across the wait; a
  // reference to the caller's temporary would dangle after the first suspension.
  Routine WaitThenNote(double seconds, std::string what) {
    Note(what + " begins");
    co_await WaitSeconds{seconds};
    Note(what + " ends");
  }
  // Waits before noting, so a count of 2 started at frame 0 gives tick@1 and tick@2.
  Routine EveryFrame(int count) {
    for (int i = 0; i < count; ++i) {
      co_await NextFrame{};
      Note("tick");
    }
  }
  Routine Child() {
    co_await WaitSeconds{0.5};
    Note("child done");
  }
  // The second child is created only after the first has finished, so its half second counts from
  // there: 30 frames, then 60.
  Routine Parent() {
    co_await Child();
    Note("parent resumes");
    co_await Child();
    Note("parent done");
  }
  // Only the innermost level waits for a frame; the others do nothing but await the next one down.
  Routine Chain(int depth) {
    if (depth == 0) {
      co_await NextFrame{};
      Note("bottom");
      co_return;
    }
    co_await Chain(depth - 1);
  }
  Routine HideSelfThenWait() {
    // This ends the object's routines while one of them is running, so the current step still goes
    // on to its next co_await.
    Object().SetActive(false);
    Note("still runs to its wait");
    co_await NextFrame{};
    Note("never");
  }
  void Ping() { Note("ping"); }
  void Pong() { Note("pong"); }
};

class TimedWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Start([&](Scene& scene) {
      object = &scene.CreateObject("timed");
      timed = &object->AddComponent<Timed>(journal);
    });
  }
  // Declared before world, so it is destroyed after the components that refer to it.
  std::vector<std::string> journal;
  TestWorld world;
  GameObject* object = nullptr;
  Timed* timed = nullptr;
};

// Sixty steps of 1/60 s must add up to 1.0 without rounding into a 61st. A wait of zero still
// gives up the current frame and ends at frame 1.
TEST_F(TimedWorld, WaitSecondsResumesExactlyOnTheFrameItsTimeIsReached) {
  timed->StartRoutine(timed->WaitThenNote(1.0, "one"));
  timed->StartRoutine(timed->WaitThenNote(0.0, "zero"));
  world.Frames(61);
  EXPECT_THAT(journal, ElementsAre("one begins@0", "zero begins@0", "zero ends@1", "one ends@60"));
}

// With time standing at 0, anything due later than now is held, while a frame wait and a call due
// at once still go through.
TEST_F(TimedWorld, TimeScaleZeroHoldsWaitsButNotNextFrameNorADelayOfZeroFromCreation) {
  world.GetEngine().timeScale = 0.0f;
  timed->StartRoutine(timed->WaitThenNote(0.1, "wait"));
  timed->StartRoutine(timed->EveryFrame(2));
  timed->Invoke("Ping", 0.0, &Timed::Ping);
  timed->Invoke("Pong", 0.1, &Timed::Pong);
  world.Frames(100);
  EXPECT_THAT(journal, ElementsAre("wait begins@0", "tick@1", "ping@1", "tick@2"));
  EXPECT_DOUBLE_EQ(world.GetEngine().Time(), 0.0);
  world.GetEngine().timeScale = 1.0f;
  world.Frames(6);
  // Time moves again from frame 100, and 0.1 s is six frames. Contains leaves open which of the
  // two comes first.
  EXPECT_THAT(journal, testing::Contains("wait ends@106"));
  EXPECT_THAT(journal, testing::Contains("pong@106"));
}

// If handing back cost a frame, the parent would resume at 31 and the second child would miss
// frame 60.
TEST_F(TimedWorld, AnAwaitedRoutineHandsBackInTheSameStep) {
  timed->StartRoutine(timed->Parent());
  world.Frames(60);
  EXPECT_THAT(journal,
              ElementsAre("child done@30", "parent resumes@30", "child done@60", "parent done@60"));
}

TEST_F(TimedWorld, ADeepChainOfRoutinesRunsAndUnwinds) {
  timed->StartRoutine(timed->Chain(2000));
  world.Frames(2);
  EXPECT_THAT(journal, ElementsAre("bottom@1"));
  // All 2001 levels must be gone, not just the one that wrote to the journal.
  EXPECT_EQ(world.GetScene().GetScheduler().RoutineCount(), 0u);
}

TEST_F(TimedWorld, RoutinesEndWhenTheObjectIsHiddenOrRemovedAndDoNotStartWhileHidden) {
  timed->StartRoutine(timed->WaitThenNote(0.5, "hidden"));
  object->SetActive(false);
  // Not even its "begins" entry may appear, and showing the object again must not revive this
  // routine or the earlier one.
  timed->StartRoutine(timed->WaitThenNote(0.1, "not started"));
  object->SetActive(true);
  timed->StartRoutine(timed->WaitThenNote(0.5, "removed"));
  world.GetScene().Remove(*object);
  world.Frames(60);
  EXPECT_THAT(journal, ElementsAre("hidden begins@0", "removed begins@0"));
}

TEST_F(TimedWorld, ARoutineThatHidesItsOwnObjectStopsAtItsNextWait) {
  timed->StartRoutine(timed->HideSelfThenWait());
  world.Frames(3);
  EXPECT_THAT(journal, ElementsAre("still runs to its wait@0"));
  EXPECT_EQ(world.GetScene().GetScheduler().RoutineCount(), 0u);
}

TEST_F(TimedWorld, DelayedCallsOfOneNameAllStayPendingRunWhileHiddenAndCancelTogether) {
  timed->Invoke("Ping", 0.5, &Timed::Ping);
  timed->Invoke("Ping", 1.0, &Timed::Ping);
  object->SetActive(false);
  world.Frames(30);
  EXPECT_THAT(journal, ElementsAre("ping@30"));
  // The one-second call is still waiting, so the second Invoke did not replace the first of the
  // same name.
  EXPECT_TRUE(timed->IsInvoking("Ping"));
  timed->Invoke("Ping", 0.1, &Timed::Ping);
  timed->CancelInvoke("Ping");
  // The calls were due at frames 36 and 60; running on to frame 90 passes both.
  world.Frames(60);
  EXPECT_THAT(journal, ElementsAre("ping@30"));
}

TEST_F(TimedWorld, RepeatingCallsKeepTheirPeriodRunOncePerFrameAndEndWithTheObject) {
  timed->InvokeRepeating("Ping", 0.5, 1.0, &Timed::Ping);
  world.Frames(150);
  EXPECT_THAT(journal, ElementsAre("ping@30", "ping@90", "ping@150"));
  journal.clear();
  // A period shorter than a frame still runs once per frame.
  timed->CancelInvoke("Ping");
  // About sixteen periods fit into one frame, yet missed ones are not made up.
  timed->InvokeRepeating("Pong", 0.0, 0.001, &Timed::Pong);
  world.Frames(3);
  EXPECT_THAT(journal, ElementsAre("pong@151", "pong@152", "pong@153"));
  world.GetScene().Remove(*object);
  world.Frames(1);
  EXPECT_EQ(world.GetScene().GetScheduler().CallCount(), 0u);
}

// Frames with nothing due skip the waits and calls; one begun later that is
// due sooner than those already waiting must not be skipped.
TEST_F(TimedWorld, AShorterWaitOrDelayBegunLaterIsDueOnItsOwnTime) {
  // In the first case the second begins 10 frames in and takes 30 more, so it ends at 40, ahead of
  // the first at 120. A zero wait begun at 30 ends at 31.
  struct Case {
    double first, second;
    int gap;                  // frames between the two
    int firstEnd, secondEnd;  // frames after the first began
  };
  const std::vector<Case> cases{
      {2.0, 0.5, 10, 120, 40}, {1.0, 0.0, 30, 60, 31}, {0.5, 0.5, 0, 30, 30}};
  for (const Case& c : cases) {
    // Same frame: the one begun first goes first.
    auto inOrder = [&](const std::string& a, const std::string& b, int begun) {
      std::string first = a + "@" + std::to_string(begun + c.firstEnd);
      std::string second = b + "@" + std::to_string(begun + c.secondEnd);
      // The comparison is strict, so a tie such as 30 and 30 keeps the order of starting.
      return c.secondEnd < c.firstEnd ? std::vector{second, first} : std::vector{first, second};
    };
    journal.clear();
    // The cases share one world whose frame count runs on, so expected frames are offsets from
    // here.
    int begun = world.GetEngine().Frame();
    timed->StartRoutine(timed->WaitThenNote(c.first, "a"));
    world.Frames(c.gap);
    timed->StartRoutine(timed->WaitThenNote(c.second, "b"));
    // Longer than the longest wait of 120 frames, so nothing is left over for the next case.
    world.Frames(130);
    std::erase_if(journal,
                  [](const std::string& line) { return line.find("begins") != std::string::npos; });
    EXPECT_EQ(journal, inOrder("a ends", "b ends", begun))
        << "waits " << c.first << ", " << c.second;

    journal.clear();
    begun = world.GetEngine().Frame();
    timed->Invoke("Ping", c.first, &Timed::Ping);
    world.Frames(c.gap);
    timed->Invoke("Pong", c.second, &Timed::Pong);
    world.Frames(130);
    EXPECT_EQ(journal, inOrder("ping", "pong", begun)) << "delays " << c.first << ", " << c.second;
  }
}

// A real step of 0.5 s is cut to 0.1, and 0.02 s at double scale gives 0.04, so game time adds up
// to 0.14.
TEST(EngineTime, TheFrameStepIsClampedAndScaled) {
  TestWorld world;
  world.Start([](Scene&) {});
  platform::Engine& engine = world.GetEngine();
  engine.RunFrame(0.5, {});
  EXPECT_FLOAT_EQ(engine.DeltaTime(), 0.1f);
  engine.timeScale = 2.0f;
  engine.RunFrame(0.02, {});
  EXPECT_FLOAT_EQ(engine.DeltaTime(), 0.04f);
  EXPECT_NEAR(engine.Time(), 0.14, 1e-9);
  EXPECT_EQ(engine.Frame(), 2);
}

}  // namespace
