// One simulated run: the bot plays its days, then the chart and the table are
// written.
#include "sim/Simulator.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <unistd.h>

#include "platform/core/Engine.h"
#include "sim/SimBot.h"

namespace sim {

// The stream is closed before it is tested, because text still in its buffer may reach the disk
// only then, and a full disk would otherwise go unnoticed. Clearing errno first keeps an older
// error out of the reason; if the stream fails without setting errno, the reason falls back to
// EIO.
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

// Compares the word with BotName's own spellings, so the two directions cannot disagree. An
// unknown word leaves `bot` as it was. A new kind of bot must join this list as well as BotName's
// switch.
bool ParseBot(const std::string& word, Bot& bot) {
  for (Bot each : {Bot::Steady, Bot::Idle, Bot::Greedy}) {
    if (word == BotName(each)) {
      bot = each;
      return true;
    }
  }
  return false;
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
    // The two spans never overlap: 20 days give 1-10 and 11-20, 365 days give 1-10 and 356-365.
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
  // An empty path skips its report. A failed chart still lets the table be tried, and a bot that
  // got stuck still gets reports of the days it closed; either failure makes the exit status 1.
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
