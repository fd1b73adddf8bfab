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

std::vector<std::string> ValuesOutOfRange(const platform::StoreBatch& entries,
                                          const platform::Localization& localization,
                                          const MainSceneValues& values) {
  // Held as loaded, so a value of the other kind reads as the game would read it from the save.
  std::unique_ptr<platform::Store> store = platform::Store::InMemory(entries);
  platform::Log log;
  log.SetEcho(false);
  BatasSimpanan::Rapikan(*store, localization, log, SaveLimits(values));
  std::vector<std::string> found;
  // Only the game's own keys reach a save: a key of nobody would be kept for ever.
  for (const auto& [key, value] : entries) {
    if (!keys::Find(key) && !keys::IsOldLevelKey(key)) {
      found.push_back("\"" + key + "\" is not a key of the game");
    }
  }
  for (const platform::LogLine& line : log.Lines()) {
    std::string text = line.text;
    // The check's own lines read "save: "Uang" held -5, out of range; using 0".
    if (text.starts_with("save: ")) text.erase(0, 6);
    found.push_back(text.substr(0, text.find("; using")));
  }
  // A kept value the game cannot read as its kind ("Uang" as 5.5) reads as the default.
  for (std::string& problem : store->TakeProblems()) {
    found.push_back(problem.substr(0, problem.find("; using")));
  }
  return found;
}

}  // namespace scenes
