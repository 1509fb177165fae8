#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace cs::Renderer {

/// For the engine: every camera, then the overlay.
void Draw(const DrawList& overlay);
/// Draws the cameras that aim at a render target, and reads it back.
Image Read(Texture& target);
/// Waits for the GPU.
void Finish();
/// The last drawn frame, opaque.
Image Capture();

struct Statistics {
  int drawCalls = 0;
  int triangles = 0;
};
/// Of the last drawn frame, over all passes.
Statistics LastFrame();

}  // namespace cs::Renderer
