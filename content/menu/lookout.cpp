/*
 * Builds the scenery behind the menus from generated meshes and placed props, and the camera for
 * it. Positions are mostly polar: degrees round from the sea and a distance from the middle of the
 * pad. BuildLookout first sets the sky and lights, then adds ground, shores, tyre marks and sea to
 * one Scenery and hands that to Furnish for the props. The random generators start from fixed
 * seeds, so the layout does not change from visit to visit.
 */
#include "content/menu/lookout.h"

#include "content/modelling/materials.h"
#include "content/modelling/palette.h"
#include "content/world/props/buildings.h"
#include "content/world/props/harbour.h"
#include "content/world/props/nature.h"
#include "content/world/props/racing.h"
#include "content/world/props/street.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"

namespace cs {
namespace {

namespace props = world::props;

constexpr float kLookoutRadius = 15;
constexpr float kSeaLevel = -3;
constexpr float kLawnRadius = 23;
constexpr int kPadSides = 64;

/// On the ground, `degrees` round from the sea towards +X.
Vec3 Around(float degrees, float radius, float height = 0) { return Euler(0, degrees, 0) * Vec3(0, height, radius); }

// Lays one flat piece of a ring, so a curve is made of many short ones. The corners run inner,
// outer, outer, inner; swapping the two angles would turn the quad over.
void Band(MeshBuilder& mesh, Vec3 center, float inner, float outer, float fromDegrees, float toDegrees) {
  mesh.Quad(center + Around(fromDegrees, inner), center + Around(fromDegrees, outer), center + Around(toDegrees, outer),
            center + Around(toDegrees, inner));
}

MeshPtr Headland() {
  MeshBuilder mesh;
  mesh.Tint(palette::kAsphalt).Disc({}, kLookoutRadius, kUp, kPadSides);
  // 64 sides make steps of 5.625 degrees. The count has to stay even, or the first and last kerb
  // pieces, which touch, would both be red.
  constexpr float kStep = 360.f / kPadSides;
  for (int side = 0; side < kPadSides; ++side) {
    mesh.Tint(side % 2 ? palette::kChalk : palette::kRed);
    Band(mesh, {}, kLookoutRadius, kLookoutRadius + 0.9f, side * kStep, (side + 1) * kStep);
  }
  // The profiles share their edges so that no gap opens: the lawn begins where the kerb ends, at
  // 15.9, and the sand begins at the lawn's rim, at 23 and -0.3, and runs on to 0.5 below the sea.
  mesh.Tint(palette::kGrass).Lathe({{kLawnRadius, -0.3f}, {kLookoutRadius + 0.9f, 0}}, kPadSides);
  mesh.Tint(palette::kSand).Lathe({{kLawnRadius + 9, kSeaLevel - 0.5f}, {kLawnRadius, -0.3f}}, kPadSides);
  return mesh.Build();
}

/// Old doughnuts: pairs of arcs that fade in and out.
MeshPtr TyreMarks() {
  constexpr int kDoughnuts = 9, kSegments = 40;
  constexpr float kTrack = 1.5f, kWidth = 0.22f;
  MeshBuilder mesh;
  Random random(7);
  for (int doughnut = 0; doughnut < kDoughnuts; ++doughnut) {
    const Vec3 center = Around(random.Float(0, 360), random.Float(0.5f, 3), 0.005f);
    // Even the widest mark stays on the pad: 3 off the middle + 9 + 1.5 + 0.22 is 13.72, inside
    // the radius of 15. Forty segments of 4 to 8 degrees cover 160 to 320 degrees, so no circle
    // closes.
    const float radius = random.Float(3.5f, 9), start = random.Float(0, 360), step = random.Float(4, 8);
    for (int segment = 0; segment < kSegments; ++segment) {
      mesh.Tint(kBlack.WithAlpha(0.3f * std::sin(kPi * (segment + 0.5f) / kSegments)));
      for (const float wheel : {radius, radius + kTrack}) {
        Band(mesh, center, wheel, wheel + kWidth, start + segment * step, start + (segment + 1) * step);
      }
    }
  }
  return mesh.Build();
}

/// A ridge of low-poly peaks across the water.
void Ridge(MeshBuilder& mesh, Random& random, float fromDegrees, float toDegrees, float distance, float height) {
  for (float degrees = fromDegrees; degrees < toDegrees; degrees += random.Float(3, 6)) {
    // The sine makes the ridge highest in its middle: the last factor goes from 0.35 at the ends
    // to 1.35, so a height of 46 gives peaks of up to about 62.
    const float tall =
        height * random.Float(0.6f, 1) * (0.35f + std::sin(kPi * InverseLerp(fromDegrees, toDegrees, degrees)));
    const auto frame =
        mesh.At(Around(degrees, distance * random.Float(0.92f, 1.08f), kSeaLevel), Euler(0, degrees * 37, 0));
    mesh.Tint(Lerp(palette::kPine, palette::kSlate, random.Float(0.3f, 1)));
    mesh.Lathe({{tall * 2.6f, 0}, {tall * 1.2f, tall * 0.5f}, {0, tall}}, 7);
  }
}

MeshPtr FarShores() {
  MeshBuilder mesh;
  // Both ridges draw from this one sequence, so a change to the first also reshapes the second.
  Random random(3);
  Ridge(mesh, random, -100, -20, 560, 46);
  Ridge(mesh, random, 26, 110, 600, 40);
  mesh.Tint(palette::kSand).Ellipsoid(Around(-33, 400, kSeaLevel), {150, 3, 60}, 12);
  mesh.Tint(palette::kRock).Ellipsoid(Around(27, 190, kSeaLevel), {24, 6, 18}, 7);
  return mesh.Build();
}

void Stand(Scenery& scenery, const world::Prop& prop, Vec3 position, float heading = 0, float scale = 1) {
  for (const SceneryModelPtr& model : prop.models) {
    scenery.Add(model, Placement(position, Euler(0, heading, 0), Vec3(scale)));
  }
}

void Furnish(Scenery& scenery) {
  Random random(11);
  for (const float degrees : {-78.f, -64.f, -47.f, -38.f, 36.f, 49.f, 57.f, 74.f, 95.f, -100.f}) {
    Stand(scenery, random.Pick(props::Palms()), Around(degrees, random.Float(20, 23), -0.3f), random.Float(0, 360),
          random.Float(0.75f, 1));
  }
  for (float degrees = -120; degrees < 120; degrees += random.Float(5, 11)) {
    const auto& plants = random.Chance(0.4f) ? props::Flowers() : props::GrassTufts();
    Stand(scenery, random.Pick(plants), Around(degrees, random.Float(17, 22), -0.15f), random.Float(0, 360));
    if (std::abs(degrees) > 28)
      Stand(scenery, random.Pick(props::Bushes()), Around(degrees, 22.5f, -0.4f), degrees, 0.7f);
  }
  for (const float degrees : {-70.f, -56.f, 52.f, 66.f}) {
    Stand(scenery, props::TyreWall(), Around(degrees, kLookoutRadius + 2, -0.05f), degrees + 180);
  }

  // Shares its 27 degrees and its distance of 190 with the rock in FarShores, and the towers below
  // stand around the sand placed there at -33 and 400, so move them together.
  Stand(scenery, props::Lighthouse(), Around(27, 190, kSeaLevel + 5), 0, 0.6f);
  for (const float degrees : {-11.f, 20.f, 41.f}) {
    Stand(scenery, random.Pick(props::SailingBoats()), Around(degrees, random.Float(170, 240), kSeaLevel), 70, 0.6f);
  }
  for (float degrees = -48; degrees < -18; degrees += 2.6f) {
    Stand(scenery, random.Pick(props::Towers()), Around(degrees, random.Float(380, 430), kSeaLevel), 20,
          random.Float(0.4f, 0.7f));
  }
}

void AddSunset() {
  Environment& environment = Environment::Current();
  environment.sky = {.zenith = Rgb(0x30348a),
                     .horizon = Rgb(0xffa873),
                     .sunGlow = Rgb(0xff8a3a),
                     .cloud = Rgb(0xffb9a6),
                     .cloudCover = 0.35f};
  environment.skyLight = Rgb(0xb4a8cc);
  environment.groundLight = Rgb(0x8c6c5c);
  environment.hazeStart = 0.06f;

  // Heading 194 is 14 + 180, so the light comes from 14 degrees round from the sea, and the tilt
  // of 4.5 keeps it just above the horizon.
  auto& sun = SceneObject::Create("Sun", {}, Euler(4.5f, 194, 0)).Add<Light>();
  sun.kind = Light::Kind::Directional;
  sun.color = Rgb(0xffc088);
  sun.intensity = 1.3f;
  sun.shadows = false;  // it is too low to cast any that would show

  // The sun stands behind the car, so a lamp lights the side that is on show.
  auto& lamp = SceneObject::Create("Lamp", {-2, 6, -8}).Add<Light>();
  lamp.color = palette::kLamplight;
  lamp.range = 30;
  lamp.intensity = 0.8f;
}

}  // namespace

SceneObject& BuildLookout() {
  AddSunset();
  SceneObject& root = SceneObject::Create("Lookout");
  auto& scenery = root.Add<Scenery>();
  // Static, so these three are generated on the first visit only; the sea and both materials are
  // made anew each time.
  static const MeshPtr headland = Headland(), marks = TyreMarks(), shores = FarShores();
  scenery.Add(headland, materials::Matte());
  scenery.Add(shores, materials::Matte());
  const MaterialPtr rubber = MakeMaterial(Shaders::kUnlitTransparent);
  rubber->depthBias = 1;
  rubber->drawOrder = -1;
  scenery.Add(marks, rubber);

  MeshBuilder sea;
  // The sea reaches in to 23, under the sand, whose slope meets the water at about 30.6, so its
  // inner edge stays hidden.
  sea.Tint(palette::kSea).Lathe({{900, kSeaLevel}, {300, kSeaLevel}, {90, kSeaLevel}, {kLawnRadius, kSeaLevel}}, 24);
  const MaterialPtr water = MakeMaterial(Shaders::kWater);
  water->drawOrder = -2;
  scenery.Add(sea.Build(), water);
  Furnish(scenery);
  return root;
}

SceneObject& AddLookoutCamera(float fieldOfView) {
  SceneObject& object = SceneObject::Create("Main Camera").SetTag("MainCamera");
  auto& camera = object.Add<Camera>();
  camera.fieldOfView = fieldOfView;
  // Matches the sea's outer edge at 900; the farthest peaks stand at 600 times 1.08, which is 648.
  camera.farClip = 900;
  return object;
}

}  // namespace cs
