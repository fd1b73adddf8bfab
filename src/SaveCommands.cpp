#include "scenes/SaveCommands.h"

#include <cstdio>

#include "platform/data/AssetsDir.h"
#include "platform/data/DataFile.h"
#include "platform/save/SaveTransfer.h"
#include "scenes/MainSceneValues.h"
#include "scenes/SaveBounds.h"

namespace scenes {

namespace {

constexpr int kBadFile = 2;
constexpr int kRefused = 1;

}  // namespace

bool ParseSaveCommand(int argc, char** argv, int& i, SaveCommand& command, std::string& error) {
  const std::string_view arg = argv[i];
  SaveCommand::Kind kind = SaveCommand::Kind::None;
  if (arg == "--export-save") kind = SaveCommand::Kind::Export;
  if (arg == "--import-save") kind = SaveCommand::Kind::Import;
  if (arg == "--reset-save") kind = SaveCommand::Kind::Reset;
  if (kind == SaveCommand::Kind::None) return false;
  if (command.kind != SaveCommand::Kind::None) {
    error = "one of --export-save, --import-save and --reset-save at a time";
    return true;
  }
  command.kind = kind;
  if (kind == SaveCommand::Kind::Reset) return true;
  // An option where the file should be ("--export-save --save x.db") is a missing file.
  if (i + 1 >= argc || argv[i + 1][0] == '\0' || std::string_view(argv[i + 1]).starts_with("--")) {
    error = std::string(arg) + " needs a file";
    return true;
  }
  command.file = argv[++i];
  return true;
}

int RunSaveCommand(const SaveCommand& command, const std::filesystem::path& save,
                   const platform::Localization& localization, std::string_view version) {
  platform::SaveTransferResult result{};
  switch (command.kind) {
    case SaveCommand::Kind::Export:
      result = platform::SaveTransfer::Export(save, command.file, version);
      break;
    case SaveCommand::Kind::Import: {
      const MainSceneValues values =
          MainSceneValues::Read(platform::LoadDataFile(platform::AssetsDir(), "scenes/main.json"));
      result = platform::SaveTransfer::Import(
          save, command.file, [&](const platform::StoreBatch& entries) {
            return ValuesOutOfRange(entries, localization, values);
          });
      break;
    }
    case SaveCommand::Kind::Reset:
      result = platform::SaveTransfer::Reset(save);
      break;
    case SaveCommand::Kind::None:
      return 0;
  }
  using Outcome = platform::SaveTransferResult::Outcome;
  std::FILE* out = result.outcome == Outcome::Done ? stdout : stderr;
  std::fprintf(out, "noodlecart: %s\n", result.message.c_str());
  if (result.outcome == Outcome::BadFile) return kBadFile;
  return result.outcome == Outcome::Refused ? kRefused : 0;
}

}  // namespace scenes
