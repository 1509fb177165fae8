#pragma once

#include "engine/audio/audio.h"

namespace cs {

class ParticleSystem;

/// Swells its renderer's mesh with the bass of the audio source beside it.
class AudioVisualizer : public Component {
 public:
  int numberOfSmaples = 1024;  // not used: the whole spectrum is read
  float hightMultiplier = 2;
  SpectrumWindow fFTWindow = SpectrumWindow::Rectangular;

  void OnFrame() override;
};

/// Makes the buttons below it, and some more objects, dance to the audio source beside it.
class AudioVisualizerUI : public Component {
 public:
  int numberOfSmaples = 1024;
  float hightMultiplier = 2;
  float particleMultiplier = 500;
  SpectrumWindow fFTWindow = SpectrumWindow::Rectangular;
  Ref<ParticleSystem> particles;  // optional
  std::vector<Ref<SceneObject>> additionalObjects;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  std::vector<Ref<SceneObject>> imagesObjects;
  std::vector<float> m_spectrum;
};

}  // namespace cs
