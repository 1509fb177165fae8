/*
 * Starts, stops and inspects the voices of one source, but does not move them on: the mixer does
 * that once a frame. Each start goes through Begin, which rewrites a voice and puts the source on
 * the mixer's list. Stopping only empties the voices, and the mixer drops the source on its next
 * pass. The spectrum is worked out from the clip's samples at the voice's time, not from what the
 * card puts out.
 */
#include <kiss_fftr.h>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

namespace cs {
namespace {

constexpr std::size_t kMaxShots = 8;

/// `at` runs from 0 to 1 across the window.
float WindowWeight(SpectrumWindow window, float at) {
  // A Hanning window gives 0.5 - 0.5 = 0 at the edge and 0.5 + 0.5 = 1 in the middle.
  const auto cosines = [at](float a0, float a1, float a2 = 0, float a3 = 0) {
    const float angle = kTwoPi * at;
    return a0 - a1 * std::cos(angle) + a2 * std::cos(2 * angle) - a3 * std::cos(3 * angle);
  };
  switch (window) {
    case SpectrumWindow::Rectangular:
      break;
    case SpectrumWindow::Triangle:
      return 1 - std::abs(2 * at - 1);
    case SpectrumWindow::Hamming:
      return cosines(0.54f, 0.46f);
    case SpectrumWindow::Hanning:
      return cosines(0.5f, 0.5f);
    case SpectrumWindow::Blackman:
      return cosines(0.42f, 0.5f, 0.08f);
    case SpectrumWindow::BlackmanHarris:
      return cosines(0.35875f, 0.48829f, 0.14128f, 0.01168f);
  }
  return 1;
}

// `signal` must be twice as long as `magnitudes`. The transform yields one bin more, at half the
// sample rate, which is dropped.
void Transform(const std::vector<float>& signal, std::span<float> magnitudes) {
  const std::unique_ptr<kiss_fftr_state, decltype(&std::free)> plan(
      kiss_fftr_alloc(int(signal.size()), 0, nullptr, nullptr), &std::free);
  std::vector<kiss_fft_cpx> spectrum(magnitudes.size() + 1);
  kiss_fftr(plan.get(), signal.data(), spectrum.data());
  for (std::size_t bin = 0; bin < magnitudes.size(); ++bin) {
    magnitudes[bin] = std::hypot(spectrum[bin].r, spectrum[bin].i) / float(magnitudes.size());
  }
}

}  // namespace

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  if (!clip || !IsRunning()) return;
  m_paused = false;
  Begin(m_voice, clip, std::exchange(m_cuedTime, 0));
}

void AudioSource::Stop() {
  m_voice = {};
  m_shots.clear();
  m_cuedTime = 0;
  m_paused = false;
}

// With nothing playing this leaves the source unpaused; a second call keeps the pause.
void AudioSource::Pause() { m_paused = IsPlaying() || m_paused; }

void AudioSource::Resume() { m_paused = false; }

bool AudioSource::IsPlaying() const { return !m_paused && (m_voice.clip || !m_shots.empty()); }

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
  // Shots fired during a pause would otherwise all go off when it ends.
  if (!shot || !IsRunning() || (Audio::IsPaused() && !ignorePause)) return;
  // The oldest shot makes way.
  if (m_shots.size() == kMaxShots) m_shots.erase(m_shots.begin());
  Begin(m_shots.emplace_back(), shot, 0);
  // Set after Begin, which overwrites the whole voice.
  m_shots.back().volume = volumeScale;
}

float AudioSource::Time() const { return m_voice.clip ? float(m_voice.time) : m_cuedTime; }

void AudioSource::SetTime(float seconds) {
  if (m_voice.clip) {
    Begin(m_voice, m_voice.clip, seconds);
  } else {
    m_cuedTime = seconds;
  }
}

void AudioSource::Begin(Voice& voice, const AudioClipPtr& sound, float time) {
  // A time outside the clip means the start: in a 2 s clip 1.5 is kept, but 2 becomes 0. The
  // ticket goes back to 0 as well, so after a seek the card starts a new channel and fades the old
  // one out.
  voice = {sound, time > 0 && time < sound->Length() ? time : 0};
  Mixer::Get().Add(*this);
}

void AudioSource::GetSpectrum(std::span<float> bins, SpectrumWindow window) const {
  std::ranges::fill(bins, 0.f);
  if (bins.size() < 2 || !m_voice.clip || mute || !Mixer::Get().Hears(*this)) return;

  const std::span<const float> samples = m_voice.clip->Samples();
  std::vector<float> signal(2 * bins.size());
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const auto at = std::size_t(m_voice.time * AudioClip::kSampleRate + double(i) * Mixer::PitchOf(*this));
    if (!loop && at >= samples.size()) break;
    signal[i] = samples[at % samples.size()] * volume * WindowWeight(window, float(i) / float(signal.size()));
  }
  Transform(signal, bins);
}

}  // namespace cs
