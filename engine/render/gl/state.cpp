/*
 * Wraps the GL state and the uniforms that several passes set in the same way. The functions write
 * straight to the current context or the given program and remember nothing, apart from one set of
 * counters shared by all callers.
 */
#include "engine/render/gl/state.h"

#include "engine/render/gl/texture_store.h"
#include "engine/render/shot.h"

namespace cs::gl {

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void SetBlend(Blend blend) {
  SetEnabled(GL_BLEND, blend != Blend::None);
  // Alpha has factors of its own, so that the target's alpha gathers coverage.
  if (blend == Blend::Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == Blend::Add) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

void SetScissor(Rect pixels) {
  // Rounds both edges rather than the size, so that adjoining rectangles meet; a negative size
  // would be a GL error.
  const Vec2 low = glm::round(pixels.Min()), size = glm::max(glm::round(pixels.Max()) - low, 0.f);
  glScissor(RoundToInt(low.x), RoundToInt(low.y), RoundToInt(size.x), RoundToInt(size.y));
}

void SetViewport(Rect pixels) {
  glViewport(int(pixels.x), int(pixels.y), int(pixels.width), int(pixels.height));
  // Clearing ignores the viewport but obeys the scissor.
  SetScissor(pixels);
}

void Bind(Program& program, std::string_view sampler, Texture& texture) {
  if (const int unit = program.UnitOf(sampler); unit >= 0) texture.Store().Bind(unit);
}

void SetAir(Program& program, const Shot& shot) {
  const Sky& sky = shot.environment.sky;
  program.Set("uToSun", shot.toSun);
  program.Set("uZenith", sky.zenith);
  program.Set("uHorizon", sky.horizon);
  program.Set("uSunGlow", shot.sunLight == Vec3() ? sky.horizon : sky.sunGlow);
  program.Set("uSunLight", shot.sunLight);
  program.Set("uSkyLight", shot.skyLight);
  program.Set("uGroundLight", shot.groundLight);
  program.Set("uTime", Clock::SceneTime());
}

Renderer::Statistics& Counters() {
  static Renderer::Statistics counters;
  return counters;
}

}  // namespace cs::gl
