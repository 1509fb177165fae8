/*
 * Drives material properties from time or from an effect's settings. The scrollers and the lake
 * animator keep a running phase and write it as a texture offset, while the dissolve runs as a
 * routine started on the first frame. The image effects instead push `intensity` to their material
 * whenever Prepare is called.
 */
#include "game/core/effects/material_effects.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/config.h"

namespace cs {
namespace {

constexpr float kFaintestFringe = 1;  // pixel

}  // namespace

void Red_UVScroller::OnEnable() {
  timeWentX = timeWentY = 0;
  Show();
}

void Red_UVScroller::OnFrame() {
  timeWentX += speedX * Clock::Delta();
  timeWentY += speedY * Clock::Delta();
  Show();
}

// Scroll is virtual, so the refraction variant reuses this timing and changes only which textures
// move.
void Red_UVScroller::Show() const {
  Scroll(Get<MeshRenderer>()->OwnMaterial(targetMaterialSlot), {timeWentX, timeWentY});
}

void Red_UVScroller::Scroll(Material& material, Vec2 offset) const { material.SetTextureOffset("_MainTex", offset); }

void Red_UVScroller_refr::Scroll(Material& material, Vec2 offset) const {
  material.SetTextureOffset("_DistortTex", offset);
  material.SetTextureOffset("_RefractionLayer", offset);
}

void TextureAnimatorLac::OnFirstFrame() { Get<MeshRenderer>()->materials.at(0)->SetTextureOffset("_MainTex", {}); }

void TextureAnimatorLac::OnFrame() {
  // With frameSkip 3, two frames return here and the third does the work; 0 and 1 both work every
  // frame.
  if (++frameCounter < frameSkip) return;
  frameCounter = 0;
  curCount += Speed * Clock::Delta();
  for (int axis = 0; axis < 2; ++axis) {
    // The cosine is 1 at zero and at a full turn, so the restart causes hardly any jump.
    if (curCount[axis] > Config::TwoPi) curCount[axis] = 0;
  }
  Get<MeshRenderer>()->OwnMaterial().SetTextureOffset("_MainTex", glm::cos(curCount) * Amplitude);
}

Routine DisolveMaterial::Appear() {
  constexpr float kEdgeGlow = 2.5f;
  const auto renderers = Object().GetAllInChildren<MeshRenderer>();
  for (float missing = 1; missing >= 0;) {
    missing -= Clock::Delta();
    for (const Ref<MeshRenderer>& renderer : renderers) {
      // The list is gathered once, before the first wait, so a renderer may have gone by a later
      // frame.
      if (!renderer || renderer->materials.empty()) continue;
      renderer->materials.front()->SetFloat("_SliceAmount", missing);
      renderer->materials.front()->SetFloat("_EmissionAmount", kEdgeGlow);
    }
    co_await NextFrame();
  }
}

bool ChromaticAbriation::Prepare() {
  material->SetFloat("_Amount", intensity);
  // The fringe moves a colour by `intensity` times the distance from the middle: by under a pixel, even in a corner,
  // it does not show.
  const Rect pixels = Get<Camera>() ? Get<Camera>()->PixelRect() : Rect{};
  // At 1920 by 1080 the half diagonal is about 1101 pixels: an intensity of 0.0005 shifts by 0.55
  // and gives false, 0.001 shifts by 1.1 and gives true. Without a camera the size is zero, so the
  // answer is false.
  return std::abs(intensity) * 0.5f * Length(pixels.Size()) >= kFaintestFringe;
}

bool VerticalFog::Prepare() {
  material->SetFloat("_IntersectionThresholdMax", intensity);
  return true;
}

}  // namespace cs
