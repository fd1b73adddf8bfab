/*
 * Plays music and effects through an SDL callback device that pulls 16-bit stereo. The calling
 * thread looks up and renders clips before it takes the device lock, then swaps the tune or starts
 * an effect under it, so synthesis does not hold up the sound. On SDL's audio thread, Mix fills a
 * float stereo buffer with the music, lets the effect channels mix into it and converts the sum to
 * samples. The music gain crosses between the threads as an atomic instead. When Open fails, the
 * playing calls return early.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/AlsaMessages.h"

namespace platform::sdl {

namespace {

constexpr int kChunkFrames = 1024;
constexpr int kStereo = 2;

// Clamping comes before scaling, so a loud sum of overlapping sounds flattens at full scale
// instead of wrapping round: 1.5 gives 32767, 0.5 gives 16384.
std::int16_t ToSample(float value) {
  return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

// The device cannot amplify: gains above 1 play as 1.
float DeviceGain(float gain) {
  // NaN would pass through clamp, so a gain that is not finite, even plus infinity, plays as
  // silence.
  return std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

SdlAudio::SdlAudio(Log& log, const SoundBank& sounds) : log(log), sounds(sounds) {
  mixer.SetGainListener([this](MixerGroup group, float gain) { ApplyGain(group, gain); });
  open = Open();
  if (!open) return;
  for (std::string& name : sounds.EffectNames()) effectNames.insert(std::move(name));
  // ApplyGain ignores calls until `open` is set, so the mixer's current gains are pushed here.
  ApplyGain(MixerGroup::Music, mixer.Gain(MixerGroup::Music));
  ApplyGain(MixerGroup::Sound, mixer.Gain(MixerGroup::Sound));
  // SDL opens a device paused; the callback starts only now, with buffers and gains in place.
  SDL_PauseAudioDevice(device, 0);
}

bool SdlAudio::Open() {
  AlsaMessagesHushed hushed;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.Info(std::string("Sound: no audio device (") + SDL_GetError() +
             "); the game plays silent.");
    return false;
  }
  startedAudio = true;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kStereo;
  wanted.samples = kChunkFrames;
  wanted.callback = &SdlAudio::Mix;
  wanted.userdata = this;
  // No changes allowed: SDL converts to whatever the device takes, so the mix is
  // always 16-bit stereo at the clips' rate.
  SDL_AudioSpec obtained{};
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) {
    log.Info(std::string("Sound: no audio device (") + SDL_GetError() +
             "); the game plays silent.");
    // Balances the init above; clearing the flag keeps the destructor from quitting the subsystem
    // a second time.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedAudio = false;
    return false;
  }
  rate = obtained.freq;
  // Room for a few buffers' worth, so the audio thread seldom allocates.
  mono.resize(static_cast<std::size_t>(4 * kChunkFrames));
  stereo.resize(static_cast<std::size_t>(4 * kChunkFrames * kStereo));
  return true;
}

SdlAudio::~SdlAudio() {
  // The listener captured `this`, so it is removed before anything is torn down.
  mixer.SetGainListener({});
  // The window may have shut SDL down already, and with it the device.
  if (open && SDL_WasInit(SDL_INIT_AUDIO)) SDL_CloseAudioDevice(device);
  if (startedAudio && SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const std::vector<float>* SdlAudio::FindEffect(const std::string& name) {
  auto found = effects.find(name);
  if (found != effects.end()) return &found->second;
  if (!effectNames.contains(name)) return nullptr;
  return &effects.emplace(name, sounds.Render(name, rate)).first->second;
}

void SdlAudio::ApplyGain(MixerGroup group, float gain) {
  if (!open) return;
  float deviceGain = DeviceGain(gain);
  if (group == MixerGroup::Music) {
    musicGain.store(deviceGain);
  } else {
    Locked locked(device);
    effectChannels.SetVolume(deviceGain);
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
  {
    Locked locked(device);
    // Both sources are swapped together, so a new stream also clears an old loop clip, and a new
    // loop clip clears an old stream, which AddMusic would otherwise prefer.
    tune.swap(nextTune);
    loopClip.swap(nextLoop);
    loopPosition = 0;
    loopRepeats = loop;
  }
  // The tune that played is let go here, outside the lock.
}

void SdlAudio::StopMusic() {
  if (!open) return;
  // Declared before the lock, these are destroyed after it is released, so freeing the old music
  // does not hold up the audio thread.
  std::unique_ptr<SoundStream> stopped;
  std::vector<float> stoppedLoop;
  Locked locked(device);
  tune.swap(stopped);
  loopClip.swap(stoppedLoop);
}

void SdlAudio::PlayEffect(const AudioClip& clip, float pan) {
  if (!open || clip.Empty()) return;
  const std::vector<float>* effect = FindEffect(clip.name);
  if (!effect) {
    WarnUnknown(clip.name);
    return;
  }
  // With every channel busy the effect is dropped.
  AudioMixer::StereoGains gains = AudioMixer::PanGains(pan);
  Locked locked(device);
  effectChannels.Play(*effect, gains.left, gains.right);
}

int SdlAudio::EffectsSounding() const {
  if (!open) return 0;
  Locked locked(device);
  return effectChannels.Sounding();
}

float SdlAudio::EffectVolume() const {
  if (!open) return 0.0f;
  Locked locked(device);
  return effectChannels.Volume();
}

void SdlAudio::WarnUnknown(const std::string& name) {
  // insert reports true only for a new name, so repeated plays of an unknown clip log one error.
  if (warned.insert(name).second) log.Error("Sound: no clip named '" + name + "'");
}

void SdlAudio::Mix(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  // Two bytes a sample and two samples a frame: 4096 bytes are 1024 frames. SDL holds the device
  // lock during the callback, so the mix takes none itself.
  int frames = bytes / static_cast<int>(sizeof(std::int16_t)) / kStereo;
  audio.MixFrames(reinterpret_cast<std::int16_t*>(stream), frames);
}

void SdlAudio::MixFrames(std::int16_t* out, int frames) {
  const auto stereoSize = static_cast<std::size_t>(frames * kStereo);
  if (stereo.size() < stereoSize) stereo.resize(stereoSize);
  // Must run before the effects, since it overwrites the buffer, and after the resize, since it
  // writes without checking the size.
  AddMusic(frames);
  effectChannels.MixInto(stereo.data(), frames);
  for (std::size_t i = 0; i < stereoSize; ++i) out[i] = ToSample(stereo[i]);
}

// The tune, or the looped clip, into both sides of the stereo buffer, which it
// overwrites.
void SdlAudio::AddMusic(int frames) {
  const auto count = static_cast<std::size_t>(frames);
  if (mono.size() < count) mono.resize(count);
  // Silence first, so a clip that ends partway through the buffer leaves no old samples behind it.
  std::fill(mono.begin(), mono.begin() + frames, 0.0f);
  if (tune) {
    tune->Render(mono.data(), frames);
  } else {
    for (std::size_t i = 0; i < count && loopPosition < loopClip.size(); ++i) {
      mono[i] = loopClip[loopPosition++];
      // With 3 samples, playing index 2 moves the position to 3, which wraps to 0. Without repeat
      // it stays at 3 and later buffers are silent.
      if (loopRepeats && loopPosition == loopClip.size()) loopPosition = 0;
    }
  }
  // Read once, so a whole buffer plays at one gain and a change is heard from the next.
  const float gain = musicGain.load();
  for (std::size_t i = 0; i < count; ++i) {
    stereo[2 * i] = mono[i] * gain;
    stereo[2 * i + 1] = mono[i] * gain;
  }
}

}  // namespace platform::sdl
