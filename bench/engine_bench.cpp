// Engine frame costs: a frame with many waiting routines and pending delayed
// calls, and a frame of a crowded scene with trigger and tap areas.
#include <benchmark/benchmark.h>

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

// Walks back and forth so contacts start and end.
class Walker : public platform::Component {
 public:
  float speed = 1.0f;
  void Update() override {
    platform::Vec3 position = Object().Position();
    position.x += speed * DeltaTime();
    if (position.x > 8.0f || position.x < -8.0f) speed = -speed;
    Object().SetPosition(position);
  }
};

// Target: under 1 ms a frame for the 500 walking objects with trigger and tap areas.
void BM_FrameOfACrowdedScene(benchmark::State& state) {
  BenchWorld world;
  world.engine.BootWith([](Scene& scene) {
    for (int i = 0; i < 500; ++i) {
      GameObject& object = scene.CreateObject("object");
      object.SetPosition({-8.0f + 16.0f * static_cast<float>(i % 50) / 50.0f,
                          -4.0f + static_cast<float>(i / 50), 0.0f});
      object.AddComponent<platform::SpriteRenderer>().order = i % 7;
      if (i < 200) {
        object.SetTrigger(platform::TriggerArea{});
        object.AddComponent<Walker>().speed = 0.5f + static_cast<float>(i % 5);
      }
      if (i >= 200 && i < 250) object.tapArea = platform::TapArea{};
    }
  });
  platform::Input tap;
  tap.pointerDown = true;
  tap.pointerPosition = {960.0f, 540.0f};
  std::int64_t frame = 0;
  for (auto _ : state)
    world.engine.RunFrame(1.0 / 60.0, ++frame % 30 == 0 ? tap : platform::Input{});
}
BENCHMARK(BM_FrameOfACrowdedScene)->Unit(benchmark::kMicrosecond);

}  // namespace
