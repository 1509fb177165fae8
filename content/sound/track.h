#pragma once

#include <vector>

#include "engine/audio/audio.h"

namespace cs::sounds {

inline constexpr float kRate = AudioClip::kSampleRate;

/// A value over time in seconds: a number, or any function of the time.
struct Contour : std::function<float(float)> {
  Contour(float value) : function([value](float) { return value; }) {}
  template <std::invocable<float> Shape>
  Contour(Shape shape) : function(std::move(shape)) {}
};
/// Straight lines through (time, value) points.
Contour Path(const std::vector<Vec2>& points);
/// Rises to 1 by `attack` after `start`, then falls to a third in every `decay`.
Contour Strike(float attack, float decay, float start = 0);
/// Swings about `middle`. In a loop, `rate` must fit whole swings into its length.
Contour Wobble(float middle, float depth, float rate);

// Waves, over a phase counted in cycles.
using Wave = std::function<float(float cycles)>;
float Sine(float cycles);
/// Every harmonic up to the eighth.
float Buzz(float cycles);
/// Odd harmonics only.
float Hollow(float cycles);

/// Samples in the making. In a loop everything wraps round, so that whatever is done to it stays seamless.
class Track {
 public:
  Track(float seconds, bool loops);

  float Seconds() const { return float(m_samples.size()) / kRate; }
  std::span<const float> Samples() const { return m_samples; }

  // New tracks like this one.
  Track Blank() const { return {Seconds(), m_loops}; }
  Track Noise(int seed = 1) const;
  Track Tone(const Contour& frequency, const Wave& wave = Sine) const;
  /// Short bursts of random size, `rate` a second on average.
  Track Crackle(const Contour& rate, float decay, int seed = 1) const;

  /// Adds `sound`, a function of the time since `start`.
  Track& Add(float start, float seconds, const auto& sound) {
    const std::size_t first = RoundToInt(start * kRate), count = RoundToInt(seconds * kRate);
    for (std::size_t i = 0; i < count && (m_loops || first + i < m_samples.size()); ++i) {
      m_samples[(first + i) % m_samples.size()] += sound(float(i) / kRate);
    }
    return *this;
  }
  /// Adds the other track, brought to a peak of `level`.
  Track& Mix(const Track& other, float level, float start = 0);
  Track& Shape(const Contour& gain);
  Track& Shape(const Track& gain);
  Track& LowPass(const Contour& frequency, float resonance = 0.707f);
  Track& BandPass(const Contour& frequency, float resonance);
  Track& HighPass(const Contour& frequency);
  /// Rounds the peaks off, which makes it denser and rougher.
  Track& Drive(float amount);
  Track& Echo(float delay, float feedback);

  /// Writes it out at a peak of `level`, without offset, and a one-shot without a click at either end.
  void Master(float level, std::span<float> output);

 private:
  float Peak() const;
  Track& Filter(const Contour& frequency, float resonance, const auto& pick);

  std::vector<float> m_samples;
  bool m_loops;
};

AudioClipPtr MakeClip(float seconds, bool loops, float level, std::function<void(Track&)> compose);

// Each lambda has a type of its own, so each use of these keeps its own clips.

AudioClipPtr Shot(float seconds, float level, auto compose) {
  static const AudioClipPtr clip = MakeClip(seconds, false, level, compose);
  return clip;
}

AudioClipPtr Loop(float seconds, float level, auto compose) {
  static const AudioClipPtr clip = MakeClip(seconds, true, level, compose);
  return clip;
}

/// `compose` also takes the number of the variant.
std::vector<AudioClipPtr> Variants(int count, float seconds, bool loops, float level, auto compose) {
  static const auto clips = [&] {
    std::vector<AudioClipPtr> made;
    for (int variant = 0; variant < count; ++variant) {
      made.push_back(MakeClip(seconds, loops, level, [=](Track& track) { compose(track, variant); }));
    }
    return made;
  }();
  return clips;
}
inline constexpr bool kLoops = true, kOnce = false;

}  // namespace cs::sounds
