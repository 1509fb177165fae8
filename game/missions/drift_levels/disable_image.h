#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace cs {

/// The cues of a panel's animation: sparkle, then go.
class DisableImage : public Component {
 public:
  Ref<AudioSource> audioS;
  AudioClipPtr audioClip;
  Ref<SceneObject> Particles;
  bool isGamePlay = false;  // going also counts the balance up on the result panels

  void FadeDisable();
  void ShowParticles();
};

}  // namespace cs
