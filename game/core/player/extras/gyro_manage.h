#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace cs {

class LensFlare;
class ManageGUI;

/// One light bar: its red, white and blue flares flash in turn. Each flare is optional.
class Gyrophare : public Component {
 public:
  Ref<LensFlare> blue, red, white, blue2, red2, white2;
  float MaxBright = 6;

  bool isActive = false;

  void OnFrame() override;
  void SetActive(bool active);

 private:
  float time = 0;  // radians
};

/// Plays one of its clips on the audio source beside it.
class Siren : public Component {
 public:
  std::vector<AudioClipPtr> a;

  void OnFirstFrame() override;
  void Play();
  void Stop();
};

/// The switch of a car's light bars and siren.
class GyroManage : public Component {
 public:
  Ref<Gyrophare> gyro1;
  Ref<Gyrophare> gyro2;   // optional
  Ref<Siren> audioSiren;  // optional
  bool isActive = false;

  void OnCreate() override;
  void OnFirstFrame() override { SetForceGyro(isActive); }

  void SetForceGyro(bool on);
  /// Toggles, and returns the new state.
  bool SetGyro();

 private:
  void Switch(bool on);

  Ref<ManageGUI> myGui;
};

}  // namespace cs
