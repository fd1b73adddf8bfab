// The engine: one clock, the services, the current scene and the frame.
//
// One frame (RunFrame), in this order:
//   1 time: dt = min(real step, 0.1 s) x timeScale; game time advances by dt
//   2 input for this frame (keys and pad buttons move the focus, and a focus
//     press becomes a press at the control's centre), then the main-thread
//     queue: calls that services working on other threads (advertising) posted
//     for components
//   3 trigger contact starts
//   4 pointer: the UI first (topmost element that takes input), else a tap on
//     the topmost tap area
//   5 per-frame calls, in creation order; objects made in this frame wait for the next
//   6 routines whose wait is over, then delayed and repeating calls that are due
//   7 removals that are due; a scene switch asked for in this frame
//   8 draw (the window backend, after RunFrame returns)
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Camera.h"
#include "platform/core/Focus.h"
#include "platform/core/FrameRate.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneBuilder.h"
#include "platform/core/SceneLoad.h"
#include "platform/data/Localization.h"
#include "platform/save/Store.h"

namespace platform {

class AdService;
class SaveFiles;

struct Services {
  Store* store = nullptr;
  Localization* localization = nullptr;
  Random* random = nullptr;
  Log* log = nullptr;
  Audio* audio = nullptr;
  AdService* ads = nullptr;
  SaveFiles* saveFiles = nullptr;
};

// The smallest things a layout draws, in its reference pixels (0: none).
struct ReadableLayout {
  float smallestText = 0.0f;     // the drawn size of its smallest text
  float smallestControl = 0.0f;  // the shorter side of its smallest control
  float narrowestGap = 0.0f;     // between two neighbouring controls
};

// Screen settings the game asks for; the window backend honours them.
struct ScreenSettings {
  int targetFrameRate = kFramesPerSecond;
  bool neverSleep = false;
};

class Engine {
 public:
  static constexpr double kMaxFrameStep = 0.1;

  Engine(Services services, std::vector<std::unique_ptr<SceneBuilder>> sceneList);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Builds and starts a scene at once (the first scene, or a test's scene).
  void Boot(int sceneIndex = 0);
  // Starts a scene built by `build` (tests build small scenes this way).
  void BootWith(const std::function<void(Scene&)>& build);

  // One frame of `realStep` seconds of real time, steps 1 to 7.
  void RunFrame(double realStep, const Input& frameInput);

  // The clock, read once per frame by everyone.
  double Time() const { return time; }
  float DeltaTime() const { return deltaTime; }
  // Where the step is kept, for components that read it every frame.
  const float& DeltaTimeSource() const { return deltaTime; }
  // The frame's real step (clamped like dt) before the time scale: for what must
  // move while game time stands still.
  float UnscaledDeltaTime() const { return unscaledDeltaTime; }
  std::int64_t Frame() const { return frame; }
  // Real time summed from the frames' clamped steps, whatever the time scale:
  // the clock of the main-thread queue and of what a player watches in real
  // time (a full-screen advertisement). Headless it advances 1/60 s a frame.
  double UnscaledTime() const { return unscaledTime; }
  float timeScale = 1.0f;

  // Scenes. An immediate load takes effect after the frame; a background load
  // prepares off the main thread and switches once activation is allowed.
  void LoadScene(int index);
  std::shared_ptr<SceneLoad> LoadSceneAsync(int index);
  Scene& CurrentScene() { return *scene; }
  int SceneCount() const { return static_cast<int>(sceneList.size()); }
  // Headless runs wait for a background load when activation is allowed, so
  // that a run repeats exactly.
  // The main-thread queue answers at its due times in such runs too.
  void SetDeterministicLoads(bool deterministic) { deterministicLoads = deterministic; }
  bool DeterministicLoads() const { return deterministicLoads; }

  // Quitting: the game's own quit, the window's close, signals and the runner
  // all end here. The quit calls, the hidden calls, then the store's final commit.
  void Quit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }
  void Shutdown();
  bool IsShutDown() const { return shutDown; }
  // The application went to the background: everything written is committed.
  void EnterBackground();

  const Input& GetInput() const { return input; }
  ScreenSettings screen;
  // How the game names the controls that keys and pads reach directly.
  FocusNames focusNames;
  // The device of the latest input; the focus ring and the pad's button
  // pictures show only after keys or a pad.
  InputDevice LastDevice() const { return lastDevice; }
  bool PadShapes() const { return padShapes; }
  bool FocusShown() const {
    return lastDevice == InputDevice::Keyboard || lastDevice == InputDevice::Pad;
  }

  // What a player reads and taps, in the screen's own pixels (CSS pixels in a
  // page, the window's pixels): text at least this high, controls at least
  // this wide and high, and this far apart.
  static constexpr float kReadableText = 12.0f;
  static constexpr float kTappable = 44.0f;
  static constexpr float kTapGap = 8.0f;

  // The shape of the screen: the camera takes the width of a screen of this
  // size (the aspect held within 4:3 to 21:9) and the UI follows it at once.
  // `pointsPerUnit` is how many of the screen's own pixels one unit of the
  // size is (headless, the size is in them).
  void SetScreenSize(float width, float height, float pointsPerUnit = 1.0f);
  const Camera& GetCamera() const { return camera; }
  // How large the UI is drawn against its 1920 x 1080 layout: below 1 on a
  // screen narrower than 16:9, so the HUD's rows still fit between its edges;
  // above what that gives where the screen is so small that the layout's
  // smallest text or control would fall below the readable sizes (the compact
  // layout: panels taller than the screen then scroll).
  float UiScale() const;
  // The screen's own pixels per reference pixel; 0 before a size is known.
  float PointsPerReferencePixel() const { return pointsPerReference; }
  // The UI is never drawn so small that these fall below what an eye reads and
  // a finger taps on the screen (kReadableText and the rest).
  void SetReadableLayout(ReadableLayout layout);
  // The strips the device covers, in reference pixels.
  void SetSafeInsets(SafeInsets insets);
  SafeInsets GetSafeInsets() const { return safeInsets; }
  // Counts the changes of what places the UI on the screen (its size, the
  // readable sizes, the insets), so a placing kept from before one is redone.
  // Read by a scene built on the loader's thread too.
  std::uint64_t LayoutEpoch() const { return layoutEpoch.load(std::memory_order_relaxed); }

  Store& GetStore() const { return *services.store; }
  Localization& GetLocalization() const { return *services.localization; }
  Random& GetRandom() const { return *services.random; }
  Log& GetLog() const { return *services.log; }
  Audio& GetAudio() const { return *services.audio; }
  // The advertising service; null when the engine runs without one.
  AdService* GetAds() const { return services.ads; }
  // Export and import of the save from inside the game; null where the command line does it.
  SaveFiles* GetSaveFiles() const { return services.saveFiles; }
  // Shared so that a service's thread can post after the engine is gone.
  const std::shared_ptr<MainThreadQueue>& GetMainThreadQueue() const { return mainThreadQueue; }
  ObjectRegistry& Registry() { return registry; }

 private:
  void SwitchScenes();
  void ActivateScene(int index, const std::function<void(Scene&)>& build);
  void JoinLoader();
  void ForwardStoreProblems();

  Services services;
  std::vector<std::unique_ptr<SceneBuilder>> sceneList;
  ObjectRegistry registry;
  std::shared_ptr<MainThreadQueue> mainThreadQueue = std::make_shared<MainThreadQueue>();
  std::unique_ptr<Scene> scene;
  Input input;
  InputDevice lastDevice = InputDevice::None;
  bool padShapes = false;
  Camera camera;
  float uiScale = 1.0f;
  float pointsPerReference = 0.0f;
  ReadableLayout readable;
  SafeInsets safeInsets;
  std::atomic<std::uint64_t> layoutEpoch{1};
  double time = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  double unscaledTime = 0.0;
  std::int64_t frame = 0;
  int pendingScene = -1;
  std::shared_ptr<SceneLoad> pendingLoad;
  std::thread loader;
  bool deterministicLoads = false;
  bool quitRequested = false;
  bool shutDown = false;
};

}  // namespace platform
