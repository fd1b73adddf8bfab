/*
 * Composes music without end, one bar at a time, from a seeded random generator. NextBar opens a
 * new section when the last is used up, lets the writers for that kind of section append their
 * notes, then sorts them by beat. BeginSection draws the key, chord row, patterns and motifs that
 * the writers read, and barInSection tells them where they are. Melodies are stored as pentatonic
 * steps and become MIDI pitches only when written, so one motif serves in different keys and over
 * different chords. The choices share one random stream, so adding or moving a draw changes the
 * rest of the tune for a given seed.
 */
#include "sound/TuneComposer.h"

#include <algorithm>
#include <array>

namespace sound {

namespace {

constexpr std::array<int, 7> kMajorScale{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 5> kPentatonic{0, 2, 4, 7, 9};
// The top of the melody's range: step 8 is 12 + 7 = 19 semitones above the tonic.
constexpr int kHighestStep = 8;

constexpr std::array<SectionKind, 4> kRound{SectionKind::Verse, SectionKind::Chorus,
                                            SectionKind::Verse, SectionKind::Break};

// Chord roots as degrees of the major scale (0 is I), two bars each.
constexpr std::array<std::array<int, 4>, 8> kProgressions{{
    {0, 4, 5, 3},  // I V vi IV
    {0, 3, 0, 4},  // I IV I V
    {5, 3, 0, 4},  // vi IV I V
    {3, 4, 2, 5},  // IV V iii vi
    {0, 5, 3, 4},  // I vi IV V
    {1, 4, 0, 0},  // ii V I I
    {0, 2, 3, 4},  // I iii IV V
    {3, 0, 4, 5},  // IV I V vi
}};
// One chord a bar.
constexpr std::array<int, 4> kIntroChords{0, 3, 0, 4};

// Keys a round may move to, in semitones from home: G, D and C major.
constexpr std::array<int, 3> kOtherKeys{2, -3, -5};

// Only the first `count` entries are read; the rest of the array is zero filler. The pattern
// tables below work the same way, so a count must match its list.
struct BarRhythm {
  int count;
  std::array<std::array<int, 2>, 6> notes;  // start and length, in eighths
};
// First bars of a motif, lively.
constexpr std::array<BarRhythm, 5> kOpeningRhythms{{
    {5, {{{0, 2}, {2, 1}, {3, 1}, {4, 2}, {6, 2}}}},
    {6, {{{0, 1}, {1, 1}, {2, 2}, {4, 1}, {5, 1}, {6, 2}}}},
    {5, {{{0, 3}, {3, 1}, {4, 2}, {6, 1}, {7, 1}}}},
    {5, {{{1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 2}}}},
    {6, {{{0, 1}, {2, 1}, {3, 1}, {4, 1}, {6, 1}, {7, 1}}}},
}};
// Second bars, which come to rest.
constexpr std::array<BarRhythm, 4> kClosingRhythms{{
    {3, {{{0, 2}, {2, 2}, {4, 4}}}},
    {4, {{{0, 1}, {1, 1}, {2, 2}, {4, 4}}}},
    {3, {{{0, 3}, {3, 1}, {4, 4}}}},
    {4, {{{0, 2}, {2, 1}, {3, 1}, {4, 3}}}},
}};
// Mostly steps to a neighbour, sometimes a leap or a repeat.
constexpr std::array<int, 9> kWalk{-2, -1, -1, -1, 0, 1, 1, 1, 2};
// Where a melody walks; at the edges it turns back.
constexpr int kLowestWalk = 1;
// The walk stays one step inside the limits 0 and kHighestStep, which leaves Vary room to move a
// fresh edge note either way.
constexpr int kHighestWalk = 7;
// BeginSection draws from this list with a literal 3, so a longer list needs that bound raised
// too.
constexpr std::array<int, 3> kSequenceShifts{1, -1, 2};

struct BassHit {
  double beat, beats;
  int tone;  // 0 root, 1 fifth, 2 octave
};
struct BassPattern {
  int count;
  std::array<BassHit, 4> hits;
};
constexpr std::array<BassPattern, 4> kBassPatterns{{
    {2, {{{0, 1.5, 0}, {2, 1.5, 1}}}},
    {4, {{{0, 1, 0}, {1.5, 0.5, 0}, {2, 1, 1}, {3, 1, 2}}}},
    {2, {{{0, 2.5, 0}, {3, 1, 1}}}},
    {4, {{{0, 1, 0}, {1, 1, 1}, {2, 1, 2}, {3, 1, 1}}}},
}};

struct Beats {
  int count;
  std::array<double, 4> at;
};
constexpr std::array<Beats, 4> kCompPatterns{{
    {4, {0.5, 1.5, 2.5, 3.5}},
    {3, {1.0, 3.0, 3.5}},
    {3, {0.0, 1.5, 3.0}},
    {3, {0.5, 2.0, 2.5}},
}};

struct DrumHit {
  double beat;
  bool high;
  float velocity;
};
struct DrumPattern {
  int count;
  std::array<DrumHit, 7> hits;
};
constexpr std::array<DrumPattern, 3> kDrumPatterns{{
    {5, {{{0, false, 1}, {1.5, true, 0.7f}, {2, false, 0.8f}, {3, true, 0.7f}, {3.5, true, 0.5f}}}},
    {5,
     {{{0, false, 1}, {0.75, false, 0.6f}, {2, true, 0.8f}, {2.5, false, 0.8f}, {3, true, 0.6f}}}},
    {5, {{{0, false, 1}, {1, true, 0.6f}, {1.5, true, 0.5f}, {2.5, false, 0.8f}, {3, true, 0.7f}}}},
}};
// The last bar of a section rolls into the next.
constexpr DrumPattern kDrumFill{7,
                                {{{0, false, 1},
                                  {2, true, 0.6f},
                                  {2.5, true, 0.65f},
                                  {3, true, 0.7f},
                                  {3.25, true, 0.75f},
                                  {3.5, true, 0.8f},
                                  {3.75, false, 0.9f}}}};

// Orders of six chord tones (two octaves) for a bar of eighths, in pairs of
// bars.
constexpr std::array<std::array<std::array<int, 8>, 2>, 4> kArpeggios{{
    {{{0, 1, 2, 3, 4, 5, 4, 2}, {5, 4, 3, 2, 1, 0, 1, 3}}},
    {{{0, 2, 1, 3, 2, 4, 3, 5}, {5, 3, 4, 2, 3, 1, 2, 0}}},
    {{{0, 1, 2, 1, 3, 2, 4, 3}, {2, 3, 4, 5, 4, 3, 2, 1}}},
    {{{0, 3, 1, 4, 2, 5, 2, 4}, {3, 1, 4, 2, 5, 3, 1, 2}}},
}};

// Off-beat eighths come a little late, which makes the groove lazy.
constexpr double kSwing = 0.06;

// Rounds down for negative values too, where plain division rounds towards zero: -1 by 5 gives -1,
// not 0.
int FloorDiv(int value, int divisor) {
  return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

int Wrap(int value, int modulus) {
  return ((value % modulus) + modulus) % modulus;
}

// Five steps make an octave: step 7 is 12 + 4 = 16 semitones above the tonic, and step -1 would be
// -12 + 9 = -3.
int StepToSemitone(int step) {
  return 12 * FloorDiv(step, 5) + kPentatonic[static_cast<std::size_t>(Wrap(step, 5))];
}

// The pitch of class `pitchClass` in the octave that starts at `low`.
int PlaceAbove(int low, int pitchClass) {
  // The result lies in low to low + 11. For low 40 and class 5, the difference -35 wraps to 1 and
  // gives 41.
  return low + Wrap(pitchClass - low, 12);
}

double Swung(double beat) {
  double eighths = beat * 2.0;
  // Only whole eighths with an odd index are late: beat 1.5 is eighth 3 and becomes 1.56, while
  // 0.75 is eighth 1.5 and stays put.
  bool offBeat = eighths == static_cast<int>(eighths) && static_cast<int>(eighths) % 2 == 1;
  return offBeat ? beat + kSwing : beat;
}

}  // namespace

TuneComposer::TuneComposer(std::uint64_t seed) : state(seed) {}

void TuneComposer::NextBar(std::vector<TuneNote>& notes) {
  notes.clear();
  if (barsWritten == 0 || barInSection == section.bars) BeginSection();
  switch (section.kind) {
    case SectionKind::Intro:
      WriteIntroBar(notes);
      break;
    case SectionKind::Break:
      WriteBreakBar(notes);
      break;
    case SectionKind::Verse:
    case SectionKind::Chorus:
      WriteMelody(notes);
      WriteBass(notes);
      WriteComp(notes);
      WriteDrums(notes);
      WriteShaker(notes);
      break;
  }
  WriteGong(notes);
  // The writers append one instrument after another, so the beats come interleaved only here. A
  // stable sort keeps notes of the same beat in the order they were written.
  std::stable_sort(notes.begin(), notes.end(),
                   [](const TuneNote& a, const TuneNote& b) { return a.beat < b.beat; });
  // The counters move on only after the bar is written, so the writers count bars from 0 and
  // Section() still describes this bar until the next call.
  ++barInSection;
  ++barsWritten;
}

void TuneComposer::BeginSection() {
  barInSection = 0;
  if (barsWritten == 0) {
    // The intro leaves sectionIndex and round at -1, so the next section starts round 0 at index
    // 0. It makes no draws and plays with the default patterns.
    section = {SectionKind::Intro, 0, 0, 4};
    return;
  }
  sectionIndex = (sectionIndex + 1) % static_cast<int>(kRound.size());
  if (sectionIndex == 0) {
    ++round;
    // Every other round travels to another key and the next comes home.
    roundKey = round % 2 == 0 ? 0 : kOtherKeys[static_cast<std::size_t>(Below(3))];
    RenewMotifs();
  }
  SectionKind kind = kRound[static_cast<std::size_t>(sectionIndex)];
  int progression = section.progression;
  // Redraws until the row differs from the last section's, so neighbours never share a
  // progression. The intro counts as row 0, which rules that row out for the first verse.
  while (progression == section.progression) {
    progression = Below(static_cast<int>(kProgressions.size()));
  }
  section = {kind, DrawKey(kind), progression, 8};
  // Values in braces are evaluated left to right, so the draws come in a fixed order: bass, comp,
  // drums, arpeggio.
  patterns = {
      Below(static_cast<int>(kBassPatterns.size())), Below(static_cast<int>(kCompPatterns.size())),
      Below(static_cast<int>(kDrumPatterns.size())), Below(static_cast<int>(kArpeggios.size()))};
  sequenceShift = kSequenceShifts[static_cast<std::size_t>(Below(3))];
  // The second verse of a round is the first one changed.
  if (sectionIndex == 2) Vary(verse);
}

int TuneComposer::DrawKey(SectionKind kind) {
  // A chorus sometimes lifts a whole step; a break sometimes rests on the fourth.
  if (kind == SectionKind::Chorus && Chance(0.25)) return roundKey + 2;
  // A fourth up is 5 semitones; where that would pass 4, the same note an octave lower is taken.
  // Round keys 0 and 2 give -7 and -5, while -3 and -5 give 2 and 0.
  if (kind == SectionKind::Break && Chance(0.3))
    return roundKey + 5 > 4 ? roundKey - 7 : roundKey + 5;
  return roundKey;
}

void TuneComposer::RenewMotifs() {
  // The first round has nothing to vary yet: Vary on an empty motif would ask Below for a number
  // out of 0 and divide by zero.
  if (round == 0) {
    verse = NewMotif();
    chorus = NewMotif();
    return;
  }
  if (Chance(0.5)) {
    verse = NewMotif();
  } else {
    Vary(verse);
  }
  if (Chance(0.35)) {
    chorus = NewMotif();
  } else {
    Vary(chorus);
  }
}

TuneComposer::Motif TuneComposer::NewMotif() {
  Motif motif;
  int step = 3 + Below(3);
  // `step` is shared by both calls, so the closing bar walks on from where the opening bar left
  // off. The longest rhythms give 6 + 4 = 10 notes, within the 16 a motif can hold.
  auto addBar = [&](const BarRhythm& rhythm, int offset) {
    for (int i = 0; i < rhythm.count; ++i) {
      auto [start, length] = rhythm.notes[static_cast<std::size_t>(i)];
      motif.notes[static_cast<std::size_t>(motif.count++)] = {offset + start, length, step};
      int move = kWalk[static_cast<std::size_t>(Below(static_cast<int>(kWalk.size())))];
      // A move over the edge is mirrored: at step 6, +2 would reach 8, so the melody goes to 4
      // instead. No move is larger than 2, so the mirrored one always stays in range.
      if (step + move < kLowestWalk || step + move > kHighestWalk) move = -move;
      step += move;
    }
  };
  addBar(kOpeningRhythms[static_cast<std::size_t>(Below(static_cast<int>(kOpeningRhythms.size())))],
         0);
  addBar(kClosingRhythms[static_cast<std::size_t>(Below(static_cast<int>(kClosingRhythms.size())))],
         8);
  return motif;
}

// Moves one or two notes a step, so a melody that comes back is never the same.
void TuneComposer::Vary(Motif& motif) {
  int changes = 1 + Below(2);
  for (int i = 0; i < changes; ++i) {
    MotifNote& note = motif.notes[static_cast<std::size_t>(Below(motif.count))];
    int moved = note.step + (Chance(0.5) ? 1 : -1);
    // At an edge the note goes the other way: from step 0 a move to -1 becomes 1, and from 8 a
    // move to 9 becomes 7.
    if (moved < 0 || moved > kHighestStep) moved = note.step + (moved < 0 ? 1 : -1);
    note.step = moved;
  }
}

int TuneComposer::TonicPitch() const {
  return kHomeTonic + section.key;
}

int TuneComposer::ChordDegree() const {
  if (section.kind == SectionKind::Intro) {
    return kIntroChords[static_cast<std::size_t>(barInSection % 4)];
  }
  // Bars 0 and 1 take the first chord of the row, 2 and 3 the second, and so on through the eight
  // bars.
  return kProgressions[static_cast<std::size_t>(section.progression)]
                      [static_cast<std::size_t>((barInSection / 2) % 4)];
}

int TuneComposer::ChordPitchClass(int tone) const {
  // Chords are stacked from every other degree of the scale. For V in F major, tone 1 is degree 4
  // + 2 = 6, which is 11 semitones above F: 65 + 11 = 76, class 4, an E.
  int degree = ChordDegree() + 2 * tone;
  int semitone = kMajorScale[static_cast<std::size_t>(degree % 7)];
  return Wrap(TonicPitch() + semitone, 12);
}

bool TuneComposer::InChord(int pitch) const {
  for (int tone = 0; tone < 3; ++tone) {
    if (Wrap(pitch, 12) == ChordPitchClass(tone)) return true;
  }
  return false;
}

// The nearest step that is a tone of the chord, for notes on the strong beats.
int TuneComposer::SnapToChord(int step) const {
  // The step itself comes first, and the lower neighbour wins a tie. Over the tonic chord, step 3
  // (7 semitones) stays, while step 4 (9 semitones) drops to 3. With no chord tone within two
  // steps, the step is kept.
  for (int distance : {0, -1, 1, -2, 2}) {
    int candidate = step + distance;
    if (candidate < 0 || candidate > kHighestStep) continue;
    if (InChord(TonicPitch() + StepToSemitone(candidate))) return candidate;
  }
  return step;
}

void TuneComposer::WriteMelody(std::vector<TuneNote>& notes) {
  bool chorusSection = section.kind == SectionKind::Chorus;
  const Motif& motif = chorusSection ? chorus : verse;
  int half = barInSection % 2;
  int phrase = barInSection / 2;
  auto play = [&](double beat, int step, float velocity, double beats) {
    int pitch = TonicPitch() + StepToSemitone(step);
    if (chorusSection) {
      Add(notes, beat, Instrument::Bell, pitch, velocity * 0.75f, beats);
      Add(notes, beat, Instrument::Marimba, pitch - 12, velocity * 0.45f, beats);
    } else {
      Add(notes, beat, Instrument::Marimba, pitch, velocity * 0.8f, beats);
    }
  };
  // Phrases are two bars long. The last one plays the motif's first bar as usual, then this held
  // note in place of its second.
  if (phrase == 3 && half == 1) {
    // The section comes to rest on a tone of its last chord.
    const MotifNote& last = motif.notes[static_cast<std::size_t>(motif.count - 1)];
    play(0.0, SnapToChord(last.step), 1.0f, 4.0);
    return;
  }
  int shift = phrase == 1 ? sequenceShift : 0;
  for (int i = 0; i < motif.count; ++i) {
    const MotifNote& note = motif.notes[static_cast<std::size_t>(i)];
    if (note.start / 8 != half) continue;
    int eighth = note.start % 8;
    // Clamped before snapping, because a shifted step can leave the range: 8 + 2 becomes 8 again.
    int step = std::clamp(note.step + shift, 0, kHighestStep);
    // Eighths 0 and 4 are beats 0 and 2 of the bar; the notes between may pass outside the chord.
    if (eighth % 4 == 0) step = SnapToChord(step);
    play(Swung(eighth / 2.0), step, eighth == 0 ? 1.0f : 0.85f, note.length / 2.0);
  }
}

void TuneComposer::WriteBass(std::vector<TuneNote>& notes) {
  int root = PlaceAbove(40, ChordPitchClass(0));
  // Seven semitones is the true fifth of every chord in the tables. Degree 6, whose fifth is only
  // 6 semitones, appears in none of them, and adding it would make the bass clash.
  const std::array<int, 3> tones{root, root + 7, root + 12};
  const BassPattern& pattern = kBassPatterns[static_cast<std::size_t>(patterns.bass)];
  for (int i = 0; i < pattern.count; ++i) {
    const BassHit& hit = pattern.hits[static_cast<std::size_t>(i)];
    Add(notes, hit.beat, Instrument::Bass, tones[static_cast<std::size_t>(hit.tone)],
        hit.beat == 0 ? 0.9f : 0.75f, hit.beats);
  }
}

void TuneComposer::WriteComp(std::vector<TuneNote>& notes) {
  const Beats& pattern = kCompPatterns[static_cast<std::size_t>(patterns.comp)];
  for (int i = 0; i < pattern.count; ++i) {
    double beat = Swung(pattern.at[static_cast<std::size_t>(i)]);
    // A light strum, low string first.
    for (int tone = 0; tone < 3; ++tone) {
      // Each tone is placed in 55 to 66 on its own, so the chords stay in one register as the
      // roots move. The strum's 0.02 beat is 12.5 ms at 96 beats a minute.
      Add(notes, beat + 0.02 * tone, Instrument::Pluck, PlaceAbove(55, ChordPitchClass(tone)),
          0.55f);
    }
  }
}

void TuneComposer::WriteDrums(std::vector<TuneNote>& notes) {
  // The fill replaces the drawn pattern in the section's final bar, whatever that pattern was.
  bool lastBar = barInSection == section.bars - 1;
  const DrumPattern& pattern =
      lastBar ? kDrumFill : kDrumPatterns[static_cast<std::size_t>(patterns.drums)];
  float loudness = section.kind == SectionKind::Chorus ? 0.85f : 0.7f;
  for (int i = 0; i < pattern.count; ++i) {
    const DrumHit& hit = pattern.hits[static_cast<std::size_t>(i)];
    Add(notes, Swung(hit.beat), hit.high ? Instrument::DrumHigh : Instrument::DrumLow, 0,
        hit.velocity * loudness);
  }
}

void TuneComposer::WriteShaker(std::vector<TuneNote>& notes) {
  bool everyEighth = section.kind == SectionKind::Chorus;
  for (int eighth = 0; eighth < 8; ++eighth) {
    bool offBeat = eighth % 2 == 1;
    if (!offBeat && !everyEighth) continue;
    // The accent lies on the off-beats, so the verse keeps just these four and the chorus adds
    // softer strokes on the beats between.
    Add(notes, Swung(eighth / 2.0), Instrument::Shaker, 0, offBeat ? 0.6f : 0.35f);
  }
}

// Chord tones rising and falling in eighths over two octaves.
void TuneComposer::WriteArpeggio(std::vector<TuneNote>& notes, float velocity) {
  std::array<int, 6> tones{};
  for (int i = 0; i < 6; ++i)
    tones[static_cast<std::size_t>(i)] = PlaceAbove(60, ChordPitchClass(i % 3));
  // kArpeggios counts from the lowest tone up, so the three must be in order before they are
  // copied an octave higher. For F major in the home key, 65, 69, 60 become 60, 65, 69, then 72,
  // 77, 81.
  std::sort(tones.begin(), tones.begin() + 3);
  for (int i = 3; i < 6; ++i)
    tones[static_cast<std::size_t>(i)] = tones[static_cast<std::size_t>(i - 3)] + 12;
  const auto& order = kArpeggios[static_cast<std::size_t>(patterns.arpeggio)]
                                [static_cast<std::size_t>(barInSection % 2)];
  for (int eighth = 0; eighth < 8; ++eighth) {
    Add(notes, Swung(eighth / 2.0), Instrument::Marimba,
        tones[static_cast<std::size_t>(order[static_cast<std::size_t>(eighth)])],
        eighth == 0 ? velocity * 1.3f : velocity);
  }
}

// The layers enter one by one: arpeggio alone in bar 0, bass from bar 1, shaker from bar 2, and a
// drum pickup at the end of bar 3.
void TuneComposer::WriteIntroBar(std::vector<TuneNote>& notes) {
  WriteArpeggio(notes, 0.5f);
  if (barInSection >= 1) {
    int root = PlaceAbove(40, ChordPitchClass(0));
    Add(notes, 0.0, Instrument::Bass, root, 0.8f, 2.0);
    Add(notes, 2.0, Instrument::Bass, root + 7, 0.7f, 2.0);
  }
  if (barInSection >= 2) WriteShaker(notes);
  if (barInSection == section.bars - 1) {
    for (double beat : {3.0, 3.5, 3.75}) Add(notes, beat, Instrument::DrumHigh, 0, 0.6f);
  }
}

// The break recalls the chorus at half speed on the bell, then the verse.
void TuneComposer::WriteSlowMelody(std::vector<TuneNote>& notes) {
  const Motif& motif = barInSection < 4 ? chorus : verse;
  // At half speed an eighth lasts a whole beat, so a motif of 16 eighths fills four bars. In bar 5
  // this is 4, and eighths 4 to 7 of the verse land on beats 0 to 3.
  int firstEighth = 4 * (barInSection % 4);
  for (int i = 0; i < motif.count; ++i) {
    const MotifNote& note = motif.notes[static_cast<std::size_t>(i)];
    if (note.start < firstEighth || note.start >= firstEighth + 4) continue;
    int step = note.start % 4 == 0 ? SnapToChord(note.step) : note.step;
    Add(notes, note.start - firstEighth, Instrument::Bell, TonicPitch() + StepToSemitone(step),
        0.5f, note.length);
  }
}

void TuneComposer::WriteBreakBar(std::vector<TuneNote>& notes) {
  WriteArpeggio(notes, 0.4f);
  WriteSlowMelody(notes);
  Add(notes, 0.0, Instrument::Bass, PlaceAbove(40, ChordPitchClass(0)), 0.6f, 4.0);
  for (int tone = 0; tone < 3; ++tone) {
    Add(notes, 0.02 * tone, Instrument::Pluck, PlaceAbove(55, ChordPitchClass(tone)), 0.35f);
  }
  if (barInSection == section.bars - 1) {
    for (double beat : {3.0, 3.5}) Add(notes, beat, Instrument::DrumHigh, 0, 0.55f);
    Add(notes, 3.75, Instrument::DrumLow, 0, 0.7f);
  }
}

void TuneComposer::WriteGong(std::vector<TuneNote>& notes) {
  bool opens = barInSection == 0;
  bool halfway = section.kind == SectionKind::Chorus && barInSection == 4;
  if (!opens && !halfway) return;
  // The tonic of the section's key, not of the chord, placed in 38 to 49. It is held for 8 beats,
  // so it sounds on into the next bar.
  Add(notes, 0.0, Instrument::Gong, PlaceAbove(38, Wrap(TonicPitch(), 12)), opens ? 0.7f : 0.5f,
      8.0);
}

void TuneComposer::Add(std::vector<TuneNote>& notes, double beat, Instrument instrument, int pitch,
                       float velocity, double beats) {
  // Humanise takes one random number per note, so writing one note more or fewer also shifts the
  // choices of later sections.
  notes.push_back({beat, instrument, pitch, Humanise(velocity), beats});
}

// splitmix64.
std::uint64_t TuneComposer::Next() {
  // Only this addition changes the state; the mixing below works on a copy. A seed of 0 therefore
  // works like any other.
  state += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int TuneComposer::Below(int count) {
  // `count` must be above 0.
  return static_cast<int>(Next() % static_cast<std::uint64_t>(count));
}

bool TuneComposer::Chance(double probability) {
  // The top 53 bits, as many as a double holds exactly, give a number from 0 to just below 1. A
  // probability of 0 thus never comes true and 1 always does.
  return static_cast<double>(Next() >> 11) * 0x1.0p-53 < probability;
}

float TuneComposer::Humanise(float velocity) {
  // Scales the velocity by 0.9 to 1.1: 0.5 ends up between 0.45 and 0.55. A velocity of 1 can go
  // over, so the result is clamped.
  float jitter = 0.9f + 0.2f * static_cast<float>(static_cast<double>(Next() >> 11) * 0x1.0p-53);
  return std::clamp(velocity * jitter, 0.0f, 1.0f);
}

}  // namespace sound
