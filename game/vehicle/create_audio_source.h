#pragma once

#include "engine/audio/audio.h"

namespace cs {

/// Makes the audio sources of a car, its wheels and its lamps, gathered under one child of the car.
class Quorv1_CreateAudioSource : public Component {
 public:
  /// Two distances of 0 give a flat source; any other pair a positional one.
  static AudioSource& NewAudioSource(SceneObject& go, std::string audioName, float minDistance, float maxDistance,
                                     float volume, AudioClipPtr audioClip, bool loop, bool playNow,
                                     bool destroyAfterFinished);
  static void NewHighPassFilter(const Ref<AudioSource>& source, float freq, float level);
};

/// How a sound of the car is heard.
struct CarSound {
  const char* name;
  float minDistance, maxDistance;  // metres

  /// A silent loop that already runs.
  AudioSource& StartLoop(SceneObject& car, AudioClipPtr clip) const;
  /// A source that waits to be played.
  AudioSource& Prepare(SceneObject& car, AudioClipPtr clip, float volume, bool loop) const;
  /// A source that goes when its clip has ended.
  AudioSource& PlayOnce(SceneObject& car, AudioClipPtr clip, float volume) const;
  /// The car's source of this name, if it has one.
  Ref<AudioSource> FindOn(const SceneObject& car) const;
};

}  // namespace cs
