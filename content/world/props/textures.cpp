/*
 * Paints the textures and materials that roads, ground and signs share. The functions ending in At
 * give a brightness for a point of the unit square, and Tiling turns one into a repeating grey
 * picture. The accessors keep their result in a static, so repeated calls return the same pointer
 * and PropBuilder::Surfaces can gather faces by material. Signboard is the exception and makes a
 * new material per call.
 */
#include "content/world/props/textures.h"

#include "content/modelling/noise.h"
#include "content/modelling/painter.h"
#include "content/modelling/palette.h"

namespace cs::world::textures {
namespace {

constexpr int kSide = 256;

/// A repeating grey picture, from a brightness for each point of the unit square.
TexturePtr Tiling(float (*brightness)(Vec2 uv)) {
  // The function pointer is captured by copy, so the painter does not depend on this call still
  // running.
  const auto paint = [brightness] {
    const Ink ink([&](Vec2 pixel) { return kWhite.Shaded(brightness(pixel / float(kSide))); });
    return Painter(kSide, kSide).Fill(ink).Take();
  };
  return Texture::Painted(kSide, kSide, paint, {.repeat = true});
}

float Grit(Vec2 uv) { return CellNoise(int(uv.x * kSide), int(uv.y * kSide)); }

float AsphaltAt(Vec2 uv) {
  // Near zero along the lines where the noise crosses 0.5, which gives thin winding cracks. The
  // scale of uv and the last argument of the noise are the same number, here and below; change
  // them together so that the tile still joins up.
  const float seam = std::abs(FractalNoise(uv * 3.f, 4, 8, 3) - 0.5f);
  // The edges are reversed, so this is 1 below 0.001 and 0 above 0.006. The second factor limits
  // cracks to some patches.
  const float crack = SmoothStep(0.006f, 0.001f, seam) * SmoothStep(0.55f, 0.75f, ValueNoise(uv * 3.f, 9, 3));
  return 0.76f + 0.14f * Grit(uv) + 0.14f * FractalNoise(uv * 5.f, 3, 1, 5) - 0.14f * crack;
}

float SlabsAt(Vec2 uv) {
  const Vec2 slab = uv * 4.f;
  const Vec2 inSlab = glm::fract(slab);
  // A slab is 64 pixels wide, so 0.016 of it is a joint of about one pixel.
  const float joint = std::min(inSlab.x, inSlab.y) < 0.016f ? 0.78f : 1;
  return joint * (0.86f + 0.07f * CellNoise(int(slab.x), int(slab.y), 4) + 0.06f * Grit(uv));
}

float GrainAt(Vec2 uv) {
  return 0.39f + 0.1f * FractalNoise(uv * 6.f, 3, 2, 6) + 0.08f * ValueNoise(uv * 64.f, 3, 64) + 0.04f * Grit(uv);
}

float RipplesAt(Vec2 uv) { return 0.82f + 0.18f * SmoothStep(0.4f, 0.75f, FractalNoise(uv * 8.f, 2, 6, 8)); }

Image PaintChevron() {
  Painter board(64, 64, palette::kRed);
  return board.Polygon({{12, 6}, {31, 6}, {55, 32}, {31, 58}, {12, 58}, {36, 32}}, palette::kChalk).Take();
}

}  // namespace

const MaterialPtr& Asphalt() {
  static const MaterialPtr material = MakeMaterial(Shaders::kLit, kWhite, Tiling(AsphaltAt));
  return material;
}

const MaterialPtr& Slabs() {
  static const MaterialPtr material = MakeMaterial(Shaders::kLit, kWhite, Tiling(SlabsAt));
  return material;
}

const MaterialPtr& RoadPaint() {
  // Set up inside the initialiser, so that the depth bias is in place before anyone sees the
  // material. It lets the paint win over the road surface it lies on.
  static const MaterialPtr material = [] {
    MaterialPtr paint = MakeMaterial(Shaders::kLit);
    paint->depthBias = 1;
    return paint;
  }();
  return material;
}

const TexturePtr& GroundGrain() {
  static const TexturePtr texture = Tiling(GrainAt);
  return texture;
}

const TexturePtr& Ripples() {
  static const TexturePtr texture = Tiling(RipplesAt);
  return texture;
}

const MaterialPtr& Chevron() {
  static const MaterialPtr material =
      MakeMaterial(Shaders::kLit, kWhite, Texture::Painted(64, 64, PaintChevron, {.repeat = true}));
  return material;
}

MaterialPtr Signboard(std::string text, Color board, Color letters) {
  const auto paint = [=] {
    // Long texts shrink to fit: up to 8 letters keep the size of 46, while 12 get 400 / 12, about
    // 33.
    const float size = std::min(46.f, 400 / float(text.size()));
    Painter sign(256, 64, board);
    return sign.BoxOutline({3, 3, 250, 58}, 2, letters, 5).Text(text, {128, 32}, size, letters).Take();
  };
  return MakeMaterial(Shaders::kUnlit, kWhite.Shaded(0.92f), Texture::Painted(256, 64, paint));
}

}  // namespace cs::world::textures
