// Writes the game's background tune bar by bar, without end: a short intro,
// then rounds of verse, chorus, verse and a quiet break, eight bars each. Every
// section draws its chords, its accompaniment patterns and often its key anew,
// and a melody comes back only changed, so ten minutes of play never hear the
// same section twice. Melodies keep to the major pentatonic scale, the bright
// five-note scale of a street gamelan; the same seed writes the same tune.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sound/SynthInstrument.h"

namespace sound {

struct TuneNote {
  double beat;  // from the start of its bar
  Instrument instrument;
  int pitch;       // MIDI note number
  float velocity;  // 0..1
  double beats;    // how long it is held (the bass and the gong)
};

enum class SectionKind { Intro, Verse, Chorus, Break };

struct TuneSection {
  SectionKind kind = SectionKind::Intro;
  int key = 0;          // semitones above the home key, F major
  int progression = 0;  // row of the chord table
  int bars = 0;
};

class TuneComposer {
 public:
  static constexpr double kBeatsPerMinute = 96.0;
  static constexpr int kBeatsPerBar = 4;
  // The tonic of the home key, F4.
  static constexpr int kHomeTonic = 65;
  // The intro and one round of sections.
  static constexpr int kFirstPassBars = 4 + 4 * 8;

  explicit TuneComposer(std::uint64_t seed);

  // Replaces `notes` with the next bar's notes in time order. Allocates
  // nothing once `notes` has held a busy bar.
  void NextBar(std::vector<TuneNote>& notes);

  // The section of the bar written last.
  const TuneSection& Section() const { return section; }
  int BarsWritten() const { return barsWritten; }

 private:
  // Two bars of a melody, in eighths.
  struct MotifNote {
    int start = 0;   // eighth, 0..15
    int length = 1;  // eighths
    int step = 0;    // place on the pentatonic scale, 0 the tonic of the key
  };
  struct Motif {
    std::array<MotifNote, 16> notes{};
    int count = 0;
  };
  struct Patterns {
    int bass = 0, comp = 0, drums = 0, arpeggio = 0;
  };

  void BeginSection();
  SectionKind NextKind() const;
  int DrawKey(SectionKind kind);
  void RenewMotifs();
  Motif NewMotif();
  void Vary(Motif& motif);

  void WriteIntroBar(std::vector<TuneNote>& notes);
  void WriteArpeggio(std::vector<TuneNote>& notes, float velocity);
  void WriteSlowMelody(std::vector<TuneNote>& notes);
  void WriteGong(std::vector<TuneNote>& notes);
  void WriteBreakBar(std::vector<TuneNote>& notes);
  void WriteMelody(std::vector<TuneNote>& notes);
  void WriteBass(std::vector<TuneNote>& notes);
  void WriteComp(std::vector<TuneNote>& notes);
  void WriteDrums(std::vector<TuneNote>& notes);
  void WriteShaker(std::vector<TuneNote>& notes);
  void Add(std::vector<TuneNote>& notes, double beat, Instrument instrument, int pitch,
           float velocity, double beats = 1.0);

  int ChordDegree() const;
  int TonicPitch() const;               // of the section's key, MIDI, the melody's step 0
  int ChordPitchClass(int tone) const;  // tone 0 root, 1 third, 2 fifth
  bool InChord(int pitch) const;
  int SnapToChord(int step) const;

  std::uint64_t Next();
  int Below(int count);  // uniform in [0, count)
  bool Chance(double probability);
  float Humanise(float velocity);

  std::uint64_t state;
  TuneSection section;
  int barInSection = 0;
  int barsWritten = 0;
  int round = -1;
  int roundKey = 0;
  int sectionIndex = -1;  // within the round
  Patterns patterns;
  int sequenceShift = 1;  // the second phrase repeats the motif this many steps higher
  Motif verse, chorus;
};

}  // namespace sound
