#include "SaveCommands.h"

#include <cstdio>

#include "platform/data/AssetsDir.h"
#include "platform/data/DataFile.h"
#include "platform/save/SaveTransfer.h"
#include "scenes/MainSceneValues.h"
#include "scenes/SaveBounds.h"

namespace app {

namespace {

constexpr int kBadFile = 2;
constexpr int kRefused = 1;

scenes::MainSceneValues ShippedValues() {
  return scenes::MainSceneValues::Read(
      platform::LoadDataFile(platform::AssetsDir(), "scenes/main.json"));
}

platform::SaveTransferResult Export(const std::filesystem::path& save,
                                    const std::filesystem::path& file,
                                    const platform::Localization& localization,
                                    std::string_view version) {
  const scenes::MainSceneValues values = ShippedValues();
  return platform::SaveTransfer::Export(
      save, file, version,
      [&](const platform::StoreBatch& entries, std::vector<std::string>& changes) {
        return scenes::AsTheGameKeepsThem(entries, localization, values, changes);
      });
}

platform::SaveTransferResult Import(const std::filesystem::path& save,
                                    const std::filesystem::path& file,
                                    const platform::Localization& localization,
                                    std::string_view version) {
  const scenes::MainSceneValues values = ShippedValues();
  return platform::SaveTransfer::Import(
      save, file, version, [&](const platform::StoreBatch& entries) {
        return scenes::ValuesOutOfRange(entries, localization, values);
      });
}

}  // namespace

int RunSaveCommand(const SaveCommand& command, const std::filesystem::path& save,
                   const platform::Localization& localization, std::string_view version) {
  platform::SaveTransferResult result{};
  switch (command.kind) {
    case SaveCommand::Kind::Export:
      result = Export(save, command.file, localization, version);
      break;
    case SaveCommand::Kind::Import:
      result = Import(save, command.file, localization, version);
      break;
    case SaveCommand::Kind::Reset:
      result = platform::SaveTransfer::Reset(save);
      break;
    case SaveCommand::Kind::None:
      return 0;
  }
  using Outcome = platform::SaveTransferResult::Outcome;
  // An export to standard output keeps it for the JSON alone.
  const bool toStandardOutput = command.kind == SaveCommand::Kind::Export &&
                                command.file == platform::SaveTransfer::kStandardStream;
  std::FILE* out = result.outcome == Outcome::Done && !toStandardOutput ? stdout : stderr;
  std::fprintf(out, "noodlecart: %s\n", result.message.c_str());
  if (result.outcome == Outcome::BadFile) return kBadFile;
  return result.outcome == Outcome::Refused ? kRefused : 0;
}

}  // namespace app
