#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/renderer.h"

namespace cs {
struct Shot;
}

/// What the passes share.
namespace cs::gl {

enum class Blend { None, Alpha, Add };

void SetBlend(Blend blend);
void SetEnabled(GLenum capability, bool enabled);
/// Drawing and clearing stay within these pixels.
void SetScissor(Rect pixels);
void SetViewport(Rect pixels);

/// Binds a texture to the program's sampler of that name, if it has one.
void Bind(Program& program, std::string_view sampler, Texture& texture);
/// The uniforms of glsl::kAir.
void SetAir(Program& program, const Shot& shot);

Renderer::Statistics& Counters();
inline void CountDraw(int triangles) {
  Counters().drawCalls += triangles > 0;
  Counters().triangles += triangles;
}

}  // namespace cs::gl
