// Random play under the sanitizers: presses of whatever controls are shown, by name, taps
// anywhere and on world objects, through every screen the buttons lead to (shops, quests,
// mini-games, ads), with the game's invariants checked after every frame. The normal run
// plays part of a day; NOODLECART_SOAK=1 plays NOODLECART_SOAK_DAYS days (100 by default).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "Scripts/GameManager/BahanManager.h"
#include "Scripts/GameManager/PembeliManager.h"
#include "Scripts/GameManager/WaktuManager.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/Kursi.h"
#include "Scripts/Others/Pembeli.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Camera.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Random.h"
#include "platform/data/AssetsDir.h"
#include "platform/ui/Button.h"
#include "scenes/SceneList.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using testing_support::TestWorld;

constexpr std::size_t kObjectLimit = 3000;
constexpr int kFramesPerDay = 60 * 60 * (WaktuManager::kJamTutup - WaktuManager::kJamBuka);

// What the game must hold after every frame; the first broken rule is returned with what
// broke it, "" while all hold.
class Invariants {
 public:
  std::string Check(platform::Scene& scene, const platform::Store& store) {
    std::ostringstream broken;
    if (store.GetInt("Uang", 0) < 0) broken << "money " << store.GetInt("Uang", 0) << " below 0; ";
    float rating = store.GetFloat("Rating", 0.0f);
    if (!(rating >= 0.0f && rating <= 5.0f)) broken << "rating " << rating << " outside 0..5; ";
    CheckStocks(scene, store, broken);
    CheckQueue(scene, broken);
    CheckChairs(scene, broken);
    std::size_t objects = scene.Objects().size();
    mostObjects = std::max(mostObjects, objects);
    if (objects > kObjectLimit) broken << objects << " objects; ";
    return broken.str();
  }
  std::size_t MostObjects() const { return mostObjects; }

 private:
  // A stock never goes below 0, and an order (a rise) never takes it above the cap.
  void CheckStocks(platform::Scene& scene, const platform::Store& store,
                   std::ostringstream& broken) {
    auto* bahanManager = scene.FindComponent<BahanManager>();
    if (!bahanManager) return;
    int cap = bahanManager->GetBatasStok();
    // The starter pack fills every stock to its size whatever the cap: a gift, not an order.
    int pack = store.GetInt("StarterPack", 0);
    bool packTaken = pack != lastPack;
    lastPack = pack;
    for (std::string_view name : keys::kStok) {
      const std::string key(name);
      int stock = store.GetInt(key, 0);
      if (stock < 0) broken << key << " " << stock << " below 0; ";
      auto last = lastStock.find(key);
      if (last != lastStock.end() && !packTaken && stock > last->second && stock > cap) {
        broken << key << " ordered to " << stock << " above the cap " << cap << "; ";
      }
      lastStock[key] = stock;
    }
  }

  // The manager sends angry customers away in its own update; one may turn angry after it in
  // the same frame, so only a customer still angry in the queue a frame later is left there.
  void CheckQueue(platform::Scene& scene, std::ostringstream& broken) {
    auto* manager = scene.FindComponent<PembeliManager>();
    std::vector<platform::ObjectRef> angry;
    if (manager) {
      for (const platform::ObjectRef& ref : manager->antrian) {
        GameObject* object = ref.Get();
        if (!object || object->IsRemoved()) continue;
        auto* pembeli = object->GetComponent<Pembeli>();
        if (pembeli && pembeli->marah) angry.push_back(ref);
      }
    }
    for (const platform::ObjectRef& ref : angry) {
      if (std::find(angryInQueue.begin(), angryInQueue.end(), ref) != angryInQueue.end()) {
        broken << "angry customer " << ref.Get()->Path() << " left in the queue; ";
      }
    }
    angryInQueue = std::move(angry);
  }

  // Free, taken by a present customer, or dirty with its bowl shown; never a bowl without
  // the dirt or a sitter who is gone.
  void CheckChairs(platform::Scene& scene, std::ostringstream& broken) {
    for (GameObject* object : Chairs(scene)) {
      auto* kursi = object->GetComponent<Kursi>();
      if (!object->ActiveInHierarchy() || object->IsRemoved()) continue;
      for (GameObject* child : object->Children()) {
        if (!child->GetComponent<Pembeli>()) {
          broken << object->Path() << " holds " << child->Name() << "; ";
        }
      }
      bool bowlShown = kursi->mangkokKotor && kursi->mangkokKotor->ActiveSelf();
      if (kursi->sedangKotor != bowlShown) {
        broken << object->Path()
               << (kursi->sedangKotor ? " dirty without its bowl; "
                                      : " shows a dirty bowl while clean; ");
      }
    }
  }

  // Looking every object over for a chair each frame would cost the soak a fifth of its time;
  // the chairs are found again when the scene changes, one of them is gone, and now and then
  // in case the game made more.
  std::vector<GameObject*> Chairs(platform::Scene& scene) {
    std::vector<GameObject*> found;
    bool stale = &scene != chairScene || ++framesSinceScan >= 600 || chairs.empty();
    for (const platform::ObjectRef& ref : chairs) {
      if (stale) break;
      GameObject* object = ref.Get();
      if (!object) stale = true;
      found.push_back(object);
    }
    if (!stale) return found;
    found.clear();
    chairs.clear();
    chairScene = &scene;
    framesSinceScan = 0;
    for (GameObject* object : scene.Objects()) {
      if (object->IsRemoved() || !object->GetComponent<Kursi>()) continue;
      found.push_back(object);
      chairs.push_back(object->Ref());
    }
    return found;
  }

  std::map<std::string, int> lastStock;
  int lastPack = 0;
  std::vector<platform::ObjectRef> angryInQueue;
  std::size_t mostObjects = 0;
  std::vector<platform::ObjectRef> chairs;
  const platform::Scene* chairScene = nullptr;
  int framesSinceScan = 0;
};

struct PlayResult {
  int days = 0;
  long frames = 0;
  long presses = 0;
  long taps = 0;
  std::size_t mostObjects = 0;
  std::set<std::string> pressed;
};

class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint32_t seed) : random(seed), gameRandom(seed + 1) {
    world.GetLog().SetEcho(false);
    world.GetLocalization().Load(platform::AssetsDir() / "text");
    world.UseRandom(gameRandom);
    world.StartList(scenes::MakeSceneList(), 1);
  }

  // Plays until `days` day changes or `frameLimit` frames; stops at the first broken rule.
  PlayResult Play(int days, long frameLimit, bool progress) {
    PlayResult result;
    int lastJam = -1;
    auto tenDaysFrom = std::chrono::steady_clock::now();
    while (result.days < days && result.frames < frameLimit) {
      Act(result);
      std::string broken = invariants.Check(world.GetScene(), world.GetStore());
      if (!broken.empty()) {
        ADD_FAILURE() << "frame " << result.frames << ", day " << result.days << ": " << broken;
        break;
      }
      if (auto* waktu = world.GetScene().FindComponent<WaktuManager>()) {
        if (lastJam > waktu->jam) {
          ++result.days;
          if (progress && result.days % 10 == 0) {
            auto now = std::chrono::steady_clock::now();
            std::fprintf(stderr, "random play: day %d of %d, %ld frames, the last ten in %.0f s\n",
                         result.days, days, result.frames,
                         std::chrono::duration<double>(now - tenDaysFrom).count());
            tenDaysFrom = now;
          }
        }
        lastJam = waktu->jam;
      }
      if (world.GetEngine().QuitRequested()) {
        ADD_FAILURE() << "the game quit with no back press";
        break;
      }
    }
    result.mostObjects = invariants.MostObjects();
    return result;
  }

 private:
  // Now and then a press of a shown control, a tap anywhere or a tap on a world object;
  // otherwise a plain frame.
  void Act(PlayResult& result) {
    int roll = static_cast<int>(random() % 100);
    if (roll < 6) {
      if (GameObject* control = ShownControl()) {
        result.pressed.insert(control->Name());
        ++result.presses;
        Tap(control->ScreenRect().Centre(), result);
        return;
      }
    } else if (roll < 8) {
      Tap({static_cast<float>(random() % 1921), static_cast<float>(random() % 1081)}, result);
      return;
    } else if (roll < 10) {
      if (GameObject* target = ShownWorldObject()) {
        Tap(world.GetEngine().GetCamera().WorldToScreen(platform::Scene::TapCentre(*target)),
            result);
        return;
      }
    }
    world.Frames(1);
    ++result.frames;
  }

  void Tap(platform::Vec2 point, PlayResult& result) {
    world.Tap(point);
    result.frames += 2;
    ++result.taps;
  }

  // Any shown, interactable button, as the runner's `press NAME` finds it.
  GameObject* ShownControl() {
    std::vector<GameObject*> shown;
    for (GameObject* object : world.GetScene().Objects()) {
      if (!object->IsUi() || !object->ActiveInHierarchy() || object->IsRemoved()) continue;
      auto* button = object->GetComponent<platform::Button>();
      if (button && button->interactable) shown.push_back(object);
    }
    return shown.empty() ? nullptr : shown[random() % shown.size()];
  }

  GameObject* ShownWorldObject() {
    std::vector<GameObject*> shown;
    for (GameObject* object : world.GetScene().Objects()) {
      if (!object->IsUi() && object->ActiveInHierarchy() && !object->IsRemoved()) {
        shown.push_back(object);
      }
    }
    return shown.empty() ? nullptr : shown[random() % shown.size()];
  }

  std::mt19937 random;
  platform::SeededRandom gameRandom;
  TestWorld world;
  Invariants invariants;
};

int SoakDays() {
  const char* days = std::getenv("NOODLECART_SOAK_DAYS");
  return days ? std::atoi(days) : 100;
}

TEST(RandomPlay, PartOfADayOfRandomInputKeepsEveryRule) {
  for (std::uint32_t seed : {1u, 2u}) {
    SCOPED_TRACE(seed);
    RandomPlayer player(seed);
    PlayResult result = player.Play(1, kFramesPerDay / 6, false);
    EXPECT_GT(result.presses, 0);
  }
}

TEST(RandomPlay, SoakHundredDays) {
  if (std::getenv("NOODLECART_SOAK") == nullptr)
    GTEST_SKIP() << "a long soak: ./test --long runs it (or NOODLECART_SOAK=1)";
  int days = SoakDays();
  RandomPlayer player(20261223u);
  // Presses, mini-games and night waits add frames; four days' worth each is plenty.
  PlayResult result = player.Play(days, 4L * kFramesPerDay * days, true);
  EXPECT_EQ(result.days, days) << "the days stopped changing after " << result.frames << " frames";
  std::string controls;
  for (const std::string& name : result.pressed) controls += " " + name;
  std::printf(
      "SOAK random play: %d days, %ld frames, %ld presses of %zu controls, %ld taps, "
      "at most %zu objects\n",
      result.days, result.frames, result.presses, result.pressed.size(), result.taps,
      result.mostObjects);
  std::printf("SOAK controls pressed:%s\n", controls.c_str());
}

}  // namespace
