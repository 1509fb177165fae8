#include "content/sound/instruments.h"
#include "content/sound/sounds.h"

namespace cs::sounds {
namespace {

constexpr int kBars = 16;   // the chords twice: the band alone, then with the tune
constexpr int kSteps = 16;  // to a bar
constexpr float kMusicLevel = 0.5f;

/// Patterns have a character for each step of a bar. For a drum "x" is a hit and "o" a soft one. For the bass and the
/// arpeggio a digit is a note of the chord, counting on into the next octave, and "-" holds it.
struct Song {
  float beatsPerMinute;
  std::string_view chords;  // eight bars, each the root and the notes above it
  std::string_view kick, snare, hiHat, bass, arpeggio;
  const Instrument* arpeggioVoice;
  const Instrument* tuneVoice;
  std::string_view tune;  // eight bars of eighths
  float punch;            // the drums' level

  float Step() const { return 60 / beatsPerMinute / 4; }
  float Bar() const { return kSteps * Step(); }
};

const Song kMenu{.beatsPerMinute = 100,
                 .chords = "A3+C4+E4 F3+A3+C4 C4+E4+G4 G3+B3+D4 A3+C4+E4 F3+A3+C4 D4+F4+A4 E3+G3+B3",
                 .kick = "x.......x.o.....",
                 .snare = "....x.......x...",
                 .hiHat = "o.x.o.x.o.x.o.xo",
                 .bass = "0--0--0-0--0--2-",
                 .arpeggio = "0.2.3.2.4.2.3.2.",
                 .arpeggioVoice = &kPluck,
                 .tuneVoice = &kLead,
                 .tune =
                     "E5 - - D5 C5 - A4 - | C5 - - - A4 - C5 D5 | E5 - - G5 E5 - D5 C5 | D5 - - - - - . . |"
                     "E5 - - D5 C5 - E5 - | A5 - - G5 F5 - E5 - | F5 - E5 - D5 - C5 - | B4 - - - - - . .",
                 .punch = 0.7f};

const Song kRoam{.beatsPerMinute = 92,
                 .chords = "D4+F#4+A4 B3+D4+F#4 G3+B3+D4 A3+C#4+E4 D4+F#4+A4 F#3+A3+C#4 G3+B3+D4 A3+C#4+E4",
                 .kick = "x......o..x.....",
                 .snare = "....o.......o...",
                 .hiHat = "o.o.o.o.o.o.o.oo",
                 .bass = "0-----.0..0--.2-",
                 .arpeggio = "0--2--3--4--2-1-",
                 .arpeggioVoice = &kKeys,
                 .tuneVoice = &kBell,
                 .tune =
                     "F#5 - A5 - . F#5 E5 D5 | F#5 - - - . . D5 E5 | D5 - B4 - . D5 E5 G5 | E5 - - - . . . . |"
                     "F#5 - A5 - . B5 A5 F#5 | A5 - - - F#5 - E5 - | D5 - B4 - D5 - G5 F#5 | E5 - - - . . . .",
                 .punch = 0.55f};

const Song kMission{
    .beatsPerMinute = 148,
    .chords = "F#3+A3+C#4 D4+F#4+A4 E4+G#4+B4 A3+C#4+E4 F#3+A3+C#4 D4+F#4+A4 E4+G#4+B4 C#4+F4+G#4",
    .kick = "x...x...x...x...",
    .snare = "....x.......x...",
    .hiHat = "o.x.o.x.o.x.o.xo",
    .bass = "0.3.0.3.0.3.0.33",
    .arpeggio = "3202320242023212",
    .arpeggioVoice = &kPluck,
    .tuneVoice = &kBrass,
    .tune =
        "F#5 - C#5 F#5 - G#5 A5 - | A5 - G#5 F#5 - - D5 - | E5 - B4 E5 - F#5 G#5 - | A5 - G#5 E5 - - C#5 - |"
        "F#5 - C#5 F#5 - G#5 A5 - | B5 - A5 F#5 - - A5 - | B5 - G#5 E5 - G#5 B5 - | G#5 - - - F5 - C#5 -",
    .punch = 1};

const std::array kRaces{
    Song{.beatsPerMinute = 138,
         .chords = "E4+G4+B4 E4+G4+B4 C4+E4+G4 D4+F#4+A4 E4+G4+B4 G3+B3+D4 A3+C4+E4 B3+D#4+F#4",
         .kick = "x...x...x...x...",
         .snare = "....x.......x..o",
         .hiHat = "ooxoooxoooxoooxo",
         .bass = ".000.000.000.030",
         .arpeggio = "0..2..3.0..2..4.",
         .arpeggioVoice = &kPluck,
         .tuneVoice = &kLead,
         .tune = "B4 - - E5 - - G5 - | F#5 - E5 - B4 - - - | C5 - - E5 - - G5 - | A5 - F#5 - D5 - - - |"
                 "B4 - - E5 - - G5 - | B5 - - A5 - - G5 - | A5 - - E5 - - C5 - | D#5 - - - F#5 - - -",
         .punch = 1},
    Song{.beatsPerMinute = 164,
         .chords = "D4+F4+A4 D4+F4+A4 Bb3+D4+F4 Bb3+D4+F4 F3+A3+C4 F3+A3+C4 C4+E4+G4 A3+C#4+E4",
         .kick = "x.........x.....",
         .snare = "....x..o....x..o",
         .hiHat = "x.o.x.o.x.o.x.oo",
         .bass = "0-----0---0---2-",
         .arpeggio = "0.1.2.3.4.3.2.1.",
         .arpeggioVoice = &kPluck,
         .tuneVoice = &kLead,
         .tune = "A5 - - - - - F5 G5 | A5 - G5 - F5 - D5 - | F5 - - - - - D5 E5 | F5 - E5 - D5 - Bb4 - |"
                 "C5 - - - F5 - - - | A5 - - - G5 - F5 - | G5 - - - E5 - C5 - | E5 - - - - - . .",
         .punch = 1}};

/// The pitches of a bar's chord.
std::vector<int> ChordOf(const Song& song, int bar) {
  const std::vector<std::string_view> chords = Split(song.chords, " ");
  std::vector<int> pitches;
  for (std::string_view note : Split(chords[bar % chords.size()], "+")) pitches.push_back(PitchOf(note));
  return pitches;
}

Track Beat(Track track, const Song& song, std::string_view pattern, const Track& drum, int firstBar = 0) {
  for (int step = firstBar * kSteps; step < kBars * kSteps; ++step) {
    const char mark = pattern[step % kSteps];
    if (mark != '.') track.Mix(drum, mark == 'x' ? 1 : 0.45f, float(step) * song.Step());
  }
  return track;
}

Track Figure(Track track, const Song& song, std::string_view pattern, const Instrument& instrument, int octave) {
  for (int bar = 0; bar < kBars; ++bar) {
    const std::vector<int> chord = ChordOf(song, bar);
    for (std::size_t step = 0; step < kSteps; ++step) {
      if (!std::isdigit(pattern[step])) continue;
      const std::size_t degree = pattern[step] - '0';
      const std::size_t length = std::min<std::size_t>(pattern.find_first_not_of('-', step + 1), kSteps) - step;
      const int pitch = chord[degree % chord.size()] + 12 * (int(degree / chord.size()) + octave);
      PlayNote(track, instrument, pitch, float(bar * kSteps + step) * song.Step(),
               (float(length) - 0.2f) * song.Step());
    }
  }
  return track;
}

Track Pads(Track track, const Song& song) {
  for (int bar = 0; bar < kBars; ++bar) {
    for (int pitch : ChordOf(song, bar)) PlayNote(track, kPad, pitch, float(bar) * song.Bar(), song.Bar() - 0.2f);
  }
  // They breathe with the beat.
  const float beat = 4 * song.Step();
  return track.Shape([&](float time) { return 1 - 0.25f * song.punch * (1 + Sine(time / beat + 0.15f)); });
}

Track Tune(Track track, const Song& song) {
  Play(track, *song.tuneVoice, song.tune, 2 * song.Step(), kBars / 2 * song.Bar());
  return track;
}

void Perform(Track& track, const Song& song) {
  constexpr int kSnareEntry = 4;  // the bar
  const Track blank = track.Blank();
  const float dottedEighth = 3 * song.Step();
  track.Mix(Beat(blank, song, song.kick, Kick()), 0.65f * song.punch);
  track.Mix(Beat(blank, song, song.snare, Snare(), kSnareEntry), 0.55f * song.punch);
  track.Mix(Beat(blank, song, song.hiHat, HiHat(0.025f)), 0.2f * song.punch);
  track.Mix(Figure(blank, song, song.bass, kBass, -2), 0.28f);
  track.Mix(Figure(blank, song, song.arpeggio, *song.arpeggioVoice, 0).Echo(dottedEighth, 0.35f), 0.33f);
  track.Mix(Pads(blank, song), 0.33f);
  track.Mix(Tune(blank, song).Echo(dottedEighth, 0.28f), 0.45f);
  track.Drive(1.2f);
}

AudioClipPtr Record(const Song& song) {
  return MakeClip(kBars * song.Bar(), kLoops, kMusicLevel, [&song](Track& track) { Perform(track, song); });
}

}  // namespace

AudioClipPtr MenuMusic() {
  static const AudioClipPtr clip = Record(kMenu);
  return clip;
}

AudioClipPtr RoamMusic() {
  static const AudioClipPtr clip = Record(kRoam);
  return clip;
}

AudioClipPtr MissionMusic() {
  static const AudioClipPtr clip = Record(kMission);
  return clip;
}

Clips RaceMusic() {
  static const Clips clips{Record(kRaces[0]), Record(kRaces[1])};
  return clips;
}

}  // namespace cs::sounds
