// A small headless world for tests: an engine with an in-memory store, a
// scripted random source and recorded sound, running fixed 1/60 s frames.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ads/SimulatedAdService.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/Engine.h"

namespace testing_support {

class TestWorld {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  TestWorld();
  ~TestWorld();

  // Before Start: play on this store (a save on disk) and this random source instead of the
  // in-memory store and the scripted source.
  void UseStore(std::unique_ptr<platform::Store> other) { store = std::move(other); }
  void UseRandom(platform::Random& other) { randomSource = &other; }
  // ... and offer the save's export and import from inside the game, as the browser does.
  void UseSaveFiles(platform::SaveFiles& files) { saveFiles = &files; }

  // Builds and starts a scene made by `build`.
  void Start(const std::function<void(platform::Scene&)>& build);
  // Starts scene `index` of the given list.
  void StartList(std::vector<std::unique_ptr<platform::SceneBuilder>> scenes, int index = 0);

  void Frames(int count);
  // Runs frames until `condition` holds; false when `limit` frames pass first.
  bool FramesUntil(const std::function<bool()>& condition, int limit);
  // A press at a screen point in the next frame and its release in the one after.
  void Tap(platform::Vec2 screenPoint);
  void TapWorld(platform::Vec2 worldPoint);
  void Back();
  // One frame with this input (a key's or a pad button's meaning, say).
  void Frame(const platform::Input& input);

  platform::Engine& GetEngine() { return *engine; }
  platform::Scene& GetScene() { return engine->CurrentScene(); }
  platform::Store& GetStore() { return *store; }
  platform::ScriptedRandom& GetRandom() { return random; }
  platform::RecordingAudio& GetAudio() { return audio; }
  platform::Log& GetLog() { return log; }
  platform::Localization& GetLocalization() { return localization; }
  // Online, with the default delays, until a test says otherwise.
  platform::SimulatedAdService& GetAds() { return ads; }

  // Called after every frame, however it was run (Frames, Tap, a fixture's press).
  std::function<void()> afterFrame;

 private:
  std::unique_ptr<platform::Store> store;
  platform::ScriptedRandom random;
  platform::Random* randomSource = &random;
  platform::RecordingAudio audio;
  platform::Log log;
  platform::Localization localization;
  platform::SimulatedAdService ads;
  platform::SaveFiles* saveFiles = nullptr;
  std::unique_ptr<platform::Engine> engine;
};

}  // namespace testing_support
