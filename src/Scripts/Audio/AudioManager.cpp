/*
 * Music and effects go through separate source pointers, which must be set before these methods
 * run.
 */
#include "Scripts/Audio/AudioManager.h"

void AudioManager::OnCreate() {
  musicSource->clip = background;
  musicSource->Play();
}

void AudioManager::PlaySFX(const platform::AudioClip& clip) {
  SFXSource->PlayOneShot(clip);
}

void AudioManager::PlaySFX(const platform::AudioClip& clip, const platform::GameObject& at) {
  SFXSource->PlayOneShot(clip, at);
}
