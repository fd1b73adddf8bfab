// What the operating system knows about the running game, for --stats.
#pragma once

#include <optional>

namespace platform::sdl {

// Seconds since the process started (to within the kernel's clock tick, 10 ms
// on Linux); nothing where that is not known.
std::optional<double> SecondsSinceProcessStart();

// The largest resident memory the process has had so far, in megabytes.
double PeakMemoryMegabytes();

}  // namespace platform::sdl
