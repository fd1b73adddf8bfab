// The command line: the options, one row each in a table that both reads them
// and writes --help, and the rules across options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "SaveCommands.h"
#include "platform/ads/SimulatedAdService.h"
#include "sim/LabOptions.h"
#include "sim/Simulator.h"

namespace app {

// The exit statuses, as --help and the manual page list them.
constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitBadArguments = 2;

struct ScreenSize {
  int width = 0;
  int height = 0;
};

struct Options {
  bool help = false;
  bool headless = false;
  bool stats = false;
  bool version = false;
  SaveCommand saveCommand;
  std::string script;
  std::string save;
  std::optional<std::uint32_t> seed;
  // The screen's size in pixels: the shape headless runs play at, the window's first size.
  std::optional<ScreenSize> screen;
  platform::AdNetwork ads = platform::AdNetwork::Online;
  int simulateDays = 0;  // 0: no simulation
  std::optional<sim::Bot> bot;
  std::string report;
  std::string csv;
  sim::LabOptions lab;
};

// "WxH" with each side a whole number from 1 to kLargestScreenSide.
constexpr int kLargestScreenSide = 16384;
std::optional<ScreenSize> ParseScreenSize(const std::string& text);

// Reads the options; on a mistake returns false with one line saying what.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);

// The text of --help: the forms, every option, the environment and the exit statuses.
std::string HelpText();
// The forms alone, shown after a wrong option.
std::string UsageText();

}  // namespace app
