#include "scenes/SaveBounds.h"

#include <algorithm>
#include <memory>

#include "Scripts/Others/BatasSimpanan.h"
#include "platform/save/Store.h"
#include "scenes/MainSceneValues.h"

namespace scenes {

keys::Limits SaveLimits(const MainSceneValues& values) {
  keys::Limits limits;
  std::copy_n(values.ingredientLevelMax.begin(),
              std::min(values.ingredientLevelMax.size(), limits.levelBahan.size()),
              limits.levelBahan.begin());
  std::copy_n(values.equipmentLevelMax.begin(),
              std::min(values.equipmentLevelMax.size(), limits.levelPeralatan.size()),
              limits.levelPeralatan.begin());
  limits.levelGerobak = values.cartLevelMax;
  limits.levelSabar = values.patience.maxLevel;
  limits.levelSpawn = values.spawnSpeed.maxLevel;
  return limits;
}

void BringSaveIntoRange(platform::Engine& engine, const MainSceneValues& values) {
  BatasSimpanan::Rapikan(engine.GetStore(), engine.GetLocalization(), engine.GetLog(),
                         SaveLimits(values));
}

namespace {

bool KeyOfTheGame(const std::string& key) {
  return keys::Find(key) || keys::IsOldLevelKey(key);
}

// The entries brought into the schema's bounds, with a line for each change ("\"Uang\" held
// -5, out of range; using 0") and one for each key of nobody.
platform::StoreBatch Kept(const platform::StoreBatch& entries,
                          const platform::Localization& localization, const MainSceneValues& values,
                          std::vector<std::string>& changes) {
  // Held as loaded, so a value of the other kind reads as the game would read it from the save.
  std::unique_ptr<platform::Store> store = platform::Store::InMemory(entries);
  platform::Log log;
  log.SetEcho(false);
  BatasSimpanan::Rapikan(*store, localization, log, SaveLimits(values));
  // Only the game's own keys reach a save: a key of nobody would be kept for ever.
  for (const auto& [key, value] : entries) {
    if (!KeyOfTheGame(key)) changes.push_back("\"" + key + "\" is not a key of the game");
  }
  for (const platform::LogLine& line : log.Lines()) {
    std::string text = line.text;
    if (text.starts_with("save: ")) text.erase(0, 6);
    changes.push_back(std::move(text));
  }
  // A kept value the game cannot read as its kind reads as the default.
  for (std::string& problem : store->TakeProblems()) changes.push_back(std::move(problem));
  platform::StoreBatch kept;
  for (auto& [key, value] : store->Entries()) {
    if (KeyOfTheGame(key)) kept.emplace_back(std::move(key), value);
  }
  return kept;
}

}  // namespace

std::vector<std::string> ValuesOutOfRange(const platform::StoreBatch& entries,
                                          const platform::Localization& localization,
                                          const MainSceneValues& values) {
  std::vector<std::string> found;
  Kept(entries, localization, values, found);
  for (std::string& line : found) line = line.substr(0, line.find("; using"));
  return found;
}

platform::StoreBatch AsTheGameKeepsThem(const platform::StoreBatch& entries,
                                        const platform::Localization& localization,
                                        const MainSceneValues& values,
                                        std::vector<std::string>& changes) {
  return Kept(entries, localization, values, changes);
}

}  // namespace scenes
