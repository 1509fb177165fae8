#include "engine/render/renderer.h"

#include "engine/platform/platform.h"

namespace cs::Renderer {

void Draw(const DrawList&) {}
Image Read(Texture& target) { return Image(target.Width(), target.Height()); }
void Finish() {}
Image Capture() { return Image(Screen::Width(), Screen::Height(), kBlack); }
Statistics LastFrame() { return {}; }

}  // namespace cs::Renderer
