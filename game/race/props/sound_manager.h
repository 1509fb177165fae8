#pragma once

#include "engine/scene/component.h"

namespace cs {

class AudioSource;

/// The race scene's sounds: its music, and what other parts ask to play.
class SoundManager : public Component {
 public:
  static inline Ref<SoundManager> instance;
  static Ref<SoundManager> Instance();

  Ref<AudioSource> carImapact, finishLine, notificationSmall, notificationMain, carEliminated, carCrash, BGM;

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  void PlayAudio(const Ref<AudioSource>& audio);
};

}  // namespace cs
