// What the player is told on screen about the save: a kind the game words in its own languages
// and the values for the placeholders of those words. It never holds a file's path; the log
// line written beside it does.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

struct SaveNotice {
  enum class Kind {
    // The save was damaged and set aside; play goes on from the backup of {waktu}.
    Restored,
    // The save was missing; play goes on from the backup of {waktu}.
    RestoredMissing,
    // The save could not be used and no backup could: play starts from an empty save.
    StartedAfresh,
    // Progress is not being saved, and why; each save tries again.
    NotSavingDiskFull,
    NotSavingReadOnly,
    NotSavingDiskFailing,
  };

  Kind kind;
  // Placeholder names (without braces) and their values.
  std::vector<std::pair<std::string, std::string>> values;

  bool operator==(const SaveNotice&) const = default;
};

}  // namespace platform
