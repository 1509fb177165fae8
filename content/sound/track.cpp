/*
 * Synthesises sound into a buffer of samples, from raw tones, noise and crackle through filters
 * and envelopes to a finished clip. Generators return new tracks of the same length and looping,
 * while Mix, Shape, the filters, Drive and Echo change the track in place and can be chained.
 * Contours supply values that vary over time. MakeClip ties it together: its callback builds an
 * empty track, lets the recipe fill it, and has Master write the result.
 */
#include "content/sound/track.h"

#include "engine/audio/biquad.h"
#include "engine/math/curve.h"
#include "engine/math/random.h"

namespace cs::sounds {
namespace {

constexpr int kSineSteps = 2048;
constexpr int kRetuneEvery = 16;        // samples
constexpr float kSettleSeconds = 0.5f;  // of a loop's end, run through a filter before its start
constexpr float kLowestHz = 24;
constexpr float kFadeInSeconds = 0.001f, kFadeOutShare = 0.08f;

const auto kSineTable = [] {
  // Two entries more than a cycle needs. A tiny negative phase can round up to a whole cycle in
  // Sine, which then reads entries 2048 and 2049.
  std::array<float, kSineSteps + 2> table;
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = std::sin(kTwoPi * float(i) / kSineSteps);
  return table;
}();

float Harmonics(float cycles, int step, int highest) {
  float sum = 0;
  for (int harmonic = 1; harmonic <= highest; harmonic += step) sum += Sine(cycles * float(harmonic)) / float(harmonic);
  return sum;
}

}  // namespace

Contour Path(const std::vector<Vec2>& points) {
  return [curve = Curve::Linear(points)](float time) { return curve.Evaluate(time); };
}

Contour Strike(float attack, float decay, float start) {
  return [=](float time) {
    const float since = time - start;
    // Both branches meet at 1 when the attack ends. With an attack of 0.001 and a decay of 0.014,
    // the value is 0.37 at 0.015 s and 0.14 at 0.029 s.
    return since < attack ? SmoothStep(0, attack, since) : std::exp((attack - since) / decay);
  };
}

Contour Wobble(float middle, float depth, float rate) {
  return [=](float time) { return middle + depth * Sine(rate * time); };
}

float Sine(float cycles) {
  const float at = (cycles - std::floor(cycles)) * kSineSteps;
  const int step = int(at);
  return LerpUnclamped(kSineTable[step], kSineTable[step + 1], at - float(step));
}

float Buzz(float cycles) { return Harmonics(cycles, 1, 8); }
float Hollow(float cycles) { return Harmonics(cycles, 2, 5); }

// At least one sample, so wrapping by the length never divides by zero.
Track::Track(float seconds, bool loops) : m_samples(std::max(1, RoundToInt(seconds * kRate))), m_loops(loops) {}

Track Track::Noise(int seed) const {
  Track noise = Blank();
  Random random(seed);
  for (float& sample : noise.m_samples) sample = random.Float(-1, 1);
  return noise;
}

Track Track::Tone(const Contour& frequency, const Wave& wave) const {
  Track tone = Blank();
  std::vector<double> phases(m_samples.size() + 1);
  // The extra last entry holds the cycles of the whole track, which the tuning of a loop needs.
  // Summing in double keeps the pitch from drifting over many samples.
  for (std::size_t i = 0; i < m_samples.size(); ++i) phases[i + 1] = phases[i] + frequency(float(i) / kRate) / kRate;
  // A loop is tuned by a hair, to end on a whole cycle.
  const double tuning = m_loops ? std::max(1.0, std::round(phases.back())) / phases.back() : 1;
  // Waves are handed the phase within one cycle, so they need not repeat by themselves.
  for (std::size_t i = 0; i < m_samples.size(); ++i) tone.m_samples[i] = wave(float(std::fmod(phases[i] * tuning, 1)));
  return tone;
}

Track Track::Crackle(const Contour& rate, float decay, int seed) const {
  Track crackle = Blank();
  Random random(seed);
  for (std::size_t i = 0; i < m_samples.size(); ++i) {
    const float start = float(i) / kRate;
    if (!random.Chance(rate(start) / kRate)) continue;
    const float size = Square(random.Float(0.4f, 1));
    // Stops after six decays, when only 0.25% is left. Squaring the size makes small bursts more
    // common than large ones.
    crackle.Add(start, 6 * decay, [&](float time) { return size * random.Float(-1, 1) * std::exp(-time / decay); });
  }
  return crackle;
}

Track& Track::Mix(const Track& other, float level, float start) {
  const float gain = level / other.Peak();
  std::size_t next = 0;
  // The counter relies on Add calling the function once per sample, in order.
  return Add(start, other.Seconds(), [&](float) { return gain * other.m_samples[next++]; });
}

Track& Track::Shape(const Contour& gain) {
  for (std::size_t i = 0; i < m_samples.size(); ++i) m_samples[i] *= gain(float(i) / kRate);
  return *this;
}

Track& Track::Shape(const Track& gain) {
  std::ranges::transform(m_samples, gain.m_samples, m_samples.begin(), std::multiplies());
  return *this;
}

Track& Track::Filter(const Contour& frequency, float resonance, const auto& pick) {
  Biquad filter(frequency(0), resonance);
  const auto run = [&](std::size_t i) {
    if (i % kRetuneEvery == 0) filter.Tune(frequency(float(i) / kRate));
    return filter.Run(m_samples[i]).*pick;
  };
  // A loop's end is run through the filter first and the output thrown away, so the filter enters
  // the first sample as if the loop had just come round. A loop shorter than half a second is run
  // through whole.
  const std::size_t settling = m_loops ? std::min<std::size_t>(m_samples.size(), kSettleSeconds * kRate) : 0;
  for (std::size_t i = m_samples.size() - settling; i < m_samples.size(); ++i) run(i);
  for (std::size_t i = 0; i < m_samples.size(); ++i) m_samples[i] = run(i);
  return *this;
}

Track& Track::LowPass(const Contour& frequency, float resonance) {
  return Filter(frequency, resonance, &Biquad::Output::low);
}

Track& Track::BandPass(const Contour& frequency, float resonance) {
  return Filter(frequency, resonance, &Biquad::Output::band);
}

Track& Track::HighPass(const Contour& frequency) { return Filter(frequency, 0.707f, &Biquad::Output::high); }

Track& Track::Drive(float amount) {
  const float gain = amount / Peak();
  // With an amount of 2.5 the peak becomes 0.99 and a sample at half the peak 0.85, so quiet parts
  // gain most.
  for (float& sample : m_samples) sample = std::tanh(gain * sample);
  return *this;
}

Track& Track::Echo(float delay, float feedback) {
  constexpr int kRepeats = 4;
  const Track dry = *this;
  float level = Peak();
  // Repeats come from the dry copy, since Mix changes this track. A feedback of 0.25 gives 1/4,
  // 1/16, 1/64 and 1/256 of the peak.
  for (int repeat = 1; repeat <= kRepeats; ++repeat) Mix(dry, level *= feedback, delay * float(repeat));
  return *this;
}

void Track::Master(float level, std::span<float> output) {
  // Filtering comes before the fades, as it could lift the ends off zero again, and the peak is
  // measured after both so that the level is met.
  HighPass(kLowestHz);
  if (!m_loops) {
    const float end = Seconds();
    Shape([end](float time) {
      return InverseLerp(0, kFadeInSeconds, time) * SmoothStep(end, (1 - kFadeOutShare) * end, time);
    });
  }
  const float gain = level / Peak();
  std::ranges::transform(m_samples, output.begin(), [gain](float sample) { return gain * sample; });
}

float Track::Peak() const {
  // The tiny floor lets callers divide by the peak of a silent track.
  float peak = 1e-9f;
  for (float sample : m_samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

AudioClipPtr MakeClip(float seconds, bool loops, float level, std::function<void(Track&)> compose) {
  // Everything is captured by value, because the callback can run long after this call returns.
  return std::make_shared<AudioClip>(seconds, [=](std::span<float> output) {
    Track track(seconds, loops);
    compose(track);
    track.Master(level, output);
  });
}

}  // namespace cs::sounds
