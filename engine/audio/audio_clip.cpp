/*
 * Makes a clip's samples on the first call to Samples; the once flag lets several threads ask
 * together, with the others waiting until the buffer is full.
 */
#include <mutex>

#include "engine/audio/audio.h"

namespace cs {

struct AudioClip::Data {
  std::function<void(std::span<float>)> synthesise;
  std::once_flag made;
  std::vector<float> samples;
};

AudioClip::AudioClip(float seconds, std::function<void(std::span<float>)> synthesise)
    : m_seconds(seconds), m_data(std::make_unique<Data>()) {
  m_data->synthesise = std::move(synthesise);
}

AudioClip::~AudioClip() = default;

std::span<const float> AudioClip::Samples() {
  std::call_once(m_data->made, [this] {
    // At least one sample, so that callers may index modulo the size.
    m_data->samples.resize(std::max(1, RoundToInt(m_seconds * kSampleRate)));
    if (m_data->synthesise) m_data->synthesise(m_data->samples);
  });
  return m_data->samples;
}

}  // namespace cs
