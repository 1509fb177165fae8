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

  float Length() const;
  std::span<const float> Samples();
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
void SetVolume(float volume);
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
  float maxDistance = 500;   // silent beyond
  float dopplerLevel = 1;

  /// From the start. Does nothing without a clip or while the source is not running.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;
  /// On top of whatever plays.
  void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1);
  float Time() const;
  void SetTime(float seconds);
  /// Magnitudes of what plays now, from 0 Hz to half the sample rate.
  void GetSpectrum(std::span<float> bins, SpectrumWindow window) const;
};

/// Filters the source on its object.
class HighPassFilter : public Component {
 public:
  float cutoff = 5000;  // Hz
  float resonance = 1;
};

}  // namespace cs
