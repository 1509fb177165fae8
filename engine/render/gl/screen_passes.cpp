/*
 * Draws the sky, image effects and the 2D overlay as flat passes. Each picks a program by its
 * fragment source, compiled on first use and kept, then sets uniforms, fixes the GL state and
 * draws. Sky and effects cover the viewport with one triangle and take their input from uniforms
 * and textures, while the overlay draws its own vertices in batches. The constructor already makes
 * GL objects, so a context must be current by then.
 */
#include "engine/render/gl/screen_passes.h"

#include "engine/math/format.h"
#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/gl/shader_sources.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/noise_maps.h"
#include "engine/render/shot.h"

namespace cs::gl {
namespace {

// The density at which the cloud map starts to show, for no cover and for full cover.
constexpr float kClearThreshold = 0.74f, kOvercastThreshold = 0.12f;

std::string DefineIf(bool wanted, std::string_view name) { return wanted ? Concat("#define ", name, "\n") : ""; }

void SetFlatState(Blend blend) {
  SetBlend(blend);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_FALSE);
}

}  // namespace

ScreenPasses::ScreenPasses() : m_clouds(CloudMap()) {
  using Vertex = DrawList::Vertex;
  // The vertex array records the buffer and the layout, so DrawOverlay only has to refill the
  // buffer.
  glBindVertexArray(m_overlayLayout);
  glBindBuffer(GL_ARRAY_BUFFER, m_overlayVertices);
  PointAttribute(kPosition, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  PointAttribute(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  PointAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

Program* ScreenPasses::Use(const char* vertex, const std::string& fragment) {
  // The key leaves out the vertex source, so a fragment source must stay with one vertex source. A
  // program that failed stays in the map too, and is not compiled again.
  Program& program = m_programs.try_emplace(fragment, vertex, fragment).first->second;
  if (!program.IsValid()) return nullptr;
  program.Use();
  return &program;
}

void ScreenPasses::CoverViewport() {
  glBindVertexArray(m_noAttributes);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  CountDraw(1);
}

void ScreenPasses::DrawSky(const Shot& shot) {
  const Sky& sky = shot.environment.sky;
  const std::string defines = DefineIf(sky.cloudCover > 0, "CLOUDS") + DefineIf(sky.stars > 0, "STARS");
  Program* program = Use(glsl::kScreenVertex, defines + glsl::kAir + glsl::kSkyFragment);
  if (!program) return;
  SetAir(*program, shot);
  program->Set("uFromClip", glm::inverse(shot.toClip));
  program->Set("uCloud", sky.cloud);
  // A cover of 0.5 gives 0.43, halfway from 0.74 to 0.12.
  program->Set("uCloudThreshold", Lerp(kClearThreshold, kOvercastThreshold, sky.cloudCover));
  program->Set("uStars", sky.stars);
  Bind(*program, "uCloudMap", *m_clouds);
  SetFlatState(Blend::None);
  // Must follow SetFlatState, which turns the test off; it keeps the sky behind what is already
  // drawn.
  glEnable(GL_DEPTH_TEST);
  CoverViewport();
}

void ScreenPasses::DrawEffect(const Shot& shot, const std::string& source, std::span<const MaterialPtr> materials,
                              const EffectInput& input) {
  Program* program = Use(glsl::kScreenVertex, glsl::kEffectFragment + source);
  // Stands in for an effect that does not compile: the frame passes through unchanged.
  if (!program)
    program = Use(glsl::kScreenVertex, Concat(glsl::kEffectFragment, "vec4 Effect(vec2 uv) { return Frame(uv); }"));
  if (!program) return;
  for (const MaterialPtr& material : materials) {
    for (const Material::Property& property : material->Properties()) {
      program->Set(property.name, property.value);
      if (property.texture) Bind(*program, property.name, *property.texture);
    }
  }
  // Set after the materials, so these values win over properties of the same name.
  program->Set("uFromClip", glm::inverse(shot.toClip));
  program->Set("uEye", shot.view.eye);
  program->Set("uForward", shot.view.forward);
  if (const int unit = program->UnitOf("uFrame"); unit >= 0) input.frame.Bind(unit);
  if (const int unit = program->UnitOf("uFrameDepth"); unit >= 0) input.scene.BindDepth(unit);
  if (const int unit = program->UnitOf("uHalf"); unit >= 0 && input.half) input.half->Bind(unit);
  SetFlatState(Blend::None);
  CoverViewport();
}

void ScreenPasses::DrawOverlay(const DrawList& list, Vec2 screenSize) {
  if (list.vertices.empty()) return;
  Program* plain = Use(glsl::kOverlayVertex, glsl::kOverlayFragment);
  Program* textured = Use(glsl::kOverlayVertex, DefineIf(true, "TEXTURED") + glsl::kOverlayFragment);
  if (!plain || !textured) return;

  SetFlatState(Blend::Alpha);
  glBindVertexArray(m_overlayLayout);
  glBindBuffer(GL_ARRAY_BUFFER, m_overlayVertices);
  glBufferData(GL_ARRAY_BUFFER, std::span(list.vertices).size_bytes(), list.vertices.data(), GL_STREAM_DRAW);
  for (const DrawList::Batch& batch : list.batches) {
    Program& program = batch.texture ? *textured : *plain;
    // The lookups above left the textured program current, and Set needs the batch's own one in
    // use.
    program.Use();
    program.Set("uScreenSize", Vec3(screenSize, 0));
    if (batch.texture) Bind(program, "uPicture", *batch.texture);
    // Cuts the clip to the screen: the default of 1e6 each way becomes 1920 by 1080 on a screen of
    // that size.
    const Vec2 low = glm::max(batch.clip.Min(), 0.f), size = glm::min(batch.clip.Max(), screenSize) - low;
    SetScissor({low.x, low.y, size.x, size.y});
    glDrawArrays(GL_TRIANGLES, GLint(batch.firstVertex), GLsizei(batch.vertexCount));
    CountDraw(int(batch.vertexCount / 3));
  }
}

}  // namespace cs::gl
