#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/sound_card.h"
#include "engine/engine.h"

namespace cs {

/// The engine's side of audio. It moves every playing source on by the frame's time, so that the game behaves alike
/// with and without sound, and tells the sound card what is to be heard.
class Mixer {
 public:
  static Mixer& Get();

  /// Without a sound card the game runs silent.
  void Open(EngineOptions::Sound sound);
  void Advance(float seconds);
  /// While the application is in the background.
  void SetSuspended(bool suspended);
  /// What a loopback card has played since the last call: left and right, at the clips' sample rate.
  std::vector<Vec2> TakeRecording();

  void Add(AudioSource& source);
  bool Hears(const AudioSource& source) const;
  static float PitchOf(const AudioSource& source);
  void TransitionTo(const AudioSnapshot& snapshot, float seconds);

  bool paused = false;

 private:
  bool Holds(const AudioSource& source) const;
  void BlendSnapshot(float seconds);
  void Feed(AudioSource& source, const Pose& listener, float seconds);
  void Place(AudioSource& source, const Pose& listener, float seconds, SoundCard::Sound& sound);
  static void Run(AudioSource& source, float seconds);

  std::unique_ptr<SoundCard> m_card;
  std::vector<Ref<AudioSource>> m_sources;
  AudioSnapshot m_snapshot, m_wantedSnapshot;
  float m_transitionLeft = 0;
  bool m_suspended = false;
};

}  // namespace cs
