// A sound clip as the game holds it: a name that the audio device turns into
// sound; a SoundBank supplies its samples.
#pragma once

#include <string>

namespace platform {

struct AudioClip {
  std::string name;

  // An empty clip plays nothing.
  bool Empty() const { return name.empty(); }
  friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace platform
