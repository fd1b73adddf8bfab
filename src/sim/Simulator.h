// The balance simulator: plays the real main scene headless for a number of
// game days with a bot that acts only as the runner does (presses by control
// name, taps), and reports money, bowls and purchases per day.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace sim {

enum class Bot { Steady, Idle, Greedy };

// The store's shortest time between commits while simulating (StoreOptions::commitGap).
inline constexpr std::chrono::milliseconds kCommitGap{50};

// "steady", "idle" or "greedy"; false for any other word.
bool ParseBot(const std::string& word, Bot& bot);
const char* BotName(Bot bot);

struct SimOptions {
  int days = 0;
  Bot bot = Bot::Steady;
  std::string report;     // SVG chart, or empty
  std::string csv;        // CSV table, or empty
  bool printDays = true;  // a line a day on stdout, a progress line on a terminal
};

// What purchases cost, summed per kind.
enum SpendKind {
  kSpendTables,
  kSpendIngredients,
  kSpendEquipment,
  kSpendCart,
  kSpendPatience,
  kSpendSpawn,
  kSpendStock,
  kSpendGames,
  kSpendKinds
};

struct DayFigures {
  int day = 0;
  long long money = 0;  // at the day's close
  int bowls = 0;        // sold that day
  float rating = 0.0f;
  int refusals = 0;  // buyers turned away for want of stock
  int giveUps = 0;   // queued customers who left angry
  int tables = 0;
  std::string levels;  // ingredients/equipment/cart/patience/spawn
  long long spent[kSpendKinds] = {};
  double seconds = 0.0;  // real time the day took to simulate
  double crowd = 0.0;    // customers on the street, the mean of the bot's looks
};

const char* SpendKindName(int kind);

// Plays `options.days` days on a booted engine, adding each day's figures to
// `days` as it closes. Ctrl-C stops it after the current step with the days
// done. False, with the reason in `problem`, when the bot got stuck.
bool Play(platform::Engine& engine, const SimOptions& options, std::vector<DayFigures>& days,
          std::string& problem);

// Play, then the reports; returns the exit status.
int Simulate(platform::Engine& engine, const SimOptions& options);

// The reports, also used by the tests.
std::string DayLine(const DayFigures& day);
std::string CsvText(const std::vector<DayFigures>& days);
// The table's first line (no line end) and one day's row (no line end).
std::string CsvHeader();
std::string CsvRow(const DayFigures& day);
// False with the system's reason ("No such file or directory") when the file
// could not be written whole.
bool WriteFile(const std::string& path, const std::string& text, std::string& reason);
std::string SvgChart(const std::vector<DayFigures>& days, const std::string& title);

}  // namespace sim
