/*
 * Turns one save command into a transfer result, then into a printed line and an exit status.
 * RunSaveCommand passes the command to Transfer, which picks the reset, export or import. For an
 * export or import, Transfer also reads the scene values and supplies the callback that holds the
 * entries to their bounds.
 */
#include "SaveCommands.h"

#include <cstdio>

#include "platform/data/AssetsDir.h"
#include "platform/data/DataFile.h"
#include "platform/save/SaveTransfer.h"
#include "scenes/MainSceneValues.h"
#include "scenes/SaveBounds.h"

namespace app {

namespace {

// The same numbers as kExitBadArguments and kExitFailed, which --help lists, so they must change
// together.
constexpr int kBadFile = 2;
constexpr int kRefused = 1;

// Export and import hold the save to the schema's bounds under the shipped scene data.
platform::SaveTransferResult Transfer(const SaveCommand& command, const std::filesystem::path& save,
                                      const platform::Localization& localization,
                                      std::string_view version) {
  // A reset needs no bounds, so it returns before the scene data is read.
  if (command.kind == SaveCommand::Kind::Reset) return platform::SaveTransfer::Reset(save);
  const scenes::MainSceneValues values = scenes::MainSceneValues::Read(
      platform::LoadDataFile(platform::AssetsDir(), "scenes/main.json"));
  if (command.kind == SaveCommand::Kind::Export) {
    return platform::SaveTransfer::Export(
        save, command.file, version,
        [&](const platform::StoreBatch& entries, std::vector<std::string>& changes) {
          // The callback refers to values, a local, so it must not be kept beyond this call.
          return scenes::AsTheGameKeepsThem(entries, localization, values, changes);
        });
  }
  return platform::SaveTransfer::Import(
      save, command.file, version, [&](const platform::StoreBatch& entries) {
        return scenes::ValuesOutOfRange(entries, localization, values);
      });
}

}  // namespace

int RunSaveCommand(const SaveCommand& command, const std::filesystem::path& save,
                   const platform::Localization& localization, std::string_view version) {
  if (command.kind == SaveCommand::Kind::None) return 0;
  const platform::SaveTransferResult result = Transfer(command, save, localization, version);
  using Outcome = platform::SaveTransferResult::Outcome;
  // An export to standard output keeps it for the JSON alone.
  const bool toStandardOutput = command.kind == SaveCommand::Kind::Export &&
                                command.file == platform::SaveTransfer::kStandardStream;
  // A finished export to "-" reports on stderr and still returns 0; a refused import reports there
  // too and returns 1.
  std::FILE* out = result.outcome == Outcome::Done && !toStandardOutput ? stdout : stderr;
  std::fprintf(out, "noodlecart: %s\n", result.message.c_str());
  if (result.outcome == Outcome::BadFile) return kBadFile;
  return result.outcome == Outcome::Refused ? kRefused : 0;
}

}  // namespace app
