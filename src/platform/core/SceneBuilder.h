// How a scene is made: Prepare reads data and decodes what is heavy (it may run
// off the main thread during a background load); Build creates the objects and
// wires their references on the main thread.
#pragma once

namespace platform {

class Scene;

class SceneBuilder {
 public:
  virtual ~SceneBuilder() = default;
  virtual void Prepare() {}
  virtual void Build(Scene& scene) = 0;
};

}  // namespace platform
