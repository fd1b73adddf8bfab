// Sound as the game sees it: a music source, one-shot effects that overlap, and
// a mixer with named volume parameters in decibels. Backends give it a device.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void PlayMusic(std::string_view clip, bool loop) = 0;
  virtual void StopMusic() = 0;
  // Starts the clip on top of whatever else plays.
  virtual void PlayEffect(std::string_view clip) = 0;
  // The mixer's exposed parameters ("music", "sound"), in decibels.
  virtual void SetMixerDecibels(std::string_view parameter, float decibels) = 0;
  virtual float MixerDecibels(std::string_view parameter) const = 0;
};

// Plays nothing and remembers what was asked, with the gain of the moment.
class RecordingAudio final : public Audio {
 public:
  struct Played {
    std::string clip;
    bool music;
    float decibels;
  };

  void PlayMusic(std::string_view clip, bool) override {
    played.push_back({std::string(clip), true, MixerDecibels("music")});
  }
  void StopMusic() override {}
  void PlayEffect(std::string_view clip) override {
    played.push_back({std::string(clip), false, MixerDecibels("sound")});
  }
  void SetMixerDecibels(std::string_view parameter, float decibels) override {
    mixer[std::string(parameter)] = decibels;
  }
  float MixerDecibels(std::string_view parameter) const override {
    auto found = mixer.find(std::string(parameter));
    return found == mixer.end() ? 0.0f : found->second;
  }

  std::vector<Played> played;
  std::map<std::string, float> mixer;
};

}  // namespace platform
