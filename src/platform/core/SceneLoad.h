// A background load of a scene. The game allows activation when it is ready to
// switch; the switch happens at the end of a frame once preparing is done.
#pragma once

#include <atomic>

namespace platform {

class SceneLoad {
 public:
  // Preparing is done; 0.9 until activation, 1 after it.
  float Progress() const { return done ? 1.0f : (prepared ? 0.9f : 0.0f); }
  bool IsDone() const { return done; }
  bool allowActivation = false;

 private:
  friend class Engine;
  std::atomic<bool> prepared{false};
  bool done = false;
  int index = 0;
};

}  // namespace platform
