// The sound device of the window build, on SDL_mixer: it plays the clips of the
// sound bank it is handed. A streamed clip (the tune) goes through the music
// hook, effects play on free mixer channels so they overlap,
// and the mixer's decibels become the gain of each. A machine without a sound
// device is not an error: the game runs silent and says so once in the log.
#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Log.h"

namespace platform::sdl {

class SdlAudio final : public Audio {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kEffectChannels = 16;

  // Opens the default sound device (SDL_AUDIODRIVER chooses another); each
  // effect clip of `sounds` is rendered when it first plays, so opening costs
  // no synthesis. `sounds` must outlive it.
  SdlAudio(Log& log, const SoundBank& sounds);
  ~SdlAudio() override;

  void PlayMusic(const AudioClip& clip, bool loop) override;
  void StopMusic() override;
  using Audio::PlayEffect;
  void PlayEffect(const AudioClip& clip, float pan) override;

  // False when there was no device: everything plays silent.
  bool IsOpen() const { return open; }
  // Effects sounding now, each on its own channel.
  int EffectsSounding() const;

 private:
  struct Effect {
    std::vector<std::int16_t> samples;  // interleaved, in the device's layout
    Mix_Chunk* chunk = nullptr;
  };

  bool Open();
  // The effect ready to play, rendered on its first use; null for a name the
  // bank holds no effect of.
  const Effect* FindEffect(const std::string& name);
  void ApplyGain(MixerGroup group, float gain);
  // Runs on SDL's audio thread; Mix_HookMusic keeps it from running while the
  // main thread swaps the tune.
  static void MixMusic(void* self, Uint8* stream, int bytes);
  void FillMusic(std::int16_t* out, int frames);
  void WarnUnknown(const std::string& name);

  Log& log;
  const SoundBank& sounds;
  bool open = false;
  bool startedAudio = false;
  int rate = kSampleRate;
  int channels = 2;
  std::set<std::string, std::less<>> effectNames;
  std::map<std::string, Effect, std::less<>> effects;
  std::set<std::string, std::less<>> warned;

  // Owned by the audio thread while the hook is installed.
  std::unique_ptr<SoundStream> tune;
  std::vector<float> loopClip;  // music made of an effect clip
  std::size_t loopPosition = 0;
  bool loopRepeats = false;
  std::vector<float> mono;
  std::atomic<float> musicGain{1.0f};
};

}  // namespace platform::sdl
