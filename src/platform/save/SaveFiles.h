// The save as a file the player moves between devices from inside the game, where there is
// no command line for --export-save and --import-save (the browser): the platform hands the
// save over as a file and takes one in, with the same checks as the command line.
#pragma once

namespace platform {

class SaveFiles {
 public:
  virtual ~SaveFiles() = default;
  // Hands the player the save as the JSON of --export-save (a download in the browser).
  virtual void OfferExport() = 0;
  // Lets the player pick such a file; one that passes the checks of --import-save replaces
  // the save (the old one kept beside it) and the game starts again on it.
  virtual void AskImport() = 0;
};

}  // namespace platform
