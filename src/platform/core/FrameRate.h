// The game's pace: the frames a second the window aims for and the fixed step of
// a headless or simulated frame, so a second means the same number of frames
// in every backend and in a script's `wait`.
#pragma once

namespace platform {

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

}  // namespace platform
