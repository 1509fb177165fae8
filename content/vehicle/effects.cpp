/*
 * Sets up the particles, materials and meshes for a car's effects: smoke, sparks, flames, skid
 * marks, lamp glow, contact shadow and light bar. Their textures come from Pattern, which
 * evaluates a colour function over a small square. The Build functions fit out an object they are
 * given, while the Add functions create a child and return it or its main component. Glow and
 * shadow materials are made once and shared, so a change to one reaches all its users.
 */
#include "content/vehicle/effects.h"

#include "content/modelling/mesh_builder.h"
#include "content/modelling/painter.h"
#include "content/modelling/palette.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/core/player/extras/gyro_manage.h"
#include "game/vehicle/visuals/exhaust.h"
#include "game/vehicle/wheels/skidmarks.h"

namespace cs {
namespace {

constexpr int kTextureSide = 64;

/// A square picture from the colour at each point of -1..1.
TexturePtr Pattern(Color (*colorAt)(Vec2 point)) {
  return Texture::Painted(kTextureSide, kTextureSide, [colorAt] {
    // Maps pixels to -1..1: 0 becomes -1, 32 becomes 0 and 64 becomes 1.
    const Ink ink([colorAt](Vec2 pixel) { return colorAt(pixel / (kTextureSide / 2.f) - 1.f); });
    return Painter(kTextureSide, kTextureSide, kWhite.WithAlpha(0)).Fill(ink).Take();
  });
}

/// Darkest along the tread's ribs, and soft at the shoulders.
Color Rubber(Vec2 point) {
  // The cosine repeats every 0.5, which puts full-strength ribs at -0.5, 0 and 0.5 with alpha 0.7
  // between them. Nothing depends on y, so the tread looks the same along its length.
  const float ribs = 0.85f + 0.15f * std::cos(point.x * 4 * kPi);
  return kWhite.WithAlpha(ribs * SmoothStep(0.95f, 0.6f, std::abs(point.x)));
}

// Reaches zero at 0.95, short of the edge, so that the square's outline does not show.
Color Glow(Vec2 point) { return kWhite.WithAlpha(Square(SmoothStep(0.95f, 0, Length(point)))); }

Color Shade(Vec2 point) {
  // Distance past a solid core of 0.45 by 0.68, scaled so that it is 1 right at the edges: 0.45 +
  // 0.55 and 0.68 + 0.32. Dividing each axis apart rounds the corners into ellipses.
  const Vec2 beyondCore = glm::max(glm::abs(point) - Vec2(0.45f, 0.68f), Vec2(0)) / Vec2(0.55f, 0.32f);
  return kWhite.WithAlpha(SmoothStep(1, 0, Length(beyondCore)));
}

const MaterialPtr& GlowMaterial() {
  static const MaterialPtr material = MakeMaterial(Shaders::kAdditive, kWhite, Pattern(Glow));
  return material;
}

const MaterialPtr& ShadowMaterial() {
  static const MaterialPtr material = [] {
    MaterialPtr shade = MakeMaterial(Shaders::kUnlitTransparent, Rgb(0x080a14, 0.6f), Pattern(Shade));
    // Biased in depth so that the patch does not flicker against the road it almost touches. The
    // order puts it over the skid marks, which use -2.
    shade->depthBias = 2;
    shade->drawOrder = -1;
    return shade;
  }();
  return material;
}

ParticleSystem& AddFlame(SceneObject& pipe) {
  SceneObject& object = pipe.AddChild("Flame");
  auto& flame = object.Add<ParticleSystem>();
  flame.material = GlowMaterial();
  // Starts off; AddExhaust hands the flame to the exhaust component.
  flame.emitting = false;
  // Particles live in the pipe's space, so the flame stays at the mouth when the car moves fast.
  flame.worldSpace = false;
  flame.rate = 110;
  flame.coneAngle = 5;
  flame.lifetime = {0.08f, 0.15f};
  flame.startSpeed = {4, 6};
  flame.startSize = {0.4f, 0.55f};
  flame.sizeOverLife = Curve::Linear({{0, 0.6f}, {0.3f, 1}, {1, 0.3f}});
  flame.colorOverLife.alphas = {{0.5f, 1}, {1, 0}};

  // Offset along the pipe's forward axis, which AddExhaust turns backwards, so the light sits
  // behind the mouth.
  auto& light = object.AddChild("FlameLight", {0, 0, 0.4f}).Add<Light>();
  light.range = 2.5f;
  light.intensity = 1.2f;
  return flame;
}

}  // namespace

void BuildTyreSmoke(SceneObject& root) {
  // From the contact patch, up and back.
  root.SetPose({{0, -0.2f, -0.25f}, Euler(-35, 180, 0)});
  auto& smoke = root.Add<ParticleSystem>();
  // Mostly by the metre, so that wheels spinning at a standstill, as at a launch, leave the car in view.
  smoke.rate = 6;
  // At 10 m/s this adds 18 puffs a second to the steady 6. With a mean life of 1.5 s, about 36 are
  // alive, and the cap of 70 is reached near 23 m/s.
  smoke.ratePerMetre = 1.8f;
  smoke.maxParticles = 70;
  smoke.coneAngle = 40;
  smoke.box = {0.25f, 0.1f, 0.2f};
  smoke.inheritVelocity = 0.55f;
  smoke.lifetime = {1.1f, 1.9f};
  smoke.startSpeed = {1, 2.6f};
  smoke.startSize = {1.5f, 2.5f};
  smoke.spin = {-50, 50};
  smoke.acceleration = {0, 0.9f, 0};
  smoke.drag = 1.6f;
  smoke.sizeOverLife = Curve::Linear({{0, 0.2f}, {0.15f, 0.52f}, {0.5f, 0.85f}, {1, 1.1f}});
  smoke.colorOverLife.alphas = {{0, 0.25f}, {0.06f, 0.5f}, {0.4f, 0.3f}, {1, 0}};
}

void BuildSparks(SceneObject& root) {
  // Turns the forward axis up, so that the wide cone below opens away from the ground.
  root.SetLocalEulerAngles({-90, 0, 0});
  auto& sparks = root.Add<ParticleSystem>();
  sparks.material = GlowMaterial();
  // A one-shot effect: no steady rate and no loop, just 14 sparks each time it is played.
  sparks.playOnEnable = false;
  sparks.loop = false;
  sparks.duration = 0.05f;
  sparks.rate = 0;
  sparks.burst = 14;
  sparks.coneAngle = 85;
  sparks.lifetime = {0.25f, 0.6f};
  sparks.startSpeed = {3, 10};
  sparks.startSize = {0.07f, 0.14f};
  sparks.startColor = {palette::kOrange, palette::kLamplight};
  sparks.acceleration = {0, -12, 0};
  sparks.stretch = 0.05f;
  sparks.colorOverLife.alphas = {{0.6f, 1}, {1, 0}};
}

void BuildSkidmarks(SceneObject& root) {
  const MaterialPtr rubber = MakeMaterial(Shaders::kUnlitTransparent, kWhite, Pattern(Rubber));
  rubber->depthBias = 2;
  rubber->drawOrder = -2;  // under the shadows and the smoke
  root.Add<Quorv1_Skidmarks>().skidmarksMaterial = rubber;
}

void BuildLampProjector(SceneObject& root) {
  auto& projector = root.Add<Projector>();
  // Has a material of its own and borrows only the glow's texture, so setting it up leaves the
  // shared glow material as it was.
  projector.material = MakeMaterial(Shaders::kAdditive);
  projector.material->SetTexture("_ShadowTex", GlowMaterial()->MainTexture());
}

Quorv1_Exhaust& AddExhaust(SceneObject& chassis, Vec3 mouth) {
  // Faces backwards, so smoke and flame leave the pipe away from the car.
  SceneObject& pipe = chassis.AddChild("Exhaust", mouth, Euler(0, 180, 0));
  auto& smoke = pipe.Add<ParticleSystem>();
  smoke.emitting = false;
  smoke.rate = 9;
  // At 9 puffs a second living at most 0.7 s, about 6 are alive at once, below this cap.
  smoke.maxParticles = 10;
  smoke.inheritVelocity = 0.8f;
  smoke.lifetime = {0.4f, 0.7f};
  smoke.startSpeed = {0.8f, 1.3f};
  smoke.startSize = {0.3f, 0.45f};
  smoke.acceleration = {0, 0.6f, 0};
  smoke.sizeOverLife = Curve::Linear({{0, 0.25f}, {1, 1}});
  smoke.colorOverLife.alphas = {{0, 0.22f}, {1, 0}};

  auto& exhaust = pipe.Add<Quorv1_Exhaust>();
  exhaust.flame = AddFlame(pipe);
  exhaust.flameColor = palette::kOrange;
  exhaust.boostFlameColor = Rgb(0x4f9bff);
  return exhaust;
}

SceneObject& AddContactShadow(SceneObject& parent, const cars::CarLayout& layout) {
  const Vec3 size = layout.bounds.Size();
  // 2 cm above the road. The patch is larger than the car because the pattern fades out towards
  // its edges.
  const Vec3 middle = Flat(layout.bounds.Center()) + kUp * 0.02f;
  const MeshPtr patch = MeshBuilder().Panel(middle, {size.x + 0.8f, size.z + 0.7f}, kUp).Build();
  SceneObject& shadow = parent.AddChild("ContactShadow");
  // The patch is itself a painted shadow, so it must not cast another.
  shadow.Add<MeshRenderer>(patch, ShadowMaterial()).castShadows = false;
  return shadow;
}

Gyrophare& AddLightBar(SceneObject& car, const cars::CarLayout& layout) {
  SceneObject& bar = car.AddChild("Gyrophare", layout.roof + 0.15f * kUp);
  auto& gyro = bar.Add<Gyrophare>();
  // Makes one flare of the bar, dark at first, and returns a reference for the Gyrophare to hold.
  const auto flare = [&bar](const char* name, float x, Color color) {
    auto& one = bar.AddChild(name, {x, 0, 0}).Add<LensFlare>();
    one.color = color;
    one.size = 1.4f;
    one.brightness = 0;
    return Ref<LensFlare>(&one);
  };
  gyro.red = flare("Red", -0.4f, {1, 0.1f, 0.1f, 1});
  gyro.blue = flare("Blue", 0.4f, {0.15f, 0.35f, 1, 1});
  return gyro;
}

}  // namespace cs
