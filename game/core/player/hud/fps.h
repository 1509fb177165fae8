#pragma once

#include "engine/scene/component.h"

namespace cs {

/// The frame-rate guard: after more than ten slow seconds of play it pauses the game with a prompt.
class Fps : public Component {
 public:
  int nbFPS = 0;  // frames in the last second

  void OnFirstFrame() override;
  void OnFrame() override;

  void onClick_FpsIncreasePerf() { HideCheckFpsDialog(); }
  void onClick_FpsNo() { HideCheckFpsDialog(); }

 private:
  bool WasSlowSecond() const;
  void ShowCheckFpsDialog();
  void HideCheckFpsDialog();

  float lastTime = 0;
  int currentFPS = 0;
  int countLowFps = 0;
};

}  // namespace cs
