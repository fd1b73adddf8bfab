// How a scene is made: Prepare reads data and decodes what is heavy (it may run
// off the main thread during a background load); Build creates the objects and
// wires their references on the main thread. The data does not change while the
// game runs, so the start and the loader thread prepare a scene only the first
// time (PrepareOnce); a background load without threads (the browser build)
// prepares it again on the main thread at every load.
#pragma once

namespace platform {

class Scene;

class SceneBuilder {
 public:
  virtual ~SceneBuilder() = default;
  virtual void Prepare() {}
  virtual void Build(Scene& scene) = 0;

  // Prepare, the first time only. Not for two threads at once: the engine
  // calls it from one place at a time (start, then the loader thread).
  void PrepareOnce() {
    if (prepared) return;
    Prepare();
    prepared = true;
  }

 private:
  bool prepared = false;
};

}  // namespace platform
