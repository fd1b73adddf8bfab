// Engine frame costs: a frame with many waiting routines and pending delayed
// calls, and frames of crowded and stacked scenes with trigger and tap areas,
// by the number of objects.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/RecordingAudio.h"
#include "platform/core/Engine.h"
#include "platform/core/SpriteRenderer.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Routine;
using platform::Scene;

struct BenchWorld {
  std::unique_ptr<platform::Store> store = platform::Store::InMemory();
  platform::Localization localization;
  platform::SeededRandom random{1};
  platform::Log log;
  platform::RecordingAudio audio;
  Engine engine{{store.get(), &localization, &random, &log, &audio}, {}};
  BenchWorld() { log.SetEcho(false); }
};

// Waits far longer than the benchmark runs, so every frame only checks it.
class Waiter : public platform::Component {
 public:
  Routine Wait() { co_await platform::WaitSeconds{1e9}; }
  void Nothing() {}
  void OnCreate() override {
    StartRoutine(Wait());
    Invoke("Nothing", 1e9, &Waiter::Nothing);
  }
};

// Target: under 100 us a frame with 1000 waiting routines and 1000 pending calls.
void BM_FrameWithWaitingRoutinesAndCalls(benchmark::State& state) {
  BenchWorld world;
  world.engine.BootWith([](Scene& scene) {
    for (int i = 0; i < 1000; ++i) scene.CreateObject("waiter").AddComponent<Waiter>();
  });
  for (auto _ : state) world.engine.RunFrame(1.0 / 60.0, {});
  state.counters["routines"] =
      static_cast<double>(world.engine.CurrentScene().GetScheduler().RoutineCount());
}
BENCHMARK(BM_FrameWithWaitingRoutinesAndCalls)->Unit(benchmark::kMicrosecond);

// Walks back and forth between -reach and reach so contacts start and end.
class Walker : public platform::Component {
 public:
  float speed = 1.0f;
  float reach = 8.0f;
  void Update() override {
    platform::Vec3 position = Object().Position();
    position.x += speed * DeltaTime();
    if (position.x > reach || position.x < -reach) speed = -speed;
    Object().SetPosition(position);
  }
};

void RunCrowdedFrames(benchmark::State& state, BenchWorld& world) {
  platform::Input tap;
  tap.pointerDown = true;
  tap.pointerPosition = {960.0f, 540.0f};
  std::int64_t frame = 0;
  for (auto _ : state)
    world.engine.RunFrame(1.0 / 60.0, ++frame % 30 == 0 ? tap : platform::Input{});
  state.counters["objects"] = static_cast<double>(state.range(0));
}

// Target: 4,000 objects cost at most 4.5 times what 1,000 cost (the cost
// linear in the objects, with a little room), and 500 stay under 1 ms.
// Rows of 50 objects across sixteen units, one unit apart, as many rows as the
// count needs, so the density stays the same: of each 500, the first 200 walk
// with a trigger area, touching their neighbours in the row and the rows next
// to theirs, and 50 have a tap area; a tap every 30 frames. N = 500 is ten rows.
void BM_FrameOfACrowdedScene(benchmark::State& state) {
  BenchWorld world;
  const int count = static_cast<int>(state.range(0));
  world.engine.BootWith([count](Scene& scene) {
    for (int i = 0; i < count; ++i) {
      GameObject& object = scene.CreateObject("object");
      object.SetPosition({-8.0f + 16.0f * static_cast<float>(i % 50) / 50.0f,
                          -4.0f + static_cast<float>(i / 50), 0.0f});
      object.AddComponent<platform::SpriteRenderer>().order = i % 7;
      if (i % 500 < 200) {
        object.SetTrigger(platform::TriggerArea{});
        object.AddComponent<Walker>().speed = 0.5f + static_cast<float>(i % 5);
      }
      if (i % 500 >= 200 && i % 500 < 250) object.tapArea = platform::TapArea{};
    }
  });
  RunCrowdedFrames(state, world);
}
BENCHMARK(BM_FrameOfACrowdedScene)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond);

// Target: 4,000 objects cost at most 4.5 times what 1,000 cost, and 1,000 at
// most three times the crowded scene's 1,000 (which has 400 trigger areas).
// Every object walks with a trigger area in one column a unit wide, five to a
// unit of height: all share their x range, as buyers crowd the counter, while
// each touches only the ten or so next to it.
void BM_FrameOfAStackedScene(benchmark::State& state) {
  BenchWorld world;
  const int count = static_cast<int>(state.range(0));
  world.engine.BootWith([count](Scene& scene) {
    for (int i = 0; i < count; ++i) {
      GameObject& object = scene.CreateObject("object");
      object.SetPosition(
          {-0.5f + static_cast<float>(i % 5) / 5.0f, static_cast<float>(i) / 5.0f, 0.0f});
      object.AddComponent<platform::SpriteRenderer>().order = i % 7;
      object.SetTrigger(platform::TriggerArea{});
      Walker& walker = object.AddComponent<Walker>();
      walker.speed = 0.5f + static_cast<float>(i % 5);
      walker.reach = 0.5f;
    }
  });
  RunCrowdedFrames(state, world);
}
BENCHMARK(BM_FrameOfAStackedScene)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
