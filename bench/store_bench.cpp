// Save store figures: a read on the frame thread, the store reads and writes of a busy frame
// with its Save, the writer's
// commit of 50 changed keys beside rewriting the whole store as one file, with and without
// fsync, and opening a save with its full integrity check.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "platform/save/SaveFile.h"
#include "platform/save/Store.h"

namespace {

namespace fs = std::filesystem;
using platform::Store;
using platform::StoreBatch;
using platform::StoreValue;

// The keys a running game holds, give or take the quests and the album.
std::vector<std::string> GameKeys() {
  std::vector<std::string> keys = {"Uang",
                                   "Terjual",
                                   "Rating",
                                   "StokMie",
                                   "StokBumbu",
                                   "StokAyam",
                                   "StokSawi",
                                   "LevelGerobak_",
                                   "LevelSabar",
                                   "LevelSpawn",
                                   "Meja1",
                                   "Meja2",
                                   "Meja3",
                                   "Meja4",
                                   "Jam",
                                   "Menit",
                                   "Tutorial",
                                   "PertamaKali",
                                   "Bahasa",
                                   "IklanDitonton",
                                   "SpinCount",
                                   "StarterPack",
                                   "LevelBahan_mie",
                                   "LevelBahan_bumbu",
                                   "LevelBahan_ayam",
                                   "LevelBahan_sawi",
                                   "LevelPeralatan_meja",
                                   "LevelPeralatan_bangku",
                                   "LevelPeralatan_alatmakan",
                                   "KoleksiBintang",
                                   "KoleksiGerobak",
                                   "KoleksiIklan",
                                   "KoleksiJampasir",
                                   "KoleksiKeberuntungan",
                                   "KoleksiKegigihan",
                                   "KoleksiMangkok",
                                   "KoleksiSumpit",
                                   "KoleksiUang"};
  for (int quest = 0; quest < 18; ++quest) {
    keys.push_back("Quest_" + std::to_string(quest) + "_Completed");
    keys.push_back("Quest_" + std::to_string(quest) + "_Claimed");
  }
  return keys;
}

void Fill(Store& store, const std::vector<std::string>& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i));
  store.SetFloat("Rating", 4.5f);
  store.SetFloat("musicVolume", 0.8f);
  store.SetFloat("soundVolume", 0.6f);
}

double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  std::size_t rank = static_cast<std::size_t>(fraction * static_cast<double>(samples.size()));
  return samples[std::min(rank, samples.size() - 1)];
}

// Target: under 100 ns a read; the HUD, shops and quest checks read a few dozen keys a frame.
void BM_GetIntExistingKey(benchmark::State& state) {
  std::unique_ptr<Store> store = Store::InMemory();
  Fill(*store, GameKeys());
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->GetInt("Uang"));
  }
}
BENCHMARK(BM_GetIntExistingKey);

// Target: under 100 ns a read.
// Reads cycling over every key, so no single key stays hot in the predictor.
void BM_GetIntAcrossAllKeys(benchmark::State& state) {
  std::unique_ptr<Store> store = Store::InMemory();
  std::vector<std::string> keys = GameKeys();
  Fill(*store, keys);
  std::vector<std::string_view> views(keys.begin(), keys.end());
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->GetInt(views[next]));
    next = next + 1 == views.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_GetIntAcrossAllKeys);

// Target: under 20 us, so the save costs the frame nothing it would notice.
// What the frame thread pays the store on a busy frame of a file-backed store (no frame is
// run, only its store calls): the HUD, shops and quest checks reading, a sale and a clock
// minute writing, one Save handed to the writer.
void BM_StoreReadsAndWritesOfABusyFrame(benchmark::State& state) {
  BenchFolder folder;
  std::string notice;
  std::unique_ptr<Store> store = Store::Open(folder / "save.db", notice);
  std::vector<std::string> keys = GameKeys();
  Fill(*store, keys);
  store->Flush();
  std::vector<std::string_view> views(keys.begin(), keys.end());
  int minute = 0;
  for (auto _ : state) {
    int sum = 0;
    for (int read = 0; read < 100; ++read) sum += store->GetInt(views[read % views.size()]);
    benchmark::DoNotOptimize(sum);
    store->AddIntSaturating("Uang", 1500);
    store->AddIntSaturating("Terjual", 1);
    store->SetFloat("Rating", std::min(5.0f, store->GetFloat("Rating") + 0.005f));
    store->AddIntSaturating("StokMie", -1);
    store->AddIntSaturating("StokBumbu", -1);
    store->AddIntSaturating("StokAyam", -1);
    store->AddIntSaturating("StokSawi", -1);
    store->SetInt("Menit", minute = (minute + 1) % 60);
    store->SetInt("Jam", 7 + minute / 5);
    store->SetInt("Quest_3_Completed", 1);
    store->Save();
  }
}
BENCHMARK(BM_StoreReadsAndWritesOfABusyFrame);

// The whole store as one text file, written to a new file and renamed over the
// old, with or without an fsync before the rename.
void RewriteWholeFile(const fs::path& target, const std::vector<std::pair<std::string, int>>& all,
                      bool sync) {
  std::string text;
  char line[160];
  for (const auto& [key, value] : all) {
    std::snprintf(line, sizeof line, "%s\tint\t%d\n", key.c_str(), value);
    text += line;
  }
  fs::path fresh = target.string() + ".new";
  int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
      (sync && ::fsync(fd) != 0)) {
    std::perror("baseline write");
  }
  if (fd >= 0) ::close(fd);
  std::rename(fresh.c_str(), target.c_str());
}

template <class Step>
double Micros(Step step) {
  auto start = std::chrono::steady_clock::now();
  step();
  std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

// Target: commit p99 under 1 ms, and no slower than either rewrite.
// Each iteration saves the same change three ways: the writer's one
// transaction of 50 upserts (WAL, synchronous=NORMAL: no fsync per commit, only
// at the checkpoints it includes), the whole store rewritten without fsync
// (what the commit must beat on equal terms), and rewritten with fsync (what a
// durable rewrite costs). The time reported is the commit's.
void BM_WriterCommit50Keys(benchmark::State& state) {
  BenchFolder folder;
  platform::StoreOptions options;
  std::string notice;
  std::optional<platform::OpenedSave> save =
      platform::SaveFile::Open(folder / "save.db", options, notice);
  std::vector<std::string> keys = GameKeys();
  for (int extra = 0; keys.size() < 200; ++extra) keys.push_back("Extra_" + std::to_string(extra));
  StoreBatch everything;
  std::vector<std::pair<std::string, int>> all;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    everything.emplace_back(keys[i], StoreValue::Int(static_cast<int>(i)));
    all.emplace_back(keys[i], static_cast<int>(i));
  }
  save->database->Commit(everything);
  fs::path plainFile = folder / "plain.txt";
  fs::path syncedFile = folder / "synced.txt";

  std::vector<double> commitMicros;
  std::vector<double> plainMicros;
  std::vector<double> syncedMicros;
  int round = 0;
  for (auto _ : state) {
    ++round;
    StoreBatch batch;
    for (int i = 0; i < 50; ++i) {
      std::size_t key = static_cast<std::size_t>((round * 53 + i * 4) % 200);
      batch.emplace_back(keys[key], StoreValue::Int(round + i));
      all[key].second = round + i;
    }
    platform::SaveError error;
    commitMicros.push_back(Micros([&] { error = save->database->Commit(batch); }));
    plainMicros.push_back(Micros([&] { RewriteWholeFile(plainFile, all, false); }));
    syncedMicros.push_back(Micros([&] { RewriteWholeFile(syncedFile, all, true); }));
    if (error) state.SkipWithError(error.message.c_str());
    state.SetIterationTime(commitMicros.back() / 1e6);
  }
  const double commitP99 = Percentile(commitMicros, 0.99);
  state.counters["commit_p50_us"] = Percentile(commitMicros, 0.50);
  state.counters["commit_p99_us"] = commitP99;
  state.counters["rewrite_p50_us"] = Percentile(plainMicros, 0.50);
  state.counters["rewrite_p99_us"] = Percentile(plainMicros, 0.99);
  state.counters["rewrite_fsync_p50_us"] = Percentile(syncedMicros, 0.50);
  state.counters["rewrite_fsync_p99_us"] = Percentile(syncedMicros, 0.99);
}
BENCHMARK(BM_WriterCommit50Keys)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Opening a 64 KB save as the game does at start: the lock, PRAGMA integrity_check, reading
// every row, WAL set-up and the writer thread. Target: at most 5 ms per open (the check reads
// every page and matches the key index against the rows, which quick_check skips).
void BM_OpenChecked64KbSave(benchmark::State& state) {
  BenchFolder folder;
  fs::path path = folder / "save.db";
  std::string notice;
  {
    std::unique_ptr<Store> store = Store::Open(path, notice);
    Fill(*store, GameKeys());
    // Long keys, as a collection of names would be, until the file is 64 KB.
    for (int extra = 0; extra < 2000; ++extra) {
      store->SetInt("Extra_" + std::to_string(extra) + std::string(40, 'k'), extra);
      if (extra % 50 == 0) {
        store->Flush();
        if (fs::file_size(path) >= 64 * 1024) break;
      }
    }
  }
  state.counters["file_kb"] = static_cast<double>(fs::file_size(path)) / 1024.0;
  std::vector<double> openMillis;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    std::unique_ptr<Store> store = Store::Open(path, notice);
    std::chrono::duration<double, std::milli> open = std::chrono::steady_clock::now() - start;
    if (!store || !notice.empty()) state.SkipWithError(notice.c_str());
    openMillis.push_back(open.count());
    state.SetIterationTime(open.count() / 1e3);
  }
  state.counters["open_p50_ms"] = Percentile(openMillis, 0.50);
  state.counters["open_p99_ms"] = Percentile(openMillis, 0.99);
}
BENCHMARK(BM_OpenChecked64KbSave)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
