// The scene list: immediate loads and background loads with activation held back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/Engine.h"
#include "support/Recorder.h"
#include "support/TestWorld.h"

namespace {

using platform::Scene;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::TestWorld;

// A scene with one object that journals its life, and a count of how often it was prepared. The
// journal is held by reference and must outlive the scene.
class RecordedScene : public platform::SceneBuilder {
 public:
  RecordedScene(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
  void Prepare() override {
    preparedOnThread = std::this_thread::get_id();
    ++prepared;
  }
  void Build(Scene& scene) override {
    scene.CreateObject(name).AddComponent<Recorder>(journal, name).recordUpdates = false;
  }
  Journal& journal;
  std::string name;
  std::thread::id preparedOnThread;
  // Atomic because a background load raises it on the loader thread while the test reads it on its
  // own.
  std::atomic<int> prepared{0};
};

TEST(EngineScenes, AnImmediateLoadReplacesTheSceneAfterTheFrame) {
  Journal journal;
  std::vector<std::unique_ptr<platform::SceneBuilder>> list;
  list.push_back(std::make_unique<RecordedScene>(journal, "loading"));
  list.push_back(std::make_unique<RecordedScene>(journal, "main"));
  TestWorld world;
  world.StartList(std::move(list));
  world.GetEngine().timeScale = 0.5f;
  // This only asks for the change: the index is still 0 right after the call, and the swap comes
  // with the next frame. The old scene is hidden before the new one is created.
  world.GetEngine().LoadScene(1);
  EXPECT_EQ(world.GetScene().Index(), 0);
  world.Frames(1);
  EXPECT_EQ(world.GetScene().Index(), 1);
  EXPECT_THAT(journal, ElementsAre("loading create", "loading show", "loading hide", "main create",
                                   "main show"));
  // The time scale belongs to the engine, not the scene, so a load leaves it as it was.
  EXPECT_FLOAT_EQ(world.GetEngine().timeScale, 0.5f);
}

TEST(EngineScenes, ABackgroundLoadPreparesOffTheMainThreadAndWaitsForActivation) {
  Journal journal;
  std::vector<std::unique_ptr<platform::SceneBuilder>> list;
  list.push_back(std::make_unique<RecordedScene>(journal, "loading"));
  auto main = std::make_unique<RecordedScene>(journal, "main");
  // The list takes ownership of the builder, so a plain pointer is kept to read its counters
  // later.
  RecordedScene* mainScene = main.get();
  list.push_back(std::move(main));
  TestWorld world;
  world.StartList(std::move(list));
  std::shared_ptr<platform::SceneLoad> load = world.GetEngine().LoadSceneAsync(1);
  // The loader thread runs at its own pace; give it real time, frame by frame.
  ASSERT_TRUE(world.FramesUntil(
      [&] {
        // Frames in a test take almost no real time. Without the pause the loop could use up its
        // 10000 tries before the loader thread had done its work.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return load->Progress() >= 0.9f;
      },
      10000));
  // With activation not yet allowed, the load waits: ten more frames pass and the first scene is
  // still in place.
  world.Frames(10);
  EXPECT_EQ(world.GetScene().Index(), 0);
  EXPECT_FALSE(load->IsDone());
  EXPECT_NE(mainScene->preparedOnThread, std::this_thread::get_id());
  load->allowActivation = true;
  world.Frames(1);
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(world.GetScene().Index(), 1);
  EXPECT_EQ(mainScene->prepared, 1);
  EXPECT_THAT(journal, testing::Contains("main show"));
}

// The game reads every data file before it opens the save; loading a scene,
// in the background or at once, and again later, reads none of them again.
TEST(EngineScenes, EachSceneIsPreparedOncePerRun) {
  Journal journal;
  std::vector<std::unique_ptr<platform::SceneBuilder>> list;
  auto loading = std::make_unique<RecordedScene>(journal, "loading");
  auto main = std::make_unique<RecordedScene>(journal, "main");
  RecordedScene* loadingScene = loading.get();
  RecordedScene* mainScene = main.get();
  list.push_back(std::move(loading));
  list.push_back(std::move(main));
  // Preparing comes before the list is handed over, as the world owns the builders afterwards.
  // This brings each count to 1, where it has to stay through all the loads below.
  for (auto& builder : list) builder->PrepareOnce();
  TestWorld world;
  world.StartList(std::move(list));
  std::shared_ptr<platform::SceneLoad> load = world.GetEngine().LoadSceneAsync(1);
  // Activation is allowed before the first frame. With the preparing already done, a single frame
  // is enough to switch scenes.
  load->allowActivation = true;
  world.Frames(1);
  ASSERT_EQ(world.GetScene().Index(), 1);
  // Going back to scene 0 and on to scene 1 again builds both a second time; the unchanged counts
  // show that building does not prepare again.
  world.GetEngine().LoadScene(0);
  world.Frames(1);
  world.GetEngine().LoadScene(1);
  world.Frames(1);
  EXPECT_EQ(world.GetScene().Index(), 1);
  EXPECT_EQ(loadingScene->prepared, 1);
  EXPECT_EQ(mainScene->prepared, 1);
}

}  // namespace
