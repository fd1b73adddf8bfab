// The sound device of the window build, on SDL's own audio: it plays the clips
// of the sound bank it is handed. The device's thread mixes the streamed clip
// (the tune) with the effects, each on a free channel so they overlap, and the
// mixer's decibels become the gain of each. A machine without a sound
// device is not an error: the game runs silent and says so once in the log.
#pragma once

#include <SDL_audio.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/EffectChannels.h"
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
  // The gain the effects play at, 0 to 1.
  float EffectVolume() const;

 private:
  // Keeps the device's thread out of what it mixes while it lives.
  class Locked {
   public:
    explicit Locked(SDL_AudioDeviceID device) : device(device) { SDL_LockAudioDevice(device); }
    ~Locked() { SDL_UnlockAudioDevice(device); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

   private:
    SDL_AudioDeviceID device;
  };

  bool Open();
  // The effect's mono samples, rendered on its first use; null for a name the
  // bank holds no effect of.
  const std::vector<float>* FindEffect(const std::string& name);
  void ApplyGain(MixerGroup group, float gain);
  // Runs on SDL's audio thread, which the main thread locks out while it
  // changes the tune or the effects.
  static void Mix(void* self, Uint8* stream, int bytes);
  void MixFrames(std::int16_t* out, int frames);
  void AddMusic(int frames);
  void WarnUnknown(const std::string& name);

  Log& log;
  const SoundBank& sounds;
  bool open = false;
  bool startedAudio = false;
  SDL_AudioDeviceID device = 0;
  int rate = kSampleRate;
  std::set<std::string, std::less<>> effectNames;
  // A clip's samples stay where they are while the map grows: channels point at them.
  std::map<std::string, std::vector<float>, std::less<>> effects;
  std::set<std::string, std::less<>> warned;

  // Used by the audio thread, changed under Locked.
  EffectChannels effectChannels{kEffectChannels};
  std::unique_ptr<SoundStream> tune;
  std::vector<float> loopClip;  // music made of an effect clip
  std::size_t loopPosition = 0;
  bool loopRepeats = false;
  std::vector<float> mono;
  std::vector<float> stereo;
  std::atomic<float> musicGain{1.0f};
};

}  // namespace platform::sdl
