/*
 * Runs the engine on in-memory and recorded services that the world itself owns. Both starts hand
 * over the current store, random source and save files, so replacements must be set earlier. Every
 * helper advances the engine through Frame(input), which is why afterFrame sees each frame.
 */
#include "support/TestWorld.h"

#include "platform/core/Camera.h"

namespace testing_support {

TestWorld::TestWorld() : store(platform::Store::InMemory()) {
  log.SetEcho(false);
}

TestWorld::~TestWorld() {
  // A world that was never started has no engine to stop.
  if (engine) engine->Shutdown();
}

void TestWorld::Start(const std::function<void(platform::Scene&)>& build) {
  engine = std::make_unique<platform::Engine>(
      platform::Services{store.get(), &localization, randomSource, &log, &audio, &ads, saveFiles},
      std::vector<std::unique_ptr<platform::SceneBuilder>>{});
  engine->SetDeterministicLoads(true);
  engine->BootWith(build);
}

void TestWorld::StartList(std::vector<std::unique_ptr<platform::SceneBuilder>> scenes, int index) {
  engine = std::make_unique<platform::Engine>(
      platform::Services{store.get(), &localization, randomSource, &log, &audio, &ads, saveFiles},
      std::move(scenes));
  engine->SetDeterministicLoads(true);
  engine->Boot(index);
}

void TestWorld::Frame(const platform::Input& input) {
  engine->RunFrame(kFrame, input);
  if (afterFrame) afterFrame();
}

void TestWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame({});
}

bool TestWorld::FramesUntil(const std::function<bool()>& condition, int limit) {
  for (int i = 0; i < limit; ++i) {
    // Checked before each frame, so a condition that already holds costs none; the last check
    // covers the final frame, and a limit of 0 still tests once.
    if (condition()) return true;
    Frame({});
  }
  return condition();
}

void TestWorld::Tap(platform::Vec2 screenPoint) {
  platform::Input down;
  down.pointerDown = true;
  down.pointerHeld = true;
  down.pointerPosition = screenPoint;
  Frame(down);
  platform::Input up;
  up.pointerUp = true;
  up.pointerPosition = screenPoint;
  Frame(up);
}

void TestWorld::TapWorld(platform::Vec2 worldPoint) {
  Tap(engine->GetCamera().WorldToScreen(worldPoint));
}

void TestWorld::Back() {
  platform::Input back;
  back.backDown = true;
  Frame(back);
}

}  // namespace testing_support
