// Finds the game's fonts through fontconfig.
#pragma once

#include <optional>
#include <string>

namespace platform::sdl {

struct FontFiles {
  std::string regular;
  std::string bold;
};

// The files of "DejaVu Sans" and its bold face (or fontconfig's nearest
// match); nothing when fontconfig finds no font file at all.
std::optional<FontFiles> FindFonts();

// What a player is told, in one line, when no font can be found.
constexpr const char* kNoFontMessage =
    "no font found; install the Debian package fonts-dejavu-core";

}  // namespace platform::sdl
