#pragma once

#include <string_view>

#include "content/sound/track.h"

namespace cs::sounds {

struct Instrument {
  float (*sound)(float hertz, float time);
  float attack, release;  // seconds
};
extern const Instrument kBell, kKeys, kPluck, kPad, kBass, kLead, kBrass;

/// Semitones above the A of 440 Hz, of a name such as "C4", "F#5" or "Bb2".
int PitchOf(std::string_view note);
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

void PlayNote(Track& track, const Instrument& instrument, int pitch, float start, float seconds, float gain = 1);

/// Plays a line of equal steps: a note's name, notes joined by "+" for a chord, "-" to hold and "." to rest. Bar lines
/// ("|") are for the reader.
void Play(Track& track, const Instrument& instrument, std::string_view line, float stepSeconds, float start = 0);

// One hit each.
Track Kick();
Track Snare();
Track HiHat(float decay);

}  // namespace cs::sounds
