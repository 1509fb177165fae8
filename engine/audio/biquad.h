#pragma once

#include "engine/audio/audio.h"

namespace cs {

/// A resonant two-pole filter at the clips' sample rate. It may be retuned while it runs.
class Biquad {
 public:
  struct Output {
    float low, band, high;  // `band` has unit gain at the centre
  };

  explicit Biquad(float frequency, float resonance = 0.707f) : m_damping(1 / resonance) { Tune(frequency); }

  void Tune(float frequency) {
    m_gain = std::tan(kPi * Clamp(frequency / AudioClip::kSampleRate, 0, 0.48f));
    m_scale = 1 / (1 + m_gain * (m_gain + m_damping));
  }

  Output Run(float input) {
    const float high = (input - (m_gain + m_damping) * m_bandState - m_lowState) * m_scale;
    const float band = m_gain * high + m_bandState;
    const float low = m_gain * band + m_lowState;
    m_bandState = m_gain * high + band;
    m_lowState = m_gain * band + low;
    return {low, band * m_damping, high};
  }

 private:
  float m_damping;
  float m_gain = 0, m_scale = 1;
  float m_bandState = 0, m_lowState = 0;
};

}  // namespace cs
