#include "content/sound/instruments.h"

namespace cs::sounds {
namespace {

float Fall(float time, float decay) { return std::exp(-time / decay); }

/// A sine whose phase is bent by another; `depth` is in cycles, and more is brighter.
float Bent(float cycles, float ratio, float depth) { return Sine(cycles + depth * Sine(ratio * cycles)); }

float BellSound(float hertz, float time) {
  const float cycles = hertz * time;
  const float shimmer = hertz < 2400 ? 0.12f * Sine(4.07f * cycles) * Fall(time, 0.05f) : 0;
  return (Sine(cycles) + 0.3f * Sine(2 * cycles) * Fall(time, 0.15f) + shimmer) * Fall(time, 0.28f);
}

float KeysSound(float hertz, float time) {
  return Bent(hertz * time, 1, 0.06f + 0.2f * Fall(time, 0.25f)) * Fall(time, 0.9f);
}

float PluckSound(float hertz, float time) {
  return Bent(hertz * time, 2, 0.22f * Fall(time, 0.07f)) * Fall(time, 0.16f);
}

float PadSound(float hertz, float time) {
  return Bent(0.997f * hertz * time, 1, 0.17f) + Bent(1.003f * hertz * time + 0.3f, 1, 0.2f);
}

float BassSound(float hertz, float time) {
  const float cycles = hertz * time;
  return (Sine(cycles) + 0.7f * Bent(cycles, 1, 0.22f + 0.4f * Fall(time, 0.08f))) * Fall(time, 0.9f);
}

float LeadSound(float hertz, float time) {
  const float vibrato = 0.00016f * hertz * SmoothStep(0.12f, 0.45f, time) * Sine(5.5f * time);
  const float cycles = hertz * time + vibrato;
  return (Bent(cycles, 1, 0.24f) + 0.5f * Bent(1.005f * cycles, 2, 0.1f)) * (0.7f + 0.3f * Fall(time, 0.12f));
}

float BrassSound(float hertz, float time) {
  const float brightness = 0.34f * SmoothStep(0, 0.04f, time) * (0.6f + 0.4f * Fall(time, 0.3f));
  return (Bent(hertz * time, 1, brightness) + 0.4f * Bent(1.004f * hertz * time, 1, brightness)) * Fall(time, 1.2f);
}

}  // namespace

const Instrument kBell{BellSound, 0.002f, 0.9f};
const Instrument kKeys{KeysSound, 0.004f, 0.25f};
const Instrument kPluck{PluckSound, 0.002f, 0.12f};
const Instrument kPad{PadSound, 0.3f, 0.5f};
const Instrument kBass{BassSound, 0.005f, 0.03f};
const Instrument kLead{LeadSound, 0.012f, 0.08f};
const Instrument kBrass{BrassSound, 0.015f, 0.12f};

int PitchOf(std::string_view note) {
  constexpr std::string_view kScale = "C D EF G A B";
  const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  return int(kScale.find(note.front())) - int(kScale.find('A')) + accidental + 12 * (note.back() - '4');
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::string_view word = text.substr(0, text.find_first_of(separators));
    if (!word.empty()) words.push_back(word);
    text.remove_prefix(std::min(word.size() + 1, text.size()));
  }
  return words;
}

void PlayNote(Track& track, const Instrument& instrument, int pitch, float start, float seconds, float gain) {
  const float hertz = 440 * std::exp2(float(pitch) / 12);
  const float end = seconds + instrument.release;
  track.Add(start, end, [&](float time) {
    return gain * InverseLerp(0, instrument.attack, time) * SmoothStep(end, seconds, time) *
           instrument.sound(hertz, time);
  });
}

void Play(Track& track, const Instrument& instrument, std::string_view line, float stepSeconds, float start) {
  constexpr float kLegato = 0.9f;  // of a note's last step
  const std::vector<std::string_view> steps = Split(line, " |");
  for (std::size_t step = 0; step < steps.size(); ++step) {
    if (steps[step] == "-" || steps[step] == ".") continue;
    std::size_t held = 0;
    while (step + held + 1 < steps.size() && steps[step + held + 1] == "-") ++held;
    for (std::string_view note : Split(steps[step], "+")) {
      PlayNote(track, instrument, PitchOf(note), start + float(step) * stepSeconds,
               (float(held) + kLegato) * stepSeconds);
    }
  }
}

Track Kick() {
  const auto drop = [](float time) { return 50 + 120 * Fall(time, 0.025f); };
  return Track(0.4f, kOnce).Tone(drop).Shape(Strike(0.001f, 0.07f)).Drive(1.5f);
}

Track Snare() {
  Track snare(0.4f, kOnce);
  snare.Mix(snare.Noise(3).BandPass(2600, 0.6f).Shape(Strike(0.001f, 0.06f)), 1);
  return snare.Mix(snare.Tone(Path({{0, 230}, {0.05f, 175}})).Shape(Strike(0.001f, 0.04f)), 0.6f);
}

Track HiHat(float decay) { return Track(7 * decay, kOnce).Noise(5).HighPass(6500).Shape(Strike(0.001f, decay)); }

}  // namespace cs::sounds
