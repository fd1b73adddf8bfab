/*
 * Runs the frame in a fixed order, from the clocks through focus, contacts, pointer and
 * components, and switches scenes only near its end. Load requests wait in pendingScene or
 * pendingLoad until then, while a loader thread may prepare a builder; it is joined before another
 * starts. Changes of screen shape, readable sizes or insets raise the layout epoch.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Threads.h"

namespace platform {

Engine::Engine(Services services, std::vector<std::unique_ptr<SceneBuilder>> sceneList)
    : services(services), sceneList(std::move(sceneList)) {}

// The loader uses a builder the engine owns, and a std::thread destroyed unjoined ends the
// program. The scene was given this engine, so it goes while the members are alive.
Engine::~Engine() {
  JoinLoader();
  scene.reset();
}

void Engine::Boot(int sceneIndex) {
  SceneBuilder& builder = *sceneList.at(static_cast<std::size_t>(sceneIndex));
  builder.PrepareOnce();
  ActivateScene(sceneIndex, [&builder](Scene& target) { builder.Build(target); });
}

void Engine::BootWith(const std::function<void(Scene&)>& build) {
  ActivateScene(0, build);
}

void Engine::ActivateScene(int index, const std::function<void(Scene&)>& build) {
  if (scene) scene->Teardown();
  scene.reset();
  // `scene` is set before `build` runs, so CurrentScene already names the new one; the old one is
  // gone by now.
  scene = std::make_unique<Scene>(*this, index);
  build(*scene);
  scene->Start();
}

void Engine::RunFrame(double realStep, const Input& frameInput) {
  if (shutDown || !scene) return;
  // A stall of 0.5 s counts as 0.1 s; at a timeScale of 0.5 game time then moves 0.05 s and
  // unscaled time 0.1 s.
  double clamped = std::min(std::max(realStep, 0.0), kMaxFrameStep);
  double step = clamped * timeScale;
  unscaledDeltaTime = static_cast<float>(clamped);
  unscaledTime += clamped;
  ++frame;
  time += step;
  deltaTime = static_cast<float>(step);
  input = frameInput;
  if (input.device != InputDevice::None) {
    lastDevice = input.device;
    if (input.device == InputDevice::Pad) padShapes = input.padShapes;
  }
  // Works on the engine's copy of the input, so a focus press written here reaches RoutePointer
  // below; FocusShown reads lastDevice, which must be current first.
  scene->GetFocus().Step(*scene, focusNames, input, FocusShown());
  // Waits and calls begun by contacts, taps and per-frame calls count from now.
  scene->GetScheduler().SetClock(time, frame);
  mainThreadQueue->Drain(unscaledTime, deterministicLoads);
  scene->DeliverContacts();
  scene->RoutePointer(input);
  scene->UpdateComponents();
  scene->RunScheduled();
  scene->FlushRemovals();
  SwitchScenes();
  ForwardStoreProblems();
}

void Engine::LoadScene(int index) {
  pendingScene = index;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(int index) {
  JoinLoader();
  auto load = std::make_shared<SceneLoad>();
  load->index = index;
  pendingLoad = load;
  SceneBuilder* builder = sceneList.at(static_cast<std::size_t>(index)).get();
  if (!kThreadsAvailable) {
    builder->Prepare();
    load->prepared = true;
    return load;
  }
  loader = std::thread([builder, load] {
    builder->PrepareOnce();
    load->prepared = true;
  });
  return load;
}

void Engine::JoinLoader() {
  if (loader.joinable()) loader.join();
}

void Engine::SwitchScenes() {
  if (pendingScene >= 0) {
    int index = pendingScene;
    // Cleared before Boot, so a LoadScene called while the new scene builds or starts is kept for
    // the next frame.
    pendingScene = -1;
    JoinLoader();
    pendingLoad.reset();
    Boot(index);
    return;
  }
  if (!pendingLoad || !pendingLoad->allowActivation) return;
  if (deterministicLoads) JoinLoader();
  if (!pendingLoad->prepared) return;
  JoinLoader();
  // Moved out first, so a LoadSceneAsync called during activation sets a new pendingLoad that is
  // not lost.
  std::shared_ptr<SceneLoad> load = std::move(pendingLoad);
  SceneBuilder& builder = *sceneList.at(static_cast<std::size_t>(load->index));
  ActivateScene(load->index, [&builder](Scene& target) { builder.Build(target); });
  load->done = true;
}

void Engine::Shutdown() {
  if (shutDown) return;
  // Set first, so a Shutdown called again from a quit or teardown call returns at once; the flush
  // follows both to commit what they wrote.
  shutDown = true;
  JoinLoader();
  if (scene) {
    scene->Quit();
    scene->Teardown();
  }
  if (services.store) services.store->Flush();
  ForwardStoreProblems();
}

// The window and the page pass the screen's shape every frame: only a change
// moves the UI, so only a change counts.
void Engine::SetScreenSize(float width, float height, float pointsPerUnit) {
  const float cameraWidth = Camera::WidthFor(width, height);
  // A screen narrower than 4:3 shows the canvas at its width, with bars above and below.
  const float points =
      width > 0.0f && height > 0.0f
          ? std::min(height / Camera::kReferenceHeight, width / cameraWidth) * pointsPerUnit
          : 0.0f;
  if (cameraWidth == camera.width && points == pointsPerReference) return;
  camera.width = cameraWidth;
  uiScale = std::min(1.0f, camera.width / Camera::kReferenceWidth);
  pointsPerReference = points;
  ++layoutEpoch;
}

void Engine::SetReadableLayout(ReadableLayout layout) {
  if (layout.smallestText == readable.smallestText &&
      layout.smallestControl == readable.smallestControl &&
      layout.narrowestGap == readable.narrowestGap) {
    return;
  }
  readable = layout;
  ++layoutEpoch;
}

void Engine::SetSafeInsets(SafeInsets insets) {
  if (insets.left == safeInsets.left && insets.right == safeInsets.right) return;
  safeInsets = insets;
  ++layoutEpoch;
}

namespace {

// The scale at which `size` reference pixels are `needed` of the screen's pixels.
float ScaleFor(float needed, float size, float pointsPerReference) {
  // A size of 0 gives 0, which never wins the max in UiScale.
  return size > 0.0f ? needed / (size * pointsPerReference) : 0.0f;
}

}  // namespace

// At 0.5 screen pixels per reference pixel, a smallest text of 20 needs 12 / (20 x 0.5) = 1.2, so
// the scale is at least 1.2. Before a size is known the plain scale stands, as the division would
// be by zero.
float Engine::UiScale() const {
  if (pointsPerReference <= 0.0f) return uiScale;
  const ReadableLayout& layout = readable;
  return std::max({uiScale, ScaleFor(kReadableText, layout.smallestText, pointsPerReference),
                   ScaleFor(kTappable, layout.smallestControl, pointsPerReference),
                   ScaleFor(kTapGap, layout.narrowestGap, pointsPerReference)});
}

void Engine::EnterBackground() {
  if (services.store) services.store->Flush();
  ForwardStoreProblems();
}

void Engine::ForwardStoreProblems() {
  if (!services.store || !services.log) return;
  for (const std::string& problem : services.store->TakeProblems()) services.log->Error(problem);
}

}  // namespace platform
