/*
 * Makes visuals follow the sound of the audio source on the same object. Each frame reads the
 * spectrum, takes a low bin or two as the strength, and eases a shader value, scales and rotations
 * towards it. The UI version collects its buttons once, on the first frame.
 */
#include "game/core/effects/audio_visualizers.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/ui/controls.h"

namespace cs {
namespace {

// Shares of the remaining way, a second.
constexpr float kSlowFollow = 5, kQuickFollow = 20;

void Swell(SceneObject& object, float bass, float rate) {
  // At 60 frames a second a rate of 5 closes a twelfth of the gap each frame.
  object.SetLocalScale(Lerp(object.LocalScale(), {1 + bass, 1 + bass, 1}, rate * Clock::Delta()));
}

void Rock(SceneObject& object, float bass) {
  constexpr float kDegreesPerBass = 20;
  // The target is absolute, so the object's earlier tilt is lost; a bass of 0.5 asks for 11
  // degrees about z.
  const Quat wanted = Euler(1, 1, 1 + bass * kDegreesPerBass);
  object.SetLocalRotation(Slerp(object.LocalRotation(), wanted, kQuickFollow * Clock::Delta()));
}

}  // namespace

void AudioVisualizer::OnFrame() {
  std::array<float, 1024> spectrum;
  Get<AudioSource>()->GetSpectrum(spectrum, fFTWindow);
  Material& audioMaterial = Get<MeshRenderer>()->OwnMaterial();
  // The material itself holds the smoothed value between frames.
  const float swell = audioMaterial.GetFloat("_DispAmount");
  audioMaterial.SetFloat("_DispAmount", Lerp(swell, spectrum[0] * hightMultiplier, kSlowFollow * Clock::Delta()));
}

void AudioVisualizerUI::OnFirstFrame() {
  m_spectrum.resize(numberOfSmaples);
  Object().ForEach<UiButton>([&](UiButton& button) { imagesObjects.emplace_back(button.Object()); });
}

void AudioVisualizerUI::OnFrame() {
  Get<AudioSource>()->GetSpectrum(m_spectrum, fFTWindow);
  const float bass = m_spectrum.at(0) * hightMultiplier;
  // The spectrum needs at least four entries, or at() throws.
  const float beat = m_spectrum.at(3) * hightMultiplier;
  for (const Ref<SceneObject>& button : imagesObjects) {
    Rock(*button, bass);
    Swell(*button, bass, kSlowFollow);
  }
  for (const Ref<SceneObject>& object : additionalObjects) Swell(*object, bass, kQuickFollow);
  // Particles are optional, and anything added below this line would be skipped without them.
  if (!particles) return;
  particles->rate = beat * particleMultiplier;
  particles->startSpeed = beat * 100;
  particles->startSize = beat * 2;
}

}  // namespace cs
