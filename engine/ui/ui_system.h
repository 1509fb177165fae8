#pragma once

#include "engine/render/draw_list.h"

/// For the engine.
namespace cs::UiSystem {

/// Right after the frame's input is known.
void RouteInput();
/// The canvases, with the immediate-mode GUI between them.
void Draw(DrawList& list);

}  // namespace cs::UiSystem
