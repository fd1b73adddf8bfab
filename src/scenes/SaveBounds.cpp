#include "scenes/SaveBounds.h"

#include <algorithm>
#include <memory>

#include "Scripts/Others/BatasSimpanan.h"
#include "platform/save/Store.h"
#include "scenes/MainSceneValues.h"

namespace scenes {

namespace {

BatasSimpanan::LevelTertinggi HighestLevels(const MainSceneValues& values) {
  BatasSimpanan::LevelTertinggi tertinggi;
  std::copy_n(values.ingredientLevelMax.begin(),
              std::min(values.ingredientLevelMax.size(), tertinggi.bahan.size()),
              tertinggi.bahan.begin());
  std::copy_n(values.equipmentLevelMax.begin(),
              std::min(values.equipmentLevelMax.size(), tertinggi.peralatan.size()),
              tertinggi.peralatan.begin());
  tertinggi.gerobak = values.cartLevelMax;
  tertinggi.sabar = values.patience.maxLevel;
  tertinggi.spawn = values.spawnSpeed.maxLevel;
  return tertinggi;
}

}  // namespace

void BringSaveIntoRange(platform::Engine& engine, const MainSceneValues& values) {
  BatasSimpanan::Rapikan(engine.GetStore(), engine.GetLocalization(), engine.GetLog(),
                         HighestLevels(values));
}

std::vector<std::string> ValuesOutOfRange(const platform::StoreBatch& entries,
                                          const platform::Localization& localization,
                                          const MainSceneValues& values) {
  std::unique_ptr<platform::Store> store = platform::Store::InMemory();
  for (const auto& [key, value] : entries) {
    if (value.kind == platform::StoreValue::Kind::Int) {
      store->SetInt(key, value.intValue);
    } else {
      store->SetFloat(key, value.floatValue);
    }
  }
  platform::Log log;
  log.SetEcho(false);
  BatasSimpanan::Rapikan(*store, localization, log, HighestLevels(values));
  std::vector<std::string> found;
  for (const platform::LogLine& line : log.Lines()) {
    std::string text = line.text;
    // The check's own lines read "save: "Uang" held -5, out of range; using 0".
    if (text.starts_with("save: ")) text.erase(0, 6);
    found.push_back(text.substr(0, text.find("; using")));
  }
  return found;
}

}  // namespace scenes
