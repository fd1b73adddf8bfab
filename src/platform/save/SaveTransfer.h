// The save as a file a player can keep: export to JSON, import from it, start afresh. Each
// keeps the save it replaces under a time-stamped name and refuses while a running copy of
// the game holds the save.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/save/StoreValue.h"

namespace platform {

struct SaveTransferResult {
  enum class Outcome {
    Done,
    // The given file cannot become a save (unreadable, damaged, foreign, out of range).
    BadFile,
    // The save is in use by a running copy, missing, or the disk failed.
    Refused,
  } outcome;
  // One line for the player: what was done and where the backup is, or why not.
  std::string message;
};

// Messages for the values that the game would not keep as they are; empty when all fit.
using SaveRangeCheck = std::function<std::vector<std::string>(const StoreBatch&)>;
// The rows as the game keeps them (its own keys, within their bounds), with a line for each
// change, so an export always imports again.
using SaveKeep = std::function<StoreBatch(const StoreBatch&, std::vector<std::string>&)>;

class SaveTransfer {
 public:
  static constexpr const char* kFormat = "noodlecart save";
  // The file "-" of Export is standard output, of Import standard input.
  static constexpr const char* kStandardStream = "-";
  // The largest file Import reads: a save holds a few hundred keys, some 30 KiB.
  static constexpr std::uintmax_t kMostImportBytes = 4 * 1024 * 1024;

  // The entries as JSON: sorted by key, each with its type, beside the format, the game's
  // version and the time of export (UTC).
  static std::string ToJson(const StoreBatch& entries, std::string_view version, std::time_t when);
  // Reads a file ToJson wrote. False with `error` naming the place (JSON pointer) and what
  // was expected when the text is not JSON, not such a file (a field of its own, a key written
  // twice, a version newer than `gameVersion`), or holds a value no save can.
  static bool FromJson(std::string_view text, std::string_view gameVersion, StoreBatch& entries,
                       std::string& error);

  // Writes only a regular file (or standard output): a link, a FIFO, a device, a folder or a
  // read-only file at `file` is refused and left as it is.
  static SaveTransferResult Export(const std::filesystem::path& save,
                                   const std::filesystem::path& file, std::string_view version,
                                   const SaveKeep& keep = {});
  // Checks the whole file before touching the save. Reads only a regular file (or standard
  // input) of at most kMostImportBytes.
  static SaveTransferResult Import(const std::filesystem::path& save,
                                   const std::filesystem::path& file, std::string_view gameVersion,
                                   const SaveRangeCheck& inRange);
  static SaveTransferResult Reset(const std::filesystem::path& save);
};

}  // namespace platform
