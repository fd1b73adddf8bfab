// The street's costs: the logic step of one frame of a busy live street, and a
// whole game day headless, both on the real save store.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "BenchFolder.h"
#include "Scripts/GameManager/BahanManager.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/Engine.h"
#include "platform/data/AssetsDir.h"
#include "scenes/SceneList.h"

namespace {

using platform::Engine;

constexpr double kFrame = 1.0 / 60.0;

// The real game on the real store: a SQLite save in a temporary folder, its
// writer thread committing what each Save hands it.
struct StreetWorld {
  BenchFolder folder;
  std::unique_ptr<platform::Store> store;
  platform::Localization localization;
  platform::SeededRandom random{7};
  platform::Log log;
  platform::RecordingAudio audio;
  std::unique_ptr<Engine> engine;

  StreetWorld() {
    std::string notice;
    store = platform::Store::Open(folder / "save.db", notice);
    if (!store) throw std::runtime_error("cannot open the bench save: " + notice);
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
  int Customers() {
    return static_cast<int>(engine->CurrentScene().FindAllWithTag("Pembeli").size());
  }
};

// Target: under 100 us a frame (the frame's budget at 60 fps is 16.7 ms, and a
// phone is some ten times slower than a desktop core).
// A live street at full speed: all four tables bought, the fastest arrivals,
// the best rating, stock that never runs out. A minute of play fills it; then
// every measured frame walks, spawns, seats, sells and saves as in play. The
// 20,000 measured frames end well before closing time. Only the logic step is
// timed (contacts, taps, updates, routines, removals, the store's Save): nothing
// is drawn, as headless.
void BM_BusyStreetLogicStep(benchmark::State& state) {
  StreetWorld world;
  platform::Store& store = *world.store;
  for (const char* key : {"StokMie", "StokBumbu", "StokAyam", "StokSawi"}) {
    store.SetInt(key, 1000000);
  }
  for (const char* key : {"Meja1", "Meja2", "Meja3", "Meja4"}) store.SetInt(key, 1);
  store.SetInt("LevelSpawn", 6);
  store.SetFloat("Rating", 5.0f);
  world.Boot();
  world.Frames(3600);
  const int soldBefore = store.GetInt("Terjual");
  const int customersBefore = world.Customers();
  for (auto _ : state) world.engine->RunFrame(kFrame, {});
  if (store.GetInt("Terjual") == soldBefore) {
    state.SkipWithError("nothing was sold while measured: the street was not live");
  }
  state.counters["customers_at_start"] = customersBefore;
  state.counters["customers_at_end"] = world.Customers();
  state.counters["sold_while_measured"] = store.GetInt("Terjual") - soldBefore;
}
BENCHMARK(BM_BusyStreetLogicStep)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// Target: under 2 s for the day (54,000 frames).
// 07:00 to 22:00 at one second per game minute, starter pack given, customers
// arriving and buying as in play, every Save committed by the writer to the
// file. Making the world and booting the scene are left out of the time.
void BM_WholeDayHeadless(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<StreetWorld>();
    world->Boot();
    world->engine->CurrentScene().FindComponent<BahanManager>()->StarterPack();
    state.ResumeTiming();
    world->Frames(54000);
    state.PauseTiming();
    benchmark::DoNotOptimize(world->store->GetInt("Terjual"));
    state.counters["sold"] = world->store->GetInt("Terjual");
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WholeDayHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
