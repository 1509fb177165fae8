/*
 * Copies the brightness of the light beside it into the emission colour of one material, and
 * writes only when that brightness changes.
 */
#include "game/vehicle/visuals/light_emission.h"

#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"

namespace cs {

void Quorv1_LightEmission::OnFirstFrame() {
  sharedLight = Get<Light>();
  lightRenderer->OwnMaterial(materialIndex).EnableKeyword("_EMISSION");
}

void Quorv1_LightEmission::OnFrame() {
  const float intensity = sharedLight->IsEnabled() ? sharedLight->intensity : 0;
  // The remembered value starts empty, so the first frame writes even a 0. A later change of
  // noTexture shows only once the intensity changes too.
  if (m_shownIntensity == intensity) return;
  m_shownIntensity = intensity;
  const Color glow = noTexture ? Color{1, 0, 0, 1} : kWhite;
  lightRenderer->OwnMaterial(materialIndex).SetColor("_EmissionColor", glow * intensity);
}

}  // namespace cs
