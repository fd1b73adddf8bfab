#include "platform/sdl/ProcessInfo.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace platform::sdl {

namespace {

// Field 22 of /proc/self/stat: the start time in clock ticks after boot. The
// name before it (field 2) is in parentheses and may hold spaces.
std::optional<long long> StartTicks() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  if (!std::getline(stat, line)) return std::nullopt;
  std::size_t nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(nameEnd + 1));
  std::string field;
  for (int index = 3; index < 22; ++index) fields >> field;
  long long ticks = 0;
  if (!(fields >> ticks)) return std::nullopt;
  return ticks;
}

}  // namespace

std::optional<double> SecondsSinceProcessStart() {
  std::optional<long long> ticks = StartTicks();
  long ticksPerSecond = sysconf(_SC_CLK_TCK);
  timespec now{};
  if (!ticks || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
    return std::nullopt;
  }
  double sinceBoot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  return sinceBoot - static_cast<double>(*ticks) / static_cast<double>(ticksPerSecond);
}

double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux counts kilobytes
}

}  // namespace platform::sdl
