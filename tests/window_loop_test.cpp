// The window's frame loop in this process, on SDL's dummy video driver (no
// display needed): the window's quit path is the game's own, and the screen
// stays awake while the game asks for it.
#ifdef NOODLECART_HAS_WINDOW

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/sdl/SdlBackend.h"
#include "support/TestWorld.h"

namespace {

struct Seen {
  bool screenSaverOnWhilePlaying = true;
  bool quitCalled = false;
  bool hiddenAfterQuit = false;
  std::int64_t lastFrame = 0;
};

// Keeps the screen awake, and closes the window as a player would in frame 3.
class ClosesTheWindow : public platform::Component {
 public:
  explicit ClosesTheWindow(Seen& seen) : seen(seen) {}
  void OnCreate() override { GetEngine().screen.neverSleep = true; }
  void Update() override {
    seen.lastFrame = GetEngine().Frame();
    if (seen.lastFrame != 3) return;
    seen.screenSaverOnWhilePlaying = SDL_IsScreenSaverEnabled();
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
  }
  void OnQuit() override { seen.quitCalled = true; }
  void OnHide() override { seen.hiddenAfterQuit = seen.quitCalled; }

 private:
  Seen& seen;
};

TEST(WindowLoop, ClosingTheWindowQuitsThroughTheGamesOwnPath) {
  Seen seen;
  testing_support::TestWorld world;
  world.Start([&seen](platform::Scene& scene) {
    scene.CreateObject("closer").AddComponent<ClosesTheWindow>(seen);
  });
  // Cleared again by SDL_Quit at the end of the run.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  int status = platform::sdl::Run(world.GetEngine(), nullptr, {});
  EXPECT_EQ(status, 0);
  EXPECT_EQ(seen.lastFrame, 3) << "no frame runs after the window closed";
  EXPECT_FALSE(seen.screenSaverOnWhilePlaying);
  EXPECT_TRUE(seen.quitCalled);
  EXPECT_TRUE(seen.hiddenAfterQuit);
  EXPECT_TRUE(world.GetEngine().IsShutDown());
}

}  // namespace

#endif  // NOODLECART_HAS_WINDOW
