/*
 * Logs every start of a named clip and, when a bank was given, mixes the sound as well. Music
 * comes from one source at a time, a stream or a rendered clip with a read position, while each
 * effect keeps its own samples in a voice. Render clears the buffer, then adds music and effects,
 * reading the group gains anew on each call.
 */
#include "platform/audio/RecordingAudio.h"

#include <algorithm>
#include <iterator>

namespace platform {

RecordingAudio::RecordingAudio(const SoundBank& sounds, int sampleRate)
    : sounds(&sounds), sampleRate(sampleRate) {}

void RecordingAudio::PlayMusic(const AudioClip& clip, bool loop) {
  // An empty clip changes nothing, so music already playing goes on until StopMusic.
  if (clip.Empty()) return;
  played.push_back({clip.name, MixerGroup::Music, loop, mixer.Decibels(MixerGroup::Music)});
  music = clip.name;
  if (!sounds) return;
  tune = sounds->Stream(clip.name, sampleRate, loop);
  // Cleared even when a stream was found, so the previous clip's samples and position do not
  // linger.
  loopClip = {};
  if (!tune) loopClip.samples = sounds->Render(clip.name, sampleRate);
  loopRepeats = loop;
}

void RecordingAudio::StopMusic() {
  music.clear();
  tune.reset();
  loopClip = {};
}

void RecordingAudio::PlayEffect(const AudioClip& clip, float pan) {
  if (clip.Empty()) return;
  played.push_back({clip.name, MixerGroup::Sound, false, mixer.Decibels(MixerGroup::Sound), pan});
  if (!sounds) return;
  Voice voice{sounds->Render(clip.name, sampleRate), 0, AudioMixer::PanGains(pan)};
  if (!voice.samples.empty()) voices.push_back(std::move(voice));
}

std::vector<RecordingAudio::Played> RecordingAudio::Effects() const {
  std::vector<Played> effects;
  std::copy_if(played.begin(), played.end(), std::back_inserter(effects),
               [](const Played& entry) { return entry.group == MixerGroup::Sound; });
  return effects;
}

void RecordingAudio::Render(float* stereo, int frames) {
  std::fill(stereo, stereo + 2 * frames, 0.0f);
  RenderMusic(stereo, frames);
  RenderEffects(stereo, frames);
}

void RecordingAudio::RenderMusic(float* stereo, int frames) {
  // Zeroed first, so frames past the end of a clip that does not loop stay silent.
  mono.assign(static_cast<std::size_t>(frames), 0.0f);
  if (tune) {
    tune->Render(mono.data(), frames);
  } else {
    std::vector<float>& samples = loopClip.samples;
    for (std::size_t i = 0; i < mono.size() && loopClip.position < samples.size(); ++i) {
      mono[i] = samples[loopClip.position++];
      // Wraps right after the last sample is read: three looping samples over five frames play 0,
      // 1, 2, 0, 1, and the next call goes on from 2.
      if (loopRepeats && loopClip.position == samples.size()) loopClip.position = 0;
    }
  }
  float gain = mixer.Gain(MixerGroup::Music);
  for (std::size_t i = 0; i < mono.size(); ++i) {
    stereo[2 * i] += mono[i] * gain;
    stereo[2 * i + 1] += mono[i] * gain;
  }
}

void RecordingAudio::RenderEffects(float* stereo, int frames) {
  float gain = mixer.Gain(MixerGroup::Sound);
  for (Voice& voice : voices) {
    for (int i = 0; i < frames && voice.position < voice.samples.size(); ++i) {
      float sample = voice.samples[voice.position++] * gain;
      stereo[2 * i] += sample * voice.gains.left;
      stereo[2 * i + 1] += sample * voice.gains.right;
    }
  }
  // Finished voices go only after the loop, since erasing inside it would invalidate the
  // iteration.
  std::erase_if(voices, [](const Voice& voice) { return voice.position >= voice.samples.size(); });
}

}  // namespace platform
