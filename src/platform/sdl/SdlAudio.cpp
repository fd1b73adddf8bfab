#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/AlsaMessages.h"

namespace platform::sdl {

namespace {

constexpr int kChunkFrames = 1024;

std::int16_t ToSample(float value) {
  return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

// The device cannot amplify: gains above 1 play as 1.
float DeviceGain(float gain) {
  return std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

SdlAudio::SdlAudio(Log& log, const SoundBank& sounds) : log(log), sounds(sounds) {
  mixer.SetGainListener([this](MixerGroup group, float gain) { ApplyGain(group, gain); });
  open = Open();
  if (!open) return;
  for (std::string& name : sounds.EffectNames()) effectNames.insert(std::move(name));
  ApplyGain(MixerGroup::Music, mixer.Gain(MixerGroup::Music));
  ApplyGain(MixerGroup::Sound, mixer.Gain(MixerGroup::Sound));
}

bool SdlAudio::Open() {
  AlsaMessagesHushed hushed;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.Info(std::string("Sound: no audio device (") + SDL_GetError() +
             "); the game plays silent.");
    return false;
  }
  startedAudio = true;
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
    log.Info(std::string("Sound: no audio device (") + Mix_GetError() +
             "); the game plays silent.");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedAudio = false;
    return false;
  }
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  Mix_AllocateChannels(kEffectChannels);
  mono.resize(static_cast<std::size_t>(4 * kChunkFrames));
  return true;
}

SdlAudio::~SdlAudio() {
  mixer.SetGainListener({});
  // The window may have shut SDL down already, and with it the device.
  if (open && SDL_WasInit(SDL_INIT_AUDIO)) {
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
  }
  for (auto& [name, effect] : effects) Mix_FreeChunk(effect.chunk);
  if (startedAudio && SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const SdlAudio::Effect* SdlAudio::FindEffect(const std::string& name) {
  auto found = effects.find(name);
  if (found != effects.end()) return &found->second;
  if (!effectNames.contains(name)) return nullptr;
  std::vector<float> samples = sounds.Render(name, rate);
  Effect effect;
  effect.samples.reserve(samples.size() * static_cast<std::size_t>(channels));
  for (float sample : samples)
    effect.samples.insert(effect.samples.end(), channels, ToSample(sample));
  effect.chunk =
      Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(effect.samples.data()),
                        static_cast<Uint32>(effect.samples.size() * sizeof(std::int16_t)));
  return &effects.emplace(name, std::move(effect)).first->second;
}

void SdlAudio::ApplyGain(MixerGroup group, float gain) {
  if (!open) return;
  float deviceGain = DeviceGain(gain);
  if (group == MixerGroup::Music) {
    // The tune streams through the music hook, which Mix_VolumeMusic does not
    // reach, so the hook applies the gain itself.
    musicGain.store(deviceGain);
  } else {
    Mix_Volume(-1, static_cast<int>(std::lround(deviceGain * MIX_MAX_VOLUME)));
  }
}

void SdlAudio::PlayMusic(const AudioClip& clip, bool loop) {
  if (!open || clip.Empty()) return;
  std::unique_ptr<SoundStream> nextTune = sounds.Stream(clip.name, rate, loop);
  std::vector<float> nextLoop;
  if (!nextTune) {
    // Any effect can be music too, played round and round.
    nextLoop = sounds.Render(clip.name, rate);
    if (nextLoop.empty()) {
      WarnUnknown(clip.name);
      return;
    }
  }
  Mix_HookMusic(nullptr, nullptr);
  tune = std::move(nextTune);
  loopClip = std::move(nextLoop);
  loopPosition = 0;
  loopRepeats = loop;
  Mix_HookMusic(&SdlAudio::MixMusic, this);
}

void SdlAudio::StopMusic() {
  if (!open) return;
  Mix_HookMusic(nullptr, nullptr);
  tune.reset();
  loopClip.clear();
}

void SdlAudio::PlayEffect(const AudioClip& clip, float pan) {
  if (!open || clip.Empty()) return;
  const Effect* effect = FindEffect(clip.name);
  if (!effect) {
    WarnUnknown(clip.name);
    return;
  }
  // -1: the first free channel. With every channel busy the effect is dropped.
  // Locked so the first buffer of the effect already plays at its position; the
  // lock is SDL's recursive one, which the two calls take as well.
  SDL_LockAudio();
  int channel = Mix_PlayChannel(-1, effect->chunk, 0);
  if (channel >= 0) {
    // Set on every start: the channel keeps the position of the effect before.
    AudioMixer::StereoGains gains = AudioMixer::PanGains(pan);
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(gains.left * 255.0f)),
                   static_cast<Uint8>(std::lround(gains.right * 255.0f)));
  }
  SDL_UnlockAudio();
}

int SdlAudio::EffectsSounding() const {
  return open ? Mix_Playing(-1) : 0;
}

void SdlAudio::WarnUnknown(const std::string& name) {
  if (warned.insert(name).second) log.Error("Sound: no clip named '" + name + "'");
}

void SdlAudio::MixMusic(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  int frames = bytes / static_cast<int>(sizeof(std::int16_t)) / audio.channels;
  audio.FillMusic(reinterpret_cast<std::int16_t*>(stream), frames);
}

void SdlAudio::FillMusic(std::int16_t* out, int frames) {
  if (mono.size() < static_cast<std::size_t>(frames)) mono.resize(static_cast<std::size_t>(frames));
  std::fill(mono.begin(), mono.begin() + frames, 0.0f);
  if (tune) {
    tune->Render(mono.data(), frames);
  } else {
    for (int i = 0; i < frames && loopPosition < loopClip.size(); ++i) {
      mono[static_cast<std::size_t>(i)] = loopClip[loopPosition++];
      if (loopRepeats && loopPosition == loopClip.size()) loopPosition = 0;
    }
  }
  float gain = musicGain.load();
  for (int i = 0; i < frames; ++i) {
    std::int16_t sample = ToSample(mono[static_cast<std::size_t>(i)] * gain);
    std::fill(out + i * channels, out + (i + 1) * channels, sample);
  }
}

}  // namespace platform::sdl
