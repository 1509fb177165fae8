/*
 * Composes the sounds for menus, scoring, countdowns and jingles as small recipes, which Shot and
 * Loop turn into shared clips. A recipe receives an empty track and fills it with note patterns
 * played on an instrument, with shaped tones and noise, or with both. Levels given to Mix matter
 * only against each other, because the finished track is scaled to the level given to Shot or
 * Loop.
 */
#include "content/sound/instruments.h"
#include "content/sound/sounds.h"

namespace cs::sounds {
namespace {

// The pitch falls while the sound dies: at 720 Hz with a decay of 0.014 it starts at 936 Hz and
// lands on 720 after 14 ms. A much shorter burst of noise, three times as high, gives the contact.
void Knock(Track& track, float frequency, float decay) {
  track.Mix(track.Tone(Path({{0, 1.3f * frequency}, {decay, frequency}})).Shape(Strike(0.001f, decay)), 1);
  track.Mix(track.Noise().BandPass(3 * frequency, 1.5f).Shape(Strike(0.0005f, 0.003f)), 0.5f);
}

// Replaces the track, so anything mixed in before is lost. The envelope stretches with the clip:
// over 0.25 s it sinks to 0.8 at 0.15 s and reaches 0 at the end.
void Beep(Track& track, float frequency) {
  const float end = track.Seconds();
  track = track.Tone(frequency, Hollow).LowPass(2500).Shape(Path({{0, 0}, {0.006f, 1}, {0.6f * end, 0.8f}, {end, 0}}));
}

}  // namespace

AudioClipPtr Click() {
  return Shot(0.09f, 0.35f, [](Track& track) { Knock(track, 720, 0.014f); });
}

AudioClipPtr Tick() {
  return Shot(0.04f, 0.3f, [](Track& track) { Knock(track, 1500, 0.005f); });
}

AudioClipPtr Whoosh() {
  return Shot(0.45f, 0.35f, [](Track& track) {
    track = track.Noise().BandPass(Path({{0, 350}, {0.18f, 1700}, {0.45f, 600}}), 1.6f).Shape(Strike(0.17f, 0.08f));
  });
}

AudioClipPtr Typewriter() {
  return Loop(0.09f, 0.25f, [](Track& track) {
    track.Mix(track.Noise(1).BandPass(2400, 2).Shape(Strike(0.001f, 0.005f)), 1);
    // Starts 12 ms late, so its last 12 ms wrap round to the loop's start. The other seed keeps it
    // from repeating the first noise.
    track.Mix(track.Noise(2).BandPass(420, 3).Shape(Strike(0.002f, 0.008f)), 0.7f, 0.012f);
  });
}

AudioClipPtr Counter() {
  // Eight notes of 0.07 s fill the loop's 0.56 s exactly; change the notes, the step or the length
  // together.
  return Loop(0.56f, 0.18f, [](Track& track) { Play(track, kPluck, "E6 B5 E6 B5 E6 B5 E6 B5", 0.07f); });
}

AudioClipPtr Coin() {
  return Shot(0.7f, 0.35f, [](Track& track) { Play(track, kBell, "G6 D7", 0.06f); });
}

AudioClipPtr Purchase() {
  return Shot(1.1f, 0.45f, [](Track& track) {
    Play(track, kBell, ". . C6+G6 . E6+C7", 0.05f);
    track.Mix(track.Crackle(120, 0.002f).BandPass(4800, 6).Shape(Strike(0.005f, 0.12f)), 1.2f);
  });
}

AudioClipPtr Star() {
  return Shot(1.1f, 0.42f, [](Track& track) { Play(track, kBell, "E6 G#6 B6 E7", 0.05f); });
}

AudioClipPtr PickUp() {
  return Shot(0.5f, 0.4f, [](Track& track) { Play(track, kPluck, "C5 G5 C6 G6 -", 0.045f); });
}

AudioClipPtr Checkpoint() {
  return Shot(0.9f, 0.42f, [](Track& track) { Play(track, kBell, "A5 E6+A5", 0.1f); });
}

AudioClipPtr Notification() {
  return Shot(0.5f, 0.3f, [](Track& track) { Play(track, kKeys, "D5 A5 -", 0.08f); });
}

AudioClipPtr Alert() {
  return Shot(0.7f, 0.38f, [](Track& track) { Play(track, kLead, "A5 E5 A5 E5 -", 0.11f); });
}

AudioClipPtr Refusal() {
  return Shot(0.5f, 0.38f, [](Track& track) { Play(track, kBrass, "Eb3 Bb2 -", 0.12f); });
}

AudioClipPtr DriftBanked() {
  return Shot(0.9f, 0.4f, [](Track& track) {
    Play(track, kPluck, "A4 C#5 E5 A5 -", 0.055f);
    Play(track, kBell, ". . . A5+E6", 0.055f);
  });
}

AudioClipPtr TopMultiplier() {
  return Shot(1, 0.45f, [](Track& track) {
    Play(track, kBrass, "E4+B4 F#4+C#5 A4+E5+A5 - - -", 0.08f);
    track.Echo(0.13f, 0.25f);
  });
}

AudioClipPtr CountdownBeep() {
  return Shot(0.25f, 0.3f, [](Track& track) { Beep(track, 523); });
}

AudioClipPtr CountdownGo() {
  return Shot(0.7f, 0.3f, [](Track& track) { Beep(track, 1046); });
}

AudioClipPtr WinJingle() {
  return Shot(2.6f, 0.6f, [](Track& track) {
    constexpr float kStep = 0.11f;
    Play(track, kBrass, "A4 D5 F#5 | B4+D5+G5 - - | C#5+E5+A5 - - | D5+F#5+A5+D6 - - - - - - -", kStep);
    Play(track, kBass, ". . . | G2 - - | A2 - - | D2 - - - - - - -", kStep);
    // Nine steps of melody come before the last chord, bars not counted, so the bells enter with
    // it at 0.99 s.
    Play(track, kBell, "D6 F#6 A6 D7", kStep / 2, 9 * kStep);
    track.Echo(2 * kStep, 0.2f);
  });
}

AudioClipPtr LoseJingle() {
  return Shot(2.3f, 0.5f, [](Track& track) {
    constexpr float kStep = 0.15f;
    Play(track, kKeys, "A4+E5 - | F4+D5 - | E4+G#4+B4 - - | C4+E4+A4 - - - - -", kStep);
    Play(track, kBass, "C3 - | D3 - | E2 - - | A2 - - - - -", kStep);
  });
}

AudioClipPtr Fanfare() {
  return Shot(3, 0.6f, [](Track& track) {
    constexpr float kStep = 0.12f;
    Play(track, kBrass, "G4 G4 C5+G4 - - E5+C5 | F5+C5+A4 - - G5+D5+B4 - - | C6+G5+E5+C5 - - - - - - -", kStep);
    Play(track, kBass, ". . C3 - - - | F2 - - G2 - - | C2 - - - - - - -", kStep);
    // The hat lands on the last chord, after twelve steps. Echo comes last because it repeats only
    // what the track already holds.
    track.Mix(HiHat(0.25f), 1.2f, 12 * kStep).Echo(2 * kStep, 0.2f);
  });
}

}  // namespace cs::sounds
