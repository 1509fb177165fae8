/*
 * Makes what the garage loads by path: the ten car models with their prices and ratings, the
 * reflection cubes, the colour wheel and the sprites for paint strokes. RegisterAssets ties each
 * path to a maker, and the sprite getters load through the same paths, so it has to run before
 * them. The textures are computed texel by texel, and the cars take their colour from a painted
 * texture instead of a tint.
 */
#include "content/cars/car_model.h"
#include "content/cars/customisation.h"
#include "content/garage/garage_pieces.h"
#include "content/vehicle/effects.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "game/core/layers.h"

namespace cs::garage {
namespace {

/// What the showroom asks of each car, in the order of the save record.
struct Offer {
  // 0 coins together with 0 days means that the car is free from the start.
  int coins;
  int days;  // of waiting from the first launch; 0 for none
  float acceleration, speed, handling;
};
// One entry per car number, in order. The ninth has no price but a wait of 3 days. Were an entry
// left out, the rest would move up and the last car would get zeros.
constexpr Offer kOffers[cars::kPlayerCarCount] = {
    {0, 0, 42, 38, 62},    {1500, 0, 55, 52, 64}, {2500, 0, 48, 55, 50}, {4000, 0, 72, 66, 40}, {3000, 0, 45, 50, 55},
    {3500, 0, 50, 46, 42}, {6000, 0, 64, 62, 78}, {8000, 0, 70, 60, 84}, {0, 3, 82, 86, 70},    {25000, 0, 95, 96, 88},
};

constexpr auto kColourWheel = "garage/ColourWheel", kBrushTexture = "garage/Brush", kRepaintTexture = "garage/Repaint";

// The position is the cube's number, and so part of its resource path. A missing entry would leave
// a null name.
constexpr Effect kEffects[kCubeCount] = {
    {"STUDIO", Rgb(0xfafaff), Rgb(0x9aa0b4), Rgb(0x22242c)}, {"SUNSET", Rgb(0x4a4fa8), Rgb(0xffa05a), Rgb(0x3a2a2a)},
    {"CHROME", Rgb(0xffffff), Rgb(0x303036), Rgb(0xe8e8ee)}, {"NEON", Rgb(0x2a0a4a), Rgb(0xff3ec8), Rgb(0x08f0ff)},
    {"GOLD", Rgb(0xfff2c0), Rgb(0xd9a02a), Rgb(0x3a2808)},
};

// `number` counts from 1, as in the path "carModel/Car1", while the car kinds and the offers count
// from 0.
void BuildCar(SceneObject& root, int number) {
  const auto kind = cars::Kind(number - 1);
  const cars::CarLayout& layout = cars::LayoutOf(kind);
  const cars::CarModel model = cars::BuildCarModel(root, {.kind = kind});
  AddContactShadow(root, layout);

  const Offer& offer = kOffers[number - 1];
  CarInfo& info = root.Add<CarInfo>();
  info.ID = Concat("car", number);
  info.Name = layout.name;
  info.Acc100 = offer.acceleration;
  info.Speed100 = offer.speed;
  info.Hand100 = offer.handling;
  info.StarToUnlock = offer.coins;
  info.Price = float(offer.coins);
  info.TimeToUnlock = offer.days > 0;
  // At least 1 even for cars without a wait; whether the wait counts is told by TimeToUnlock.
  info.TimeToUnlockDay = std::max(offer.days, 1);
  info.canColor = true;
  info.BodyRenderer = model.body;
  info.matIndex = 0;
  for (int wheel = 0; wheel < 4; ++wheel) info.wheels[wheel] = model.wheels[wheel];

  // The paint shop paints over the colour, so the colour goes into the texture.
  const Color paint = cars::Paints()[layout.paintIndex].base;
  // Despite its name this field holds a material. Its texture is shared with the visible body
  // below, and both stay white so that no tint is laid over the painted colour.
  info.MainTexture = MakeMaterial(Shaders::kPaint, kWhite, cars::PaintedBodyTexture(kind, paint));
  Material& body = model.body->OwnMaterial();
  body.SetColor(kWhite);
  body.SetMainTexture(info.MainTexture->MainTexture());

  SceneObject& panels = model.body->Object();
  panels.SetLayer(kBodyLayer);
  // Uses the very mesh that is drawn, so a hit on the collider is a hit on the visible bodywork.
  panels.Add<MeshCollider>(model.body->mesh);
}

// Blends from the horizon colour up to the sky and down to the ground. The sky is reached at a
// height of 0.625 and the ground at a third below. Both blends begin at the horizon colour, so
// there is no seam at height 0.
TexturePtr ReflectionCube(const Effect& effect) {
  return Texture::Cube(64, [effect](Vec3 direction) {
    const float up = direction.y;
    const Color sky = Lerp(effect.horizon, effect.up, Clamp01(up * 1.6f));
    const Color ground = Lerp(effect.horizon, effect.down, Clamp01(-up * 3));
    // Soft boxes along the top, as a studio would hang them.
    const float strip = Clamp01(1 - std::abs(std::fmod(std::abs(direction.x * 3 + 10), 1.f) - 0.5f) * 6);
    // The strips fade in with height and add at most half white. For direction.x 0.5 the pattern
    // value is 11.5, the middle of a strip, so from a height of 0.5 it has full effect.
    const Color lit = up > 0 ? Lerp(sky, kWhite, strip * Clamp01(up * 2) * 0.5f) : ground;
    return lit;
  });
}

// A turn from 0 to 1 runs once round the hues: 0 gives red, a third green, two thirds blue. The
// offsets 0, 4 and 2 shift one and the same trapezoid for the three channels.
Color Hue(float turn) {
  const auto channel = [turn](float offset) {
    const float at = std::fmod(turn * 6 + offset, 6.f);
    return Clamp01(std::abs(at - 3) - 1);
  };
  return {channel(0), channel(4), channel(2), 1};
}

TexturePtr MakeColourWheel() {
  // An odd side puts texel 140 exactly in the middle, where the radius is 0 and the colour pure
  // white.
  constexpr int kSide = 281;
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 offset = Vec2(x, y) / float(kSide - 1) * 2.f - Vec2(1);
      const float radius = Length(offset);
      const Color pure = Hue(std::atan2(offset.y, offset.x) / (2 * kPi) + 0.5f);
      // Alpha falls to 0 over roughly the last texel before the rim, which smooths the edge and
      // clears the corners.
      const float edge = Clamp01((1.f - radius) * kSide * 0.5f);
      // Full colour is reached at a radius of 0.87, which leaves a ring of pure hues to pick from.
      image.At(x, y) = Lerp(kWhite, pure, Clamp01(radius * 1.15f)).WithAlpha(edge);
    }
  }
  return Texture::FromImage(std::move(image), {.mipmaps = false});
}

// Opaque out to `hardness` of the radius, then a straight fade to the rim. With 0.55 a point at
// 0.775 has alpha 0.5. The value must stay below 1, or the fade divides by zero.
TexturePtr SoftDisc(int side, float hardness) {
  Image image(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float distance = Length(Vec2(x + 0.5f, y + 0.5f) / float(side) * 2.f - Vec2(1));
      image.At(x, y) = kWhite.WithAlpha(Clamp01((1 - distance) / (1 - hardness)));
    }
  }
  return Texture::FromImage(std::move(image));
}

// The order stacks the strokes: repaint at 0, brush at 1, decals at 2. A decal is registered
// without a texture, so its sprite stays unset here and has to be supplied per stroke.
void Stroke(SceneObject& root, std::string_view texture, int order) {
  root.SetLayer(Layer::PaintCanvas);
  SpriteRenderer& renderer = root.Add<SpriteRenderer>();
  if (!texture.empty()) renderer.sprite = {Resources::Load<Texture>(texture)};
  renderer.order = order;
}

}  // namespace

std::span<const Effect> Effects() { return kEffects; }

// The list index identifies a sticker: bonnet stickers come first, then side stickers, then the
// star.
std::vector<Sprite> Decals() {
  std::vector<Sprite> decals;
  for (int i = 0; i < cars::kBonnetStickerCount; ++i) decals.push_back({cars::BonnetSticker(i)});
  for (int i = 0; i < cars::kSideStickerCount; ++i) decals.push_back({cars::SideSticker(i)});
  decals.push_back(ui::StarSprite());
  return decals;
}

Sprite BrushSprite() { return {Resources::Load<Texture>(kBrushTexture)}; }

Sprite ColourWheel() { return {Resources::Load<Texture>(kColourWheel)}; }

void RegisterAssets() {
  for (int number = 1; number <= cars::kPlayerCarCount; ++number) {
    Resources::RegisterTemplate(Concat("carModel/Car", number),
                                [number](SceneObject& root) { BuildCar(root, number); });
  }
  for (int cube = 0; cube < kCubeCount; ++cube) {
    Resources::Register(Concat("renderer/cuberenderer", cube), [cube] { return ReflectionCube(kEffects[cube]); });
  }
  Resources::Register(kColourWheel, MakeColourWheel);
  Resources::Register(kBrushTexture, [] { return SoftDisc(64, 0.55f); });
  Resources::Register(kRepaintTexture, [] { return SoftDisc(64, 0.8f); });
  Resources::RegisterTemplate("TexturePainter-Instances/BrushEntity",
                              [](SceneObject& root) { Stroke(root, kBrushTexture, 1); });
  Resources::RegisterTemplate("TexturePainter-Instances/DecalEntity", [](SceneObject& root) { Stroke(root, {}, 2); });
  Resources::RegisterTemplate("TexturePainter-Instances/RepaintEntity",
                              [](SceneObject& root) { Stroke(root, kRepaintTexture, 0); });
}

}  // namespace cs::garage
