// ALSA prints every step of a failed device search to stderr, eight lines on a
// machine without a sound card. While an AlsaMessagesHushed lives, they go
// nowhere; the game says in one line of its own that it plays silent.
#pragma once

namespace platform::sdl {

class AlsaMessagesHushed {
 public:
  AlsaMessagesHushed();
  ~AlsaMessagesHushed();
  AlsaMessagesHushed(const AlsaMessagesHushed&) = delete;
  AlsaMessagesHushed& operator=(const AlsaMessagesHushed&) = delete;

 private:
  void* library = nullptr;
};

}  // namespace platform::sdl
