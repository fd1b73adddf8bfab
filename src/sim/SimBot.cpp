#include "sim/SimBot.h"

#include <chrono>
#include <cstdio>

#include <unistd.h>

#include "Scripts/GameManager/BahanManager.h"
#include "Scripts/GameManager/WaktuManager.h"
#include "Scripts/MiniGames/MemoryMatch.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/SaveSchema.h"
#include "Scripts/Quest/QuestPlayer.h"
#include "platform/core/FrameRate.h"
#include "platform/core/QuitSignal.h"
#include "platform/data/AssetsDir.h"
#include "platform/data/DataFile.h"
#include "scenes/ShopNames.h"
#include "sim/MiniGamePlayers.h"

namespace sim {

namespace {

namespace names = scenes::ShopNames;

// The bot looks at the street twice a game second: often enough to see every
// angry face (shown for longer) and to clear bowls before the next guest.
constexpr int kFramesPerLook = platform::kFramesPerSecond / 2;
// A day that does not close within four days' worth of frames stops the run:
// something keeps the shop from closing.
constexpr int kMostDaysPerDay = 4;
// The frames of a day's opening hours: a game minute lasts `waktu` seconds.
long long FramesPerDay(const scenes::MainSceneValues& values) {
  const double seconds = (WaktuManager::kJamTutup - WaktuManager::kJamBuka) * 60.0 * values.waktu;
  return static_cast<long long>(seconds * platform::kFramesPerSecond);
}

// Taps on dirty bowls in one look. This is the bot's habit, not a count of
// the street (nine chairs): a tap can land on a customer or a neighbouring
// bowl and leave its bowl dirty, so the taps are capped, and the cap sets how
// long the bot spends tapping, which the runs kept in docs/runs depend on.
constexpr int kTapsPerLook = 12;
// Restocking starts below this share of the cap.
constexpr int kRestockBelowQuarter = 4;
// The greedy bot gambles while the money covers this many entries.
constexpr long long kGamesReserve = 4LL * MemoryMatch::kBiayaMain;

}  // namespace

SimBot::SimBot(platform::Engine& engine, Bot bot, bool printDays)
    : hands(engine),
      bot(bot),
      printDays(printDays),
      values(scenes::MainSceneValues::Read(
          platform::LoadDataFile(platform::AssetsDir(), "scenes/main.json"))),
      games(scenes::LoadMiniGameValues()),
      shop(values),
      mostFramesPerDay(kMostDaysPerDay * FramesPerDay(values)) {}

// An angry face over a customer at the queue's height is a give-up, over one
// on the walking line a refusal at the counter.
void SimBot::WatchFaces() {
  const float queueLine = (values.queueOrigin.y + values.buyPoint.position.y) / 2.0f;
  hands.Scene().FindAll("emotMarah", faces, true);
  for (platform::GameObject* object : faces) {
    if (!facesSeen.insert(object->Id()).second) continue;
    const platform::GameObject* customer = object->Parent();
    if (customer && customer->Position().y > queueLine) {
      ++giveUps;
    } else {
      ++refusals;
    }
  }
}

// The language, the how-to-play and the starter pack of a fresh save.
bool SimBot::StartGates() {
  for (const char* gate : {"UbahBahasaEnglish", "TutorialSelesai", "StarterPack"}) {
    if (hands.Shown(gate) && !hands.Press(gate)) return false;
  }
  return true;
}

// A tap once the day-change panel is up would land on the panel, and on its
// button when that sits over the bowl: the day would change behind the bot.
bool SimBot::ClearBowls() {
  for (int i = 0; i < kTapsPerLook && hands.Shown("mangkokKotor") && !hands.Shown("GantiHari");
       ++i) {
    if (!hands.Press("mangkokKotor")) return false;
  }
  return true;
}

// Fills every stock that fell under a quarter of the cap, as far as the money
// goes, one pack at a time through the shop's plus buttons.
bool SimBot::Restock() {
  // By name: a look at every object's components each look cost more than the frames between.
  platform::GameObject* holder = hands.Scene().Find("bahanManager", true);
  auto* kitchen = holder ? holder->GetComponent<BahanManager>() : nullptr;
  auto* prices = kitchen ? kitchen->hargaMieAyam : nullptr;
  if (!kitchen || !prices) return true;
  const int cap = kitchen->GetBatasStok();
  const long long money = hands.Money();
  std::vector<std::string> presses{names::kOpenIngredientShop};
  long long cost = 0;
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    const int stock = keys::Stok(i).Get(hands.Store());
    if (stock * kRestockBelowQuarter >= cap) continue;
    const Bahan& bahan = prices->listBahan[i];
    const int pack = bahan.HitungHargaBahan();
    for (int left = cap - stock; left >= bahan.jumlahPerPembelian && cost + pack <= money;
         left -= bahan.jumlahPerPembelian) {
      presses.push_back(names::PlusButton(i));
      cost += pack;
    }
  }
  if (presses.size() == 1) return true;
  presses.push_back(names::kOrder);
  presses.push_back(names::CloseOf(names::kIngredientShop));
  return hands.PressPaying(presses, spent[kSpendStock]);
}

bool SimBot::ClaimQuests() {
  if (!hands.Shown("bukaQuest/tanda")) return true;
  if (!hands.Press("bukaQuest")) return false;
  for (int i = 0; i < QuestPlayer::kJumlahQuest; ++i) {
    const std::string claim = "quest[" + std::to_string(i) + "]/claimButton";
    if (hands.Shown(claim) && hands.Interactable(claim) && !hands.Press(claim)) return false;
  }
  return !hands.Shown("panelQuest/Tutup") || hands.Press("panelQuest/Tutup");
}

// Buys the cheapest affordable offer, again and again while one is
// affordable; a purchase that does not take the money ends the round.
bool SimBot::BuyCheapest() {
  const int purchases = shop.PurchasesLeft(hands.Store());
  for (int round = 0; round < purchases; ++round) {
    const long long money = hands.Money();
    const Offer* best = nullptr;
    const std::vector<Offer> offers = shop.Offers(hands.Store());
    for (const Offer& offer : offers) {
      if (offer.price <= money && (!best || offer.price < best->price)) best = &offer;
    }
    if (!best) return true;
    if (!hands.Press(best->presses)) return false;
    const long long paid = money - hands.Money();
    if (paid <= 0) return true;
    spent[best->kind] += paid;
  }
  return true;
}

// The greedy bot's games: each mini-game once a day while the money covers
// four entries, played as a player would. What a game pays back shows in the
// money; its entry is counted as spent.
bool SimBot::PlayGames() {
  if (!hands.Shown("bukaMiniGame")) return true;
  for (auto* game : {&PlayMemory, &PlayDuel, &PlaySlot}) {
    if (hands.Money() < kGamesReserve) break;
    if (!game(hands, games, spent[kSpendGames])) return false;
  }
  return true;
}

DayFigures SimBot::Figures(int day, double seconds) {
  platform::Store& store = hands.Store();
  DayFigures figures;
  figures.day = day;
  figures.money = hands.Money();
  figures.bowls = keys::Terjual.Get(store) - soldAtOpen;
  figures.rating = keys::Rating.Get(store);
  figures.refusals = refusals;
  figures.giveUps = giveUps;
  figures.tables = shop.TablesBought(store);
  figures.levels = shop.Levels(store);
  for (int k = 0; k < kSpendKinds; ++k) figures.spent[k] = spent[k];
  figures.seconds = seconds;
  figures.crowd = looks > 0 ? static_cast<double>(crowdSeen) / static_cast<double>(looks) : 0.0;
  refusals = giveUps = 0;
  crowdSeen = looks = 0;
  // The day closes on an empty street, so no face seen today shows tomorrow.
  facesSeen.clear();
  for (long long& s : spent) s = 0;
  return figures;
}

// Writes the day down and presses the day change.
bool SimBot::CloseDay(std::vector<DayFigures>& out, int days, double seconds) {
  const bool progress = printDays && isatty(STDERR_FILENO) != 0;
  out.push_back(Figures(static_cast<int>(out.size()) + 1, seconds));
  if (progress) std::fprintf(stderr, "\r\033[K");
  if (printDays) {
    std::printf("%s\n", DayLine(out.back()).c_str());
    std::fflush(stdout);
  }
  if (progress) {
    std::fprintf(stderr, "simulated day %zu of %d", out.size(), days);
    std::fflush(stderr);
  }
  if (!hands.Press("GantiHari")) return false;
  soldAtOpen = keys::Terjual.Get(hands.Store());
  hands.NewDay();
  return true;
}

bool SimBot::Play(int days, std::vector<DayFigures>& out) {
  using Clock = std::chrono::steady_clock;
  soldAtOpen = keys::Terjual.Get(hands.Store());
  hands.NewDay();
  Clock::time_point dayStart = Clock::now();
  const bool plays = bot != Bot::Idle;
  while (static_cast<int>(out.size()) < days && !platform::QuitSignalled() &&
         !hands.Engine().QuitRequested()) {
    for (int i = 0; i < kFramesPerLook; ++i) hands.Frame();
    if (!StartGates()) return false;
    WatchFaces();
    crowdSeen += static_cast<long long>(hands.Scene().ActiveWithTag("Pembeli").size());
    ++looks;
    // The day's end is seen before any tap or press, which its panel would catch.
    if (plays && !hands.Shown("GantiHari") && !(ClearBowls() && Restock())) return false;
    if (!hands.Shown("GantiHari")) {
      if (hands.FramesToday() > mostFramesPerDay) {
        hands.SetProblem("day " + std::to_string(out.size() + 1) + " did not close");
        return false;
      }
      continue;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - dayStart).count();
    if (!CloseDay(out, days, seconds)) return false;
    dayStart = Clock::now();
    // The day-change panel covers the HUD, so the claims and purchases that
    // close a day are made as the next one opens.
    // The greedy bot gambles first, then buys with what is left.
    if (plays && !ClaimQuests()) return false;
    if (bot == Bot::Greedy && !PlayGames()) return false;
    if (plays && !BuyCheapest()) return false;
  }
  return true;
}

}  // namespace sim
