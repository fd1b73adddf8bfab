// The street's costs: one frame of a busy street, and a whole game day headless.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Scripts/GameManager/BahanManager.h"
#include "Scripts/GameManager/PembeliManager.h"
#include "Scripts/Others/Kursi.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/Engine.h"
#include "platform/data/AssetsDir.h"
#include "scenes/SceneList.h"

namespace {

using platform::Engine;

constexpr double kFrame = 1.0 / 60.0;

template <class RandomSource>
struct StreetWorld {
  std::unique_ptr<platform::Store> store = platform::Store::InMemory();
  platform::Localization localization;
  RandomSource random;
  platform::Log log;
  platform::RecordingAudio audio;
  std::unique_ptr<Engine> engine;

  explicit StreetWorld(RandomSource source) : random(std::move(source)) {
    log.SetEcho(false);
    store->SetInt("Tutorial", 1);
    localization.Load(platform::AssetsDir() / "text");
  }
  void Boot() {
    engine = std::make_unique<Engine>(
        platform::Services{store.get(), &localization, &random, &log, &audio},
        scenes::MakeSceneList());
    engine->Boot(1);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame(kFrame, {});
  }
};

// All four tables bought and every chair taken, 10 customers queued and 40 in
// the street. Game time is then frozen, so every measured frame does the same
// work: the spawner's pass, every customer's step, the chairs, clock and stock.
void BM_BusyStreetFrame(benchmark::State& state) {
  StreetWorld<platform::ScriptedRandom> world{platform::ScriptedRandom()};
  platform::Store& store = *world.store;
  for (const char* key : {"StokMie", "StokBumbu", "StokAyam", "StokSawi"}) {
    store.SetInt(key, 100000);
  }
  for (const char* key : {"Meja1", "Meja2", "Meja3", "Meja4"}) store.SetInt(key, 1);
  store.SetInt("LevelSabar", 100000);
  platform::ScriptedRandom& random = world.random;
  for (int value : {0, 0, 99, 9, 6}) random.QueueInt(value);
  world.Boot();
  world.Frames(1);
  platform::Scene& scene = world.engine->CurrentScene();
  PembeliManager& spawner = *scene.FindComponent<PembeliManager>();
  int chairs = static_cast<int>(scene.FindAllWithTag("Kursi").size());
  platform::Vec3 cart = scene.FindWithTag("Trigger Beli")->Position();
  for (int i = 0; i < chairs + 10; ++i) {
    for (int value : {0, 9, 0}) random.QueueInt(value);
    scene.Instantiate(spawner.PembeliPrefab[i % spawner.PembeliPrefab.size()], cart);
  }
  int walkers = 40 - 1 - chairs - 10;
  for (int i = 0; i < walkers; ++i) {
    for (int value : {99, 9}) random.QueueInt(value);
    float x = -8.0f + 16.0f * static_cast<float>(i) / static_cast<float>(walkers);
    scene.Instantiate(spawner.PembeliPrefab[i % spawner.PembeliPrefab.size()], {x, -1.0f, 0.0f});
  }
  world.Frames(2);
  world.engine->timeScale = 0.0f;
  world.Frames(1);
  if (spawner.antrian.size() != 10 || spawner.pembeli.size() != 40 || !random.Failures().empty()) {
    state.SkipWithError("the busy street did not form");
    return;
  }
  for (auto _ : state) world.engine->RunFrame(kFrame, {});
  state.counters["customers"] = static_cast<double>(spawner.pembeli.size());
  state.counters["queued"] = static_cast<double>(spawner.antrian.size());
  state.counters["chairs"] = chairs;
}
BENCHMARK(BM_BusyStreetFrame)->Unit(benchmark::kMicrosecond);

// 07:00 to 22:00 at one second per game minute: 54,000 frames, starter pack
// given, customers arriving and buying as in play.
void BM_WholeDayHeadless(benchmark::State& state) {
  for (auto _ : state) {
    StreetWorld<platform::SeededRandom> world{platform::SeededRandom(7)};
    world.Boot();
    world.engine->CurrentScene().FindComponent<BahanManager>()->StarterPack();
    world.Frames(54000);
    benchmark::DoNotOptimize(world.store->GetInt("Terjual"));
    state.counters["sold"] = world.store->GetInt("Terjual");
  }
}
BENCHMARK(BM_WholeDayHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
