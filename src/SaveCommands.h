// The save from the command line: --export-save FILE, --import-save FILE, --reset-save.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/data/Localization.h"

namespace app {

struct SaveCommand {
  enum class Kind { None, Export, Import, Reset } kind = Kind::None;
  std::string file;  // "-": standard output for an export, standard input for an import
};

// Runs the command on the save at `save`, checking an import against the game's ranges (the
// scene values are read from the assets) and its version. Prints what it did, or why not, and
// returns the exit status: 0 done, 1 refused (the game runs on the save, no save, the disk, a
// target that is not a regular file), 2 a file that cannot become a save.
int RunSaveCommand(const SaveCommand& command, const std::filesystem::path& save,
                   const platform::Localization& localization, std::string_view version);

}  // namespace app
