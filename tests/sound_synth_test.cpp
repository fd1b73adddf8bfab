// The game's own sounds: the effect clips and the endless background tune.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "sound/ClipSynth.h"
#include "sound/TuneComposer.h"
#include "sound/TuneSynth.h"

namespace {

using sound::Instrument;
using sound::SectionKind;
using sound::TuneComposer;
using sound::TuneNote;
using sound::TuneSynth;

// Takes the absolute value, so a negative swing counts as much as a positive one. Empty input
// gives 0.
float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

TEST(ClipSynth, EveryEffectIsShortAudibleUnclippedAndFreeOfClicksAtEitherEnd) {
  for (int rate : {22050, 44100, 48000}) {
    for (std::string_view name : sound::EffectClipNames()) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(rate));
      std::vector<float> samples = sound::RenderClip(name, rate);
      // Has to stop the test here, because front() and back() below are undefined on an empty
      // vector.
      ASSERT_FALSE(samples.empty());
      // The bound scales with the rate: fewer than 88200 samples at 44100, which is under two
      // seconds.
      EXPECT_LT(samples.size(), static_cast<std::size_t>(2 * rate));
      // Peak cannot catch a NaN: std::max keeps its first argument when the comparison with NaN is
      // false, so the bad sample would be skipped.
      EXPECT_TRUE(std::all_of(samples.begin(), samples.end(),
                              [](float sample) { return std::isfinite(sample); }));
      float peak = Peak(samples);
      EXPECT_GT(peak, 0.2f);
      EXPECT_LE(peak, 1.0f);
      // A jump from or to silence is heard as a click.
      EXPECT_LT(std::fabs(samples.front()), 0.01f);
      EXPECT_LT(std::fabs(samples.back()), 0.01f);
    }
  }
}

TEST(ClipSynth, MakesNothingForOtherNames) {
  EXPECT_TRUE(sound::RenderClip("applause", 44100).empty());
  // The background tune has a clip name too, but RenderClip does not make it. The next line covers
  // a rate of zero.
  EXPECT_TRUE(sound::RenderClip(TuneSynth::kClipName, 44100).empty());
  EXPECT_TRUE(sound::RenderClip("button", 0).empty());
}

// What a listener hears of a section: its notes, but not the small random
// changes of loudness every note gets.
using Heard = std::vector<std::tuple<int, double, Instrument, int>>;

// One section as composed: heard is compared between sections, while notes keeps the full data for
// checks on pitch.
struct WrittenSection {
  sound::TuneSection section;
  Heard heard;
  std::vector<TuneNote> notes;
};

// Composes whole bars, rounding up, and groups them by section. The time limit can cut the last
// section short.
std::vector<WrittenSection> WriteMinutes(double minutes) {
  TuneComposer composer(TuneSynth::kSeed);
  double barSeconds = TuneComposer::kBeatsPerBar * 60.0 / TuneComposer::kBeatsPerMinute;
  int bars = static_cast<int>(std::ceil(minutes * 60.0 / barSeconds));
  std::vector<WrittenSection> sections;
  std::vector<TuneNote> bar;
  int barInSection = 0;
  for (int i = 0; i < bars; ++i) {
    composer.NextBar(bar);
    // A new entry starts once the current one holds all its bars: with a section of 8 bars, the
    // ninth bar opens the next. The empty() test must come first, since back() needs an element.
    if (sections.empty() || barInSection == sections.back().section.bars) {
      sections.push_back({composer.Section(), {}, {}});
      barInSection = 0;
    }
    for (const TuneNote& note : bar) {
      // The bar is counted from the section's start. Counted from the tune's start, a repeated
      // section would never compare equal.
      sections.back().heard.emplace_back(barInSection, note.beat, note.instrument, note.pitch);
      sections.back().notes.push_back(note);
    }
    ++barInSection;
  }
  return sections;
}

TEST(TuneComposer, TenMinutesNeverPlayTheSameSectionTwice) {
  std::vector<WrittenSection> sections = WriteMinutes(10.0);
  // Guards against a pass with too few sections to compare.
  ASSERT_GT(sections.size(), 20u);
  for (std::size_t a = 0; a < sections.size(); ++a) {
    for (std::size_t b = a + 1; b < sections.size(); ++b) {
      EXPECT_FALSE(sections[a].heard == sections[b].heard)
          << "sections " << a << " and " << b << " sound the same";
    }
  }
}

TEST(TuneComposer, MelodiesKeepToThePentatonicScaleOfTheirKey) {
  constexpr std::array<int, 5> kPentatonic{0, 2, 4, 7, 9};
  for (const WrittenSection& written : WriteMinutes(10.0)) {
    SectionKind kind = written.section.kind;
    // Only verses and choruses are held to the scale.
    if (kind != SectionKind::Verse && kind != SectionKind::Chorus) continue;
    int tonic = TuneComposer::kHomeTonic + written.section.key;
    for (const TuneNote& note : written.notes) {
      if (note.instrument != Instrument::Marimba && note.instrument != Instrument::Bell) continue;
      // In C++ the remainder of a negative number is negative, so 12 is added before the second
      // one. A pitch 3 below the tonic gives -3, then 9, which is in the scale.
      int degree = ((note.pitch - tonic) % 12 + 12) % 12;
      EXPECT_NE(std::find(kPentatonic.begin(), kPentatonic.end(), degree), kPentatonic.end())
          << "pitch " << note.pitch << " in key " << written.section.key;
    }
  }
}

// Renders a looping tune in pieces of the given size. A looping tune must fill each request
// completely.
std::vector<float> RenderTune(int rate, double seconds, int chunk) {
  TuneSynth tune(rate, true);
  std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
  for (std::size_t at = 0; at < samples.size(); at += static_cast<std::size_t>(chunk)) {
    // The last piece may be shorter: 20 s at 22050 is 441000 samples, so after 430 pieces of 1024
    // only 680 remain.
    int frames = static_cast<int>(std::min<std::size_t>(chunk, samples.size() - at));
    EXPECT_EQ(tune.Render(samples.data() + at, frames), frames);
  }
  return samples;
}

TEST(TuneSynth, PlaysWithoutGapsOrClipping) {
  constexpr int kRate = 22050;
  std::vector<float> samples = RenderTune(kRate, 20.0, 1024);
  EXPECT_LE(Peak(samples), 1.0f);
  // Every second has sound in it: the notes keep coming.
  for (std::size_t second = 0; second + kRate <= samples.size(); second += kRate) {
    double energy = 0.0;
    for (std::size_t i = second; i < second + kRate; ++i) energy += samples[i] * samples[i];
    // Root mean square of one second, so a single loud sample cannot hide a long silence.
    EXPECT_GT(std::sqrt(energy / kRate), 0.01) << "second " << second / kRate;
  }
}

TEST(TuneSynth, TheSizeOfTheDevicesBuffersDoesNotChangeTheSound) {
  constexpr int kRate = 22050;
  // Exact equality: notes sounding across a buffer's edge must carry on unchanged, wherever the
  // edges fall.
  EXPECT_EQ(RenderTune(kRate, 6.0, 1024), RenderTune(kRate, 6.0, 97));
}

TEST(TuneSynth, ATuneThatDoesNotLoopEndsAfterOneRound) {
  constexpr int kRate = 8000;
  TuneSynth tune(kRate, false);
  std::vector<float> chunk(4096);
  std::size_t total = 0;
  int written = 0;
  // A short count marks the end. If the tune ends exactly on a full chunk, one more call returns 0
  // and stops the loop.
  do {
    written = tune.Render(chunk.data(), static_cast<int>(chunk.size()));
    total += static_cast<std::size_t>(written);
  } while (written == static_cast<int>(chunk.size()));
  EXPECT_TRUE(tune.Ended());
  double barSeconds = TuneComposer::kBeatsPerBar * 60.0 / TuneComposer::kBeatsPerMinute;
  double seconds = static_cast<double>(total) / kRate;
  double round = TuneComposer::kFirstPassBars * barSeconds;
  EXPECT_GE(seconds, round);
  // The last notes ring out, the gong longest.
  EXPECT_LT(seconds, round + 6.0);
  // Once ended, the tune stays ended and writes no more frames.
  EXPECT_EQ(tune.Render(chunk.data(), 16), 0);
}

}  // namespace
