#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/scene/component.h"

namespace cs {

/// A mono sound. Its samples are made when it is first heard.
class AudioClip {
 public:
  static constexpr int kSampleRate = 22050;
  /// `synthesise` fills a zeroed buffer of `seconds` with samples in -1..1.
  AudioClip(float seconds, std::function<void(std::span<float>)> synthesise);

  ~AudioClip();

  float Length() const { return m_seconds; }
  /// From any thread.
  std::span<const float> Samples();

 private:
  struct Data;
  float m_seconds;
  std::unique_ptr<Data> m_data;
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// How the whole mix sounds.
struct AudioSnapshot {
  float volume = 1;
  float muffle = 0;  // 0..1: takes the highs off
  float echo = 0;    // 0..1
};

namespace Audio {
/// Holds every source where it is.
void SetPaused(bool paused);
bool IsPaused();
/// A new scene starts from the default snapshot.
void TransitionTo(const AudioSnapshot& snapshot, float seconds);
}  // namespace Audio

enum class SpectrumWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

/// Plays clips from its object. The listener is the main camera. Fields may change while it plays.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  bool ignorePause = false;  // for the clicks of a pause dialog
  float spatialBlend = 0;    // 0 flat, 1 positional
  float minDistance = 1;     // full volume within
  float maxDistance = 500;   // dies away just beyond
  float dopplerLevel = 1;

  int Order() const override { return kFacilityOrder; }
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  /// From the start, or from a time set while stopped. Does nothing without a clip or while the source is not running.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;
  /// On top of whatever plays.
  void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1);
  float Time() const;
  void SetTime(float seconds);
  /// Magnitudes of what plays now, from 0 Hz to half the sample rate. Zero while sound is off.
  void GetSpectrum(std::span<float> bins, SpectrumWindow window) const;

 private:
  friend class Mixer;

  /// One clip on its way. It runs by the engine's clock; the sound card, if there is one, follows.
  struct Voice {
    AudioClipPtr clip{};  // null when stopped
    double time = 0;
    float volume = 1;
    int ticket = 0;  // the sound card's handle on it
  };

  void Begin(Voice& voice, const AudioClipPtr& sound, float time);

  Voice m_voice;
  std::vector<Voice> m_shots;
  float m_cuedTime = 0;
  bool m_paused = false;
  bool m_mixed = false;   // on the mixer's list
  float m_distance = -1;  // from the listener, last frame
  float m_recession = 0;  // m/s, smoothed
};

/// Filters what the source on its object starts from now on.
class HighPassFilter : public Component {
 public:
  float cutoff = 5000;  // Hz
  float resonance = 1;
};

}  // namespace cs
