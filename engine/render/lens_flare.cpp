/*
 * Draws the running lens flares as quads that face the view, gathered in one scratch mesh and
 * shown with one shared additive material. Faint, averted and unseen flares are dropped before
 * they add a quad.
 */
#include "engine/render/draw_queue.h"
#include "engine/render/lighting.h"
#include "engine/render/view.h"

namespace cs {
namespace {

constexpr float kFaintest = 0.02f;
constexpr int kGlowSide = 64;

/// A hot core in a wide halo, with a thin level streak.
Image PaintGlow() {
  Image glow(kGlowSide, kGlowSide);
  for (int y = 0; y < kGlowSide; ++y) {
    for (int x = 0; x < kGlowSide; ++x) {
      // Maps pixel centres to -1..1: column 0 gives 0.5 / 32 - 1, about -0.98.
      const Vec2 at = (Vec2(x, y) + 0.5f) / (kGlowSide / 2.f) - 1.f;
      // Falls to 0 at the inscribed circle, so the quad's corners stay invisible.
      const float inside = Clamp01(1 - Length(at));
      const float streak = inside * std::exp(-Square(at.y * 12));
      glow.At(x, y) = kWhite.WithAlpha(0.7f * Square(inside) + std::pow(inside, 5.f) + 0.35f * streak);
    }
  }
  return glow;
}

const Material& GlowMaterial() {
  static const Material material(Shaders::kAdditive, kWhite, Texture::Painted(kGlowSide, kGlowSide, PaintGlow));
  return material;
}

}  // namespace

void LensFlare::SubmitAll(const View& view, DrawQueue& queue) {
  Mesh& quads = queue.ScratchMesh();
  ForEachRunning([&](const LensFlare& flare) {
    if (flare.brightness < kFaintest) return;
    const SceneObject& object = flare.Object();
    const Vec3 toEye = Normalized(view.eye - object.Position());
    // Full strength is reached at a cosine of 0.5, within 60 degrees of the axis; from the side or
    // behind it is 0.
    const float facing = flare.directional ? SmoothStep(0, 0.5f, Dot(toEye, object.Forward())) : 1;
    // The root makes area, not width, follow brightness: four times as bright is twice as wide.
    const float radius = flare.size * std::sqrt(flare.brightness) * 0.5f;
    if (facing == 0 || !view.Sees(Bounds::Around(object.Position(), Vec3(2 * radius)), object.Layer())) return;
    // Drawn a little nearer than it is, so that the lamp's own housing does not cut it.
    const Vec3 center = object.Position() + toEye * radius;
    const Color color = flare.color.WithAlpha(flare.color.a * Clamp01(flare.brightness * 1.5f) * facing);
    AddQuad(quads, center, view.right * radius, view.up * radius, color);
  });
  queue.ShowScratch(quads, GlowMaterial(), 0);
}

}  // namespace cs
