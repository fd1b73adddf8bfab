// The page's frame loop: one game frame per animation frame of the browser,
// with the pointer, the back key, the page being hidden and shown, and the
// frame statistics printed to the console.
#pragma once

#include <SDL.h>

#include <deque>
#include <memory>
#include <string>

#include "platform/core/DrawResolution.h"
#include "platform/core/Input.h"
#include "platform/sdl/DeviceInput.h"
#include "platform/sdl/FrameStats.h"
#include "platform/sdl/PointerInput.h"

namespace platform {
class Engine;
}  // namespace platform

namespace platform::sdl {
class SceneRenderer;
class SdlLibraries;
class Window;
}  // namespace platform::sdl

namespace platform::web {

class PageLoop {
 public:
  PageLoop(Engine& engine, std::unique_ptr<sdl::SdlLibraries> libraries,
           std::unique_ptr<sdl::Window> window, std::unique_ptr<sdl::SceneRenderer> renderer);
  ~PageLoop();
  PageLoop(const PageLoop&) = delete;
  PageLoop& operator=(const PageLoop&) = delete;

  // Tells the page about the loop (its dump, its statistics, its visibility
  // calls) and runs it on the browser's animation frames. Never returns.
  void Start();

  // The page went out of sight (hidden tab, closed or left page) or came back.
  // Hidden, game time stands still and everything written is committed and
  // copied to the browser's storage, as when the desktop game goes to the
  // background.
  void SetHidden(bool hidden);
  // The runner's dump line of this moment.
  const std::string& Dump();
  // Prints the frame statistics gathered since the last print to the console
  // and starts afresh.
  void PrintStats();
  // The runner's `press NAME`: the element's press goes into the next frames.
  // Empty, or what the runner says when nothing so named is shown (kept
  // until the next press).
  const std::string& Press(const std::string& name);
  // The phone's back button (the page's history going back): the back key in
  // the next frame.
  void Back();
  // The browser's copy of the save failed (`full`: its storage is full); told as a failed
  // save is.
  void SaveNotCopied(const std::string& reason, bool full);

 private:
  static void FrameCallback(void* self);
  void Frame();
  void FollowShape(const sdl::PointerSpace& space);
  void FollowLowestDrawScale();
  void PollEvents(const sdl::PointerSpace& space);
  bool KeepRunning() const;
  void RunFrame(double frameStart);
  Input TakeInput();
  void NoteInterval(double frameStart);
  // Tells the page the share of its full backing store to draw at.
  void ApplyDrawScale();
  void NoteFirstFrames();
  void Finish();

  Engine& engine;
  std::unique_ptr<sdl::SdlLibraries> libraries;
  std::unique_ptr<sdl::Window> window;
  std::unique_ptr<sdl::SceneRenderer> renderer;
  sdl::PointerInput pointer;
  sdl::DeviceInput devices;
  sdl::FrameStats stats;
  DrawResolution resolution;
  int resolutionChangesPrinted = 0;
  int framesSinceLowest = 0;
  std::deque<Input> scripted;
  std::string dump;
  std::string pressFailure;
  double lastFrame = 0.0;
  double lastDrawn = -1.0;  // for the interval; none after a pause
  // The canvas size the view and the safe insets were last taken for.
  int shapeWidth = -1;
  int shapeHeight = -1;
  double statsSince = 0.0;
  double firstFrameSeconds = 0.0;  // after the page began loading
  bool hidden = false;
  bool finished = false;
  bool firstFrameNoted = false;
  bool mainSceneNoted = false;
};

}  // namespace platform::web
