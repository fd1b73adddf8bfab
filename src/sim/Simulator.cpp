#include "sim/Simulator.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string_view>

#include <unistd.h>

#include "Scripts/GameManager/BahanManager.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/SaveSchema.h"
#include "Scripts/Others/WaktuMakanPembeli.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameRate.h"
#include "platform/core/QuitSignal.h"
#include "platform/data/AssetsDir.h"
#include "platform/data/DataFile.h"
#include "platform/runner/Runner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/MainSceneValues.h"

namespace sim {

namespace {

constexpr double kFrameStep = platform::kFrameSeconds;
// The bot looks at the street twice a game second: often enough to see every
// angry face (shown for longer) and to clear bowls before the next guest.
constexpr int kFramesPerLook = platform::kFramesPerSecond / 2;
// A day that does not close within this many frames (four days' worth) stops
// the run: something keeps the shop from closing.
constexpr long long kMostFramesPerDay = 4LL * 15 * 60 * platform::kFramesPerSecond;

// A purchase the bot can make: its price and the presses that make it.
struct Offer {
  SpendKind kind;
  long long price;
  std::vector<std::string> presses;
};

class SimBot {
 public:
  SimBot(platform::Engine& engine, Bot bot, bool printDays)
      : engine(engine),
        bot(bot),
        printDays(printDays),
        values(scenes::MainSceneValues::Read(
            platform::LoadDataFile(platform::AssetsDir(), "scenes/main.json"))) {}

  // Runs until `days` days have closed or Ctrl-C; false when the bot got stuck.
  bool Play(int days, std::vector<DayFigures>& out);
  const std::string& Problem() const { return problem; }

 private:
  platform::Scene& Scene() { return engine.CurrentScene(); }
  platform::Store& Store() { return engine.GetStore(); }
  bool Shown(std::string_view name) { return Scene().Find(name, true) != nullptr; }
  bool Interactable(std::string_view name);
  void Frame(const platform::Input& input);
  bool Press(const std::vector<std::string>& names);
  bool Press(const std::string& name) { return Press(std::vector<std::string>{name}); }
  void WatchFaces();
  bool StartGates();
  bool ClearBowls();
  bool Restock();
  bool ClaimQuests();
  bool BuyCheapest();
  void Wait(double seconds);
  bool PlayGames();
  bool PayAndStart(const std::string& start);
  std::string Face(const std::string& card);
  bool PlayMemory();
  bool PlayDuel();
  bool PlaySlot();
  std::vector<Offer> Offers();
  int Level(const std::string& key, int start) { return Store().GetInt(key, start); }
  DayFigures CloseDay(int day, double seconds);

  platform::Engine& engine;
  Bot bot;
  bool printDays;
  scenes::MainSceneValues values;
  double clock = 0.0;
  long long framesToday = 0;
  std::set<std::uint64_t> facesSeen;
  std::vector<platform::GameObject*> faces;
  int refusals = 0;
  int giveUps = 0;
  int soldAtOpen = 0;
  long long spent[kSpendKinds] = {};
  std::string problem;
};

bool SimBot::Interactable(std::string_view name) {
  platform::GameObject* object = Scene().Find(name, true);
  const platform::Button* button = object ? object->GetComponent<platform::Button>() : nullptr;
  return button && button->interactable;
}

void SimBot::Frame(const platform::Input& input) {
  engine.RunFrame(kFrameStep, input);
  clock += kFrameStep;
  ++framesToday;
}

// The presses go through a runner script of their own, so the bot reaches the
// game exactly as a script would.
bool SimBot::Press(const std::vector<std::string>& names) {
  platform::Script script;
  script.file = "bot";
  for (const std::string& name : names) {
    platform::ScriptCommand command;
    command.verb = "press";
    command.args = {name};
    script.commands.push_back(command);
  }
  platform::Runner runner(std::move(script), {});
  platform::Input input;
  while (runner.BeforeFrame(engine, input, clock)) Frame(input);
  if (runner.Failed()) problem = runner.Failure();
  return !runner.Failed();
}

// An angry face over a customer at the queue's height is a give-up, over one
// on the walking line a refusal at the counter.
void SimBot::WatchFaces() {
  const float queueLine = (values.queueOrigin.y + values.buyPoint.position.y) / 2.0f;
  Scene().FindAll("emotMarah", faces, true);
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

bool SimBot::StartGates() {
  for (const char* gate : {"UbahBahasaEnglish", "TutorialSelesai", "StarterPack"}) {
    if (Shown(gate) && !Press(gate)) return false;
  }
  return true;
}

bool SimBot::ClearBowls() {
  for (int i = 0; i < 12 && Shown("mangkokKotor"); ++i) {
    if (!Press("mangkokKotor")) return false;
  }
  return true;
}

// Fills every stock that fell under a quarter of the cap, as far as the money
// goes, one pack at a time through the shop's plus buttons.
bool SimBot::Restock() {
  auto* kitchen = Scene().FindComponent<BahanManager>();
  auto* prices = Scene().FindComponent<HargaMieAyam>();
  if (!kitchen || !prices) return true;
  const int cap = kitchen->GetBatasStok();
  long long money = Store().GetInt("Uang", 0);
  std::vector<std::string> presses{"bukaTokoBahan"};
  static const char* const kPlus[] = {"TambahMie", "TambahBumbu", "TambahAyam", "TambahSawi"};
  long long cost = 0;
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    const int stock = keys::Stok(i).Get(Store());
    if (stock * 4 >= cap) continue;
    const int pack = prices->listBahan[i].HitungHargaBahan();
    for (int left = cap - stock; left >= 10 && cost + pack <= money; left -= 10) {
      presses.push_back(kPlus[i]);
      cost += pack;
    }
  }
  if (presses.size() == 1) return true;
  presses.push_back("Order");
  presses.push_back("panelTokoBahan/Tutup");
  long long before = money;
  if (!Press(presses)) return false;
  spent[kSpendStock] += before - Store().GetInt("Uang", 0);
  return true;
}

bool SimBot::ClaimQuests() {
  if (!Shown("bukaQuest/tanda")) return true;
  if (!Press("bukaQuest")) return false;
  for (int i = 0; i < 18; ++i) {
    const std::string claim = "quest[" + std::to_string(i) + "]/claimButton";
    if (Shown(claim) && Interactable(claim) && !Press(claim)) return false;
  }
  return !Shown("panelQuest/Tutup") || Press("panelQuest/Tutup");
}

std::vector<Offer> SimBot::Offers() {
  std::vector<Offer> offers;
  for (const scenes::TableValues& table : values.tables) {
    const std::string n = std::to_string(table.nomorMeja);
    if (Store().GetInt("Meja" + n, 0) != 0) continue;
    offers.push_back(
        {kSpendTables, table.hargaMeja, {"bukaTokoMeja", "BeliMeja" + n, "panelTokoMeja/Tutup"}});
  }
  static const char* const kIngredientCards[] = {"kartuMie", "kartuBumbu", "kartuAyam",
                                                 "kartuSawi"};
  for (std::size_t i = 0; i < values.listBahan.size() && i < 4; ++i) {
    const Bahan& bahan = values.listBahan[i];
    const int level = Level(std::string("LevelBahan_") + HargaMieAyam::kEntriBahan[i], bahan.level);
    if (level >= values.ingredientLevelMax[i]) continue;
    offers.push_back({kSpendIngredients,
                      1LL * level * bahan.hargaUpgradePerLevel,
                      {"bukaUpgrade", "ShowContent[0]",
                       std::string(kIngredientCards[i]) + "/Upgrade", "panelUpgrade/Tutup"}});
  }
  static const char* const kEquipmentCards[] = {"kartuMeja", "kartuBangku", "kartuAlatMakan"};
  for (std::size_t i = 0; i < values.listPeralatan.size() && i < 3; ++i) {
    const Peralatan& alat = values.listPeralatan[i];
    const int level =
        Level(std::string("LevelPeralatan_") + WaktuMakanPembeli::kEntriPeralatan[i], alat.level);
    if (level >= values.equipmentLevelMax[i]) continue;
    offers.push_back(
        {kSpendEquipment,
         1LL * level * alat.hargaUpgradePerLevel,
         {"bukaUpgrade", "ShowContent[1]", std::string(kEquipmentCards[i]) + "/UpgradePeralatan",
          "panelUpgrade/Tutup"}});
  }
  const int cart = Level("LevelGerobak_", values.gerobak.level);
  if (cart < values.cartLevelMax) {
    offers.push_back({kSpendCart,
                      1LL * cart * values.gerobak.hargaUpgradePerLevel,
                      {"bukaUpgrade", "ShowContent[2]", "UpgradeGrobak", "panelUpgrade/Tutup"}});
  }
  const int patience = Level("LevelSabar", 1);
  if (patience < values.patience.maxLevel) {
    offers.push_back(
        {kSpendPatience,
         1LL * patience * values.patience.hargaUpgradePerLevel,
         {"bukaUpgrade", "ShowContent[3]", "kartuKesabaran/UpgradeJam", "panelUpgrade/Tutup"}});
  }
  const int spawn = Level("LevelSpawn", 1);
  if (spawn < values.spawnSpeed.maxLevel) {
    offers.push_back(
        {kSpendSpawn,
         1LL * spawn * values.spawnSpeed.hargaUpgradePerLevel,
         {"bukaUpgrade", "ShowContent[3]", "kartuJampasir/UpgradeJam", "panelUpgrade/Tutup"}});
  }
  return offers;
}

// Buys the cheapest affordable offer, again and again while one is
// affordable; a purchase that does not take the money ends the round.
bool SimBot::BuyCheapest() {
  for (int round = 0; round < 64; ++round) {
    const long long money = Store().GetInt("Uang", 0);
    const Offer* best = nullptr;
    std::vector<Offer> offers = Offers();
    for (const Offer& offer : offers) {
      if (offer.price <= money && (!best || offer.price < best->price)) best = &offer;
    }
    if (!best) return true;
    if (!Press(best->presses)) return false;
    const long long paid = money - Store().GetInt("Uang", 0);
    if (paid <= 0) return true;
    spent[best->kind] += paid;
  }
  return true;
}

void SimBot::Wait(double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * platform::kFramesPerSecond); ++i) Frame({});
}

// The greedy bot's games: each mini-game once a day while the money covers
// four entries, played as a player would. What a game pays back shows in the
// money; its entry is counted as spent.
bool SimBot::PlayGames() {
  constexpr long long kReserve = 4LL * 50000;
  const auto money = [this] { return static_cast<long long>(Store().GetInt("Uang", 0)); };
  if (!Shown("bukaMiniGame")) return true;
  for (bool (SimBot::*game)() : {&SimBot::PlayMemory, &SimBot::PlayDuel, &SimBot::PlaySlot}) {
    if (money() < kReserve) break;
    if (!(this->*game)()) return false;
  }
  return true;
}

// Presses a start button and counts what it took.
bool SimBot::PayAndStart(const std::string& start) {
  if (!Shown(start) || !Interactable(start)) return false;
  const long long before = Store().GetInt("Uang", 0);
  if (!Press(start)) return false;
  spent[kSpendGames] += before - Store().GetInt("Uang", 0);
  return true;
}

std::string SimBot::Face(const std::string& card) {
  platform::GameObject* object = Scene().Find(card, true);
  const platform::Image* image = object ? object->GetComponent<platform::Image>() : nullptr;
  return image ? image->sprite.name : std::string();
}

// Turns cards over two at a time and remembers every face it has seen, as a
// player with a perfect memory would.
bool SimBot::PlayMemory() {
  if (!Press(std::vector<std::string>{"bukaMiniGame", "bukaMemory"})) return false;
  if (PayAndStart("Mulai")) {
    std::vector<std::string> cards;
    while (Scene().Find("OpenCard[" + std::to_string(cards.size()) + "]", true)) {
      cards.push_back("OpenCard[" + std::to_string(cards.size()) + "]");
    }
    const std::string back = Face(cards.empty() ? "" : cards[0]);
    std::vector<std::string> known(cards.size());
    std::vector<bool> matched(cards.size(), false);
    const auto open = [&](std::size_t i) {
      if (!Press(cards[i])) return false;
      known[i] = Face(cards[i]);
      return true;
    };
    const auto partner = [&](std::size_t i) {
      for (std::size_t j = 0; j < cards.size(); ++j) {
        if (j != i && !matched[j] && !known[j].empty() && known[j] != back &&
            known[j] == known[i]) {
          return j;
        }
      }
      return cards.size();
    };
    const auto unknown = [&](std::size_t not_) {
      for (std::size_t j = 0; j < cards.size(); ++j) {
        if (j != not_ && !matched[j] && known[j].empty()) return j;
      }
      return cards.size();
    };
    for (int turn = 0; turn < 40 && !Shown("panelMemory/panelHadiah"); ++turn) {
      std::size_t a = cards.size(), b = cards.size();
      for (std::size_t i = 0; i < cards.size() && a == cards.size(); ++i) {
        if (!matched[i] && !known[i].empty() && partner(i) < cards.size()) {
          a = i;
          b = partner(i);
        }
      }
      if (a == cards.size()) {
        a = unknown(cards.size());
        if (a == cards.size() || !open(a)) break;
        b = partner(a);
        if (b == cards.size()) b = unknown(a);
        if (b == cards.size()) break;
      } else if (!open(a)) {
        break;
      }
      if (!open(b)) break;
      if (known[a] == known[b]) {
        matched[a] = matched[b] = true;
      } else {
        Wait(1.2);  // unequal faces turn back after a second
      }
    }
    // A game that ran out of time ends with its prize panel too.
    for (int i = 0; i < 25 * platform::kFramesPerSecond && !Shown("panelMemory/panelHadiah"); ++i)
      Frame({});
  }
  if (Shown("panelMemory/panelHadiah/Tutup") && !Press("panelMemory/panelHadiah/Tutup"))
    return false;
  return Press("panelMemory/Tutup");
}

// Six rounds, each with the first card of the hand; the opponent's cards are
// not known, so no choice does better.
bool SimBot::PlayDuel() {
  if (!Press(std::vector<std::string>{"bukaMiniGame", "bukaSuit"})) return false;
  if (PayAndStart("StartGame")) {
    for (int round = 0; round < 6; ++round) {
      if (!Press(std::vector<std::string>{"PilihKartu[0]", "BukaKartuAI"})) return false;
      Wait(2.5);
    }
  }
  if (Shown("panelMenangRonde/Tutup") && !Press("panelMenangRonde/Tutup")) return false;
  return Press("panelSuit/Tutup");
}

// One spin, left to show its result.
bool SimBot::PlaySlot() {
  if (!Press(std::vector<std::string>{"bukaMiniGame", "bukaSlot"})) return false;
  if (PayAndStart("spinButton")) Wait(6.0);
  if (Shown("panelSlot/panelHadiah/Tutup") && !Press("panelSlot/panelHadiah/Tutup")) return false;
  return Press("panelSlot/Tutup");
}

DayFigures SimBot::CloseDay(int day, double seconds) {
  DayFigures figures;
  figures.day = day;
  figures.money = Store().GetInt("Uang", 0);
  figures.bowls = Store().GetInt("Terjual", 0) - soldAtOpen;
  figures.rating = Store().GetFloat("Rating", 0.0f);
  figures.refusals = refusals;
  figures.giveUps = giveUps;
  for (const scenes::TableValues& table : values.tables) {
    figures.tables += Store().GetInt("Meja" + std::to_string(table.nomorMeja), 0) != 0;
  }
  std::string levels;
  for (std::size_t i = 0; i < values.listBahan.size() && i < 4; ++i) {
    levels += std::to_string(Level(std::string("LevelBahan_") + HargaMieAyam::kEntriBahan[i],
                                   values.listBahan[i].level)) +
              (i + 1 < 4 ? "," : "/");
  }
  for (std::size_t i = 0; i < values.listPeralatan.size() && i < 3; ++i) {
    levels +=
        std::to_string(Level(std::string("LevelPeralatan_") + WaktuMakanPembeli::kEntriPeralatan[i],
                             values.listPeralatan[i].level)) +
        (i + 1 < 3 ? "," : "/");
  }
  levels += std::to_string(Level("LevelGerobak_", values.gerobak.level)) + "/" +
            std::to_string(Level("LevelSabar", 1)) + "/" + std::to_string(Level("LevelSpawn", 1));
  figures.levels = levels;
  for (int k = 0; k < kSpendKinds; ++k) figures.spent[k] = spent[k];
  figures.seconds = seconds;
  refusals = giveUps = 0;
  // The day closes on an empty street, so no face seen today shows tomorrow.
  facesSeen.clear();
  for (long long& s : spent) s = 0;
  return figures;
}

bool SimBot::Play(int days, std::vector<DayFigures>& out) {
  using Clock = std::chrono::steady_clock;
  soldAtOpen = Store().GetInt("Terjual", 0);
  framesToday = 0;
  Clock::time_point dayStart = Clock::now();
  const bool plays = bot != Bot::Idle;
  const bool progress = printDays && isatty(STDERR_FILENO) != 0;
  while (static_cast<int>(out.size()) < days && !platform::QuitSignalled() &&
         !engine.QuitRequested()) {
    for (int i = 0; i < kFramesPerLook; ++i) Frame({});
    // The language, the how-to-play and the starter pack of a fresh save.
    if (!StartGates()) return false;
    WatchFaces();
    if (plays && !(ClearBowls() && Restock())) return false;
    if (!Shown("GantiHari")) {
      if (framesToday > kMostFramesPerDay) {
        problem = "day " + std::to_string(out.size() + 1) + " did not close";
        return false;
      }
      continue;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - dayStart).count();
    out.push_back(CloseDay(static_cast<int>(out.size()) + 1, seconds));
    if (progress) std::fprintf(stderr, "\r\033[K");
    if (printDays) {
      std::printf("%s\n", DayLine(out.back()).c_str());
      std::fflush(stdout);
    }
    if (progress) {
      std::fprintf(stderr, "simulated day %zu of %d", out.size(), days);
      std::fflush(stderr);
    }
    if (!Press("GantiHari")) return false;
    soldAtOpen = Store().GetInt("Terjual", 0);
    framesToday = 0;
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

// False with the system's reason ("No such file or directory") when the file cannot be written.
bool WriteFile(const std::string& path, const std::string& text, std::string& reason) {
  errno = 0;
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();
  if (file) return true;
  reason = std::strerror(errno ? errno : EIO);
  return false;
}

const char* BotName(Bot bot) {
  switch (bot) {
    case Bot::Steady:
      return "steady";
    case Bot::Idle:
      return "idle";
    case Bot::Greedy:
      return "greedy";
  }
  return "?";
}

}  // namespace

bool ParseBot(const std::string& word, Bot& bot) {
  for (Bot each : {Bot::Steady, Bot::Idle, Bot::Greedy}) {
    if (word == BotName(each)) {
      bot = each;
      return true;
    }
  }
  return false;
}

const char* SpendKindName(int kind) {
  static const char* const kNames[kSpendKinds] = {"tables",   "ingredients", "equipment", "cart",
                                                  "patience", "spawn",       "stock",     "games"};
  return kNames[kind];
}

std::string DayLine(const DayFigures& d) {
  char head[200];
  std::snprintf(head, sizeof head,
                "day %d: money %lld, bowls %d, rating %.2f, refused %d, gave up %d, tables %d, "
                "levels %s, spent",
                d.day, d.money, d.bowls, static_cast<double>(d.rating), d.refusals, d.giveUps,
                d.tables, d.levels.c_str());
  std::string line = head;
  for (int k = 0; k < kSpendKinds; ++k) {
    line += std::string(k ? ", " : " ") + SpendKindName(k) + " " + std::to_string(d.spent[k]);
  }
  return line;
}

std::string CsvText(const std::vector<DayFigures>& days) {
  std::string text = "day,money,bowls,rating,refusals,giveups,tables,levels";
  for (int k = 0; k < kSpendKinds; ++k) text += std::string(",spent_") + SpendKindName(k);
  text += "\n";
  for (const DayFigures& d : days) {
    char row[160];
    std::snprintf(row, sizeof row, "%d,%lld,%d,%.3f,%d,%d,%d,\"%s\"", d.day, d.money, d.bowls,
                  static_cast<double>(d.rating), d.refusals, d.giveUps, d.tables, d.levels.c_str());
    text += row;
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + string there.
    for (long long s : d.spent) text.append(",").append(std::to_string(s));
    text += "\n";
  }
  return text;
}

bool Play(platform::Engine& engine, const SimOptions& options, std::vector<DayFigures>& days,
          std::string& problem) {
  SimBot bot(engine, options.bot, options.printDays);
  const bool ok = bot.Play(options.days, days);
  problem = bot.Problem();
  return ok;
}

int Simulate(platform::Engine& engine, const SimOptions& options) {
  std::vector<DayFigures> days;
  std::string problem;
  const bool ok = Play(engine, options, days, problem);
  if (isatty(STDERR_FILENO)) std::fprintf(stderr, "\n");
  if (!ok)
    std::fprintf(stderr, "noodlecart: the %s bot stopped: %s\n", BotName(options.bot),
                 problem.c_str());
  double total = 0.0;
  for (const DayFigures& d : days) total += d.seconds;
  std::fprintf(stderr, "simulated %zu days in %.2f s\n", days.size(), total);
  // Whether a day costs more as the save grows: the first ten days against the last ten.
  if (days.size() >= 20) {
    double first = 0.0, last = 0.0;
    for (std::size_t i = 0; i < 10; ++i) {
      first += days[i].seconds;
      last += days[days.size() - 10 + i].seconds;
    }
    std::fprintf(stderr, "days 1-10 took %.2f s, days %zu-%zu took %.2f s\n", first,
                 days.size() - 9, days.size(), last);
  }
  engine.Shutdown();
  bool written = true;
  const std::string title =
      std::string(BotName(options.bot)) + " bot, " + std::to_string(days.size()) + " days";
  std::string reason;
  if (!options.report.empty() && !WriteFile(options.report, SvgChart(days, title), reason)) {
    std::fprintf(stderr, "noodlecart: cannot write the chart '%s': %s\n", options.report.c_str(),
                 reason.c_str());
    written = false;
  }
  if (!options.csv.empty() && !WriteFile(options.csv, CsvText(days), reason)) {
    std::fprintf(stderr, "noodlecart: cannot write the table '%s': %s\n", options.csv.c_str(),
                 reason.c_str());
    written = false;
  }
  return ok && written ? 0 : 1;
}

}  // namespace sim
