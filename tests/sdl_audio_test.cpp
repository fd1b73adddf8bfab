// The window's sound device on SDL's file-writing audio driver: what it writes is
// what speakers would play. Without a sound device the game runs silent.
#ifdef NOODLECART_HAS_SDL_AUDIO

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "sound/GameSounds.h"
#include "sound/TuneSynth.h"
#include "support/TempFolder.h"

namespace {

using platform::sdl::SdlAudio;

// The tests that play the game's own clips share this one bank. It is const and at namespace
// scope, so no test can change it for the next and it outlives the devices built on it.
const sound::GameSounds sounds;

// SDL reads its driver from the environment when the audio part starts.
class AudioDriver {
 public:
  // Must be constructed before the SdlAudio it is meant for, since a device that is already open
  // would not see the change. The 1 overwrites a value inherited from the shell; without a file
  // name the output variable is left alone.
  explicit AudioDriver(const std::string& driver, const std::string& file = {}) {
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    if (!file.empty()) setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  }
  // Unsetting a name that was not set does no harm, so a driver made without a file needs no case
  // of its own.
  ~AudioDriver() {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }
};

// A file that does not exist yet counts as empty instead of throwing, so a caller can poll before
// the driver has created it.
std::size_t FileSize(const std::filesystem::path& file) {
  std::error_code error;
  auto size = std::filesystem::file_size(file, error);
  return error ? 0 : static_cast<std::size_t>(size);
}

// The driver writes in real time, a buffer at a time. Waits until the file
// holds a sample that is not zero, or gives up after a generous while.
bool SoundReachesTheFile(const std::filesystem::path& file) {
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::size_t checked = 0;
  while (std::chrono::steady_clock::now() < giveUp) {
    // Rounded down to whole 16-bit samples: at 4097 bytes only 4096 are read now, and the odd byte
    // waits for the next pass.
    std::size_t size = FileSize(file) / sizeof(std::int16_t) * sizeof(std::int16_t);
    if (size > checked) {
      std::ifstream in(file, std::ios::binary);
      in.seekg(static_cast<std::streamoff>(checked));
      std::vector<std::int16_t> samples((size - checked) / sizeof(std::int16_t));
      in.read(reinterpret_cast<char*>(samples.data()),
              static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
      for (std::int16_t sample : samples) {
        if (sample != 0) return true;
      }
      // Later passes read only what was added since, so silence already looked at is not scanned
      // again.
      checked = size;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

class SdlAudioOnDisk : public testing::Test {
 protected:
  SdlAudioOnDisk() : driver("disk", (folder / "out.raw").string()) { log.SetEcho(false); }

  std::filesystem::path Output() const { return folder / "out.raw"; }

  // The order of these members matters. The folder must exist before the driver's file path is
  // built from it, and destruction runs backwards: the device closes first, while its log, the
  // environment and the folder are still there.
  testsupport::TempFolder folder;
  AudioDriver driver;
  platform::Log log;
  // Empty until the test body fills it, so each test can choose its bank and the driver is already
  // set by then.
  std::optional<SdlAudio> audio;
};

TEST_F(SdlAudioOnDisk, EffectsOverlapOnChannelsOfTheirOwnAndAreHeard) {
  audio.emplace(log, sounds);
  if (!audio->IsOpen()) GTEST_SKIP() << "SDL's disk audio driver does not open here";

  audio->PlayEffect({"reward"});
  audio->PlayEffect({"tuyulDipukul"});
  // Still two right after the second call: the second effect did not cut off the first.
  EXPECT_EQ(audio->EffectsSounding(), 2);
  EXPECT_TRUE(SoundReachesTheFile(Output()));
}

TEST_F(SdlAudioOnDisk, TheTuneIsHeard) {
  audio.emplace(log, sounds);
  if (!audio->IsOpen()) GTEST_SKIP() << "SDL's disk audio driver does not open here";

  audio->PlayMusic({std::string(sound::TuneSynth::kClipName)}, true);
  EXPECT_TRUE(SoundReachesTheFile(Output()));
  audio->StopMusic();
}

TEST_F(SdlAudioOnDisk, TheSoundGroupsDecibelsSetTheEffectChannelsVolume) {
  audio.emplace(log, sounds);
  if (!audio->IsOpen()) GTEST_SKIP() << "SDL's disk audio driver does not open here";

  struct Case {
    float decibels;
    float gain;
  };
  // The gain is 10^(dB/20): -6.0206 gives 0.5 and -20 gives 0.1. By that formula 12 dB would be
  // about 3.98, but the volume stops at 1. Minus infinity is complete silence.
  for (Case c : {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-20.0f, 0.1f}, Case{12.0f, 1.0f},
                 Case{-std::numeric_limits<float>::infinity(), 0.0f}}) {
    SCOPED_TRACE(c.decibels);
    audio->Mixer().SetFloat("sound", c.decibels);
    EXPECT_NEAR(audio->EffectVolume(), c.gain, 1e-4f);
  }
}

// A bank of one square-wave beep: the device plays whatever bank it is handed.
class BeepBank final : public platform::SoundBank {
 public:
  std::vector<std::string> EffectNames() const override { return {"beep"}; }
  std::vector<float> Render(std::string_view name, int rate) const override {
    if (name != "beep") return {};
    // A tenth of a second: 4410 samples at a rate of 44100.
    std::vector<float> samples(static_cast<std::size_t>(rate / 10));
    // The sign flips every 50 samples, starting at -0.5. No sample is zero, so any stretch of the
    // beep counts as sound.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 50) % 2 ? 0.5f : -0.5f;
    return samples;
  }
  // This bank has no tunes, so every request for music fails.
  std::unique_ptr<platform::SoundStream> Stream(std::string_view, int, bool) const override {
    return nullptr;
  }
};

TEST_F(SdlAudioOnDisk, PlaysTheClipsOfTheBankItIsHandedAndNoOthers) {
  BeepBank beeps;
  audio.emplace(log, beeps);
  if (!audio->IsOpen()) GTEST_SKIP() << "SDL's disk audio driver does not open here";

  audio->PlayEffect({"button"});
  EXPECT_EQ(audio->EffectsSounding(), 0);
  audio->PlayEffect({"beep"});
  EXPECT_EQ(audio->EffectsSounding(), 1);
  EXPECT_TRUE(SoundReachesTheFile(Output()));
  audio->PlayMusic({std::string(sound::TuneSynth::kClipName)}, true);
  // One line for "button" and one for the tune, in that order; the beep between them adds none.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_THAT(log.Lines()[1].text, testing::HasSubstr("'background'"));
}

// The interleaved stereo samples the driver has written so far.
std::vector<std::int16_t> Written(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Whole left and right pairs only: 2051 bytes hold 1025 samples, of which 1024 are kept. Callers
  // can therefore read index i + 1 for every even i.
  std::vector<std::int16_t> samples(FileSize(file) / sizeof(std::int16_t) / 2 * 2);
  in.read(reinterpret_cast<char*>(samples.data()),
          static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
  return samples;
}

TEST_F(SdlAudioOnDisk, AnEffectPlacedLeftSoundsOnTheLeftOnly) {
  BeepBank beeps;
  audio.emplace(log, beeps);
  if (!audio->IsOpen()) GTEST_SKIP() << "SDL's disk audio driver does not open here";

  audio->PlayEffect({"beep"}, -1.0f);
  ASSERT_TRUE(SoundReachesTheFile(Output()));
  std::vector<std::int16_t> samples = Written(Output());
  bool leftHeard = false;
  // Even indexes are left, odd ones right. The left may be silent in some frames, such as before
  // the beep starts, but the right must be zero in all of them.
  for (std::size_t i = 0; i < samples.size(); i += 2) {
    leftHeard = leftHeard || samples[i] != 0;
    ASSERT_EQ(samples[i + 1], 0) << "frame " << i / 2;
  }
  // Without this, a file silent on both sides would pass the loop.
  EXPECT_TRUE(leftHeard);
}

TEST(SdlAudio, WithoutASoundDeviceTheGameRunsSilentAndSaysSoOnce) {
  AudioDriver driver("no-such-sound-driver");
  platform::Log log;
  log.SetEcho(false);
  SdlAudio audio(log, sounds);
  EXPECT_FALSE(audio.IsOpen());

  audio.PlayMusic({"background"}, true);
  audio.PlayEffect({"button"});
  audio.PlayEffect({"reward"});
  audio.StopMusic();
  // The mixer still accepts a group's level when no device is open.
  EXPECT_TRUE(audio.Mixer().SetFloat("music", -6.0f));
  EXPECT_EQ(audio.EffectsSounding(), 0);

  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0].text, testing::HasSubstr("plays silent"));
}

TEST(SdlAudio, AClipItCannotMakeIsLoggedOnce) {
  AudioDriver driver("dummy");
  platform::Log log;
  log.SetEcho(false);
  SdlAudio audio(log, sounds);
  if (!audio.IsOpen()) GTEST_SKIP() << "SDL's dummy audio driver does not open here";
  audio.PlayEffect({"applause"});
  audio.PlayEffect({"applause"});
  audio.PlayMusic({"applause"}, true);
  // Two effect requests and one for music share a single line, so a missing name is reported once
  // across both kinds.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0].text, testing::HasSubstr("'applause'"));
  EXPECT_EQ(audio.EffectsSounding(), 0);
}

}  // namespace

#endif
