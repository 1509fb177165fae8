/*
 * Adds scenery with moving parts to a stage. Each public function registers a fixture, a lambda
 * that later receives the root object and hangs models and behaviour components on it. What a
 * fixture needs is captured by value, since it may run after the call has returned. The turbine
 * and the Ferris wheel also stand a fixed prop on the land, and their moving part is placed to fit
 * it. Meshes built here come through Once, so that repeated scenery can share them.
 */
#include "content/world/props/moving.h"

#include "content/modelling/materials.h"
#include "content/modelling/painter.h"
#include "content/modelling/palette.h"
#include "content/world/props/country.h"
#include "content/world/props/textures.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/effects/billboards.h"
#include "game/core/effects/material_effects.h"
#include "game/core/effects/spinners.h"
#include "game/core/quality/distance_switches.h"
#include "game/core/world/props.h"

namespace cs::world {
namespace {

using namespace palette;
constexpr auto kOpen = MeshBuilder::Ends::Open;
// In degrees. The mast and the rotor both use it, so they face the same way.
constexpr float kWindHeading = 235;
constexpr float kFerrisRadius = 18, kFerrisHub = 22;
constexpr int kGondolas = 12;

SceneObject& AddModel(SceneObject& parent, std::string name, const MeshPtr& mesh, Vec3 position = {},
                      const MaterialPtr& material = materials::Matte()) {
  SceneObject& object = parent.AddChild(std::move(name), position);
  object.Add<MeshRenderer>(mesh, material);
  return object;
}

// Relative to the hub, 30 degrees apart. Index 12 comes round to index 0 again, which
// MakeFerrisRim relies on to close its last segment.
Vec3 OnFerrisRim(int gondola) { return AngleAxis(360 * float(gondola) / kGondolas, kForward) * kUp * kFerrisRadius; }

Prop MakeFerrisStand() {
  PropBuilder stand;
  for (const Vec2& foot : {Vec2(-9, -4), Vec2(-9, 4), Vec2(9, -4), Vec2(9, 4)}) {
    // A foot's y is a distance along Z. The legs start 2 m under the ground and lean in to z = 2
    // or -2 at the hub, leaving room for the rims at 1.3 and -1.3 to turn between them. The axle,
    // 2.2 m to each side, reaches into the legs.
    stand.body.Tint(kChalk).Beam(AtHeight(foot, -2), {0, kFerrisHub, foot.y / 2}, {0.7f, 0.7f});
  }
  stand.body.Tint(kRed);
  // The platform's top is at -2 + 3 = 1 m. The lowest gondola's floor passes at 22 - 18 - 2.8 =
  // 1.2 m, so a change to the radius, hub or gondola must keep that gap.
  return stand.SolidBlock({0, -2, 0}, {20, 3, 9}).Build({22, 11});
}

MeshPtr MakeFerrisRim() {
  MeshBuilder rim;
  rim.Tint(kRed).Cylinder(kForward * -2.2f, kForward * 2.2f, 1.2f);
  for (int gondola = 0; gondola < kGondolas; ++gondola) {
    for (const Vec3& side : {kForward * 1.3f, kForward * -1.3f}) {
      rim.Tint(kChalk).Cylinder(side, OnFerrisRim(gondola) + side, 0.16f, 3, kOpen);
      rim.Tint(kRed).Cylinder(OnFerrisRim(gondola) + side, OnFerrisRim(gondola + 1) + side, 0.25f, 3, kOpen);
    }
  }
  return rim.Build();
}

MeshPtr MakeGondola() {
  MeshBuilder gondola;
  // The origin is the point of suspension on the rim, and the cabin hangs below it.
  gondola.Tint(kYellow)
      .Cone({0, -0.8f, 0}, {}, 1.3f, 0, 6)
      .Tint(kTeal)
      .Cone({0, -2.8f, 0}, {0, -1.8f, 0}, 0.9f, 1.2f, 6);
  return gondola.Tint(kChalk).Cylinder({0, -2, 0}, {}, 0.1f, 3, kOpen).Build();
}

MeshPtr MakeBeams() {
  MeshBuilder beams;
  for (const float way : {-1.f, 1.f}) beams.Cone({}, kForward * 34.f * way, 0.7f, 3.4f, 6, kOpen);
  return beams
      .Edit([](MeshBuilder::Vertex& vertex) {
        // Fades to black with distance from the lamp, half way at 17 m. The material is additive
        // and black adds nothing, so the beams have no visible end.
        vertex.color = Lerp(kLamplight.Shaded(0.3f), kBlack, Length(vertex.position) / 34);
      })
      .Build();
}

MeshPtr MakeHalo() { return MeshBuilder().Panel({}, {12, 12}, -kForward).Build(); }

Image PaintHalo() {
  // The glow reaches black at the image's edge, which keeps the square panel from showing when it
  // is drawn additively.
  return Painter(64, 64, kBlack).Fill(Ink::Radial({32, 32}, 32, kLamplight.Shaded(0.6f), kBlack)).Take();
}

MeshPtr MakeRadar() {
  return MeshBuilder().Tint(kChalk).Block({}, {0.4f, 3, 0.4f}).Box(kUp * 3.f, {4.5f, 0.4f, 0.4f}).Build();
}

MeshPtr MakeWindsock() {
  MeshBuilder sock;
  sock.Tint(kChalk).Cylinder(-kUp, kUp * 6.f, 0.07f, 4);
  const auto ring = [](int band) { return Vec3(0, 5.7f - 0.1f * float(band), 0.7f * float(band)); };
  for (int band = 0; band < 4; ++band) {
    const float radius = 0.45f - 0.07f * float(band);
    // Each band narrows by 0.07, which is also the step between bands, so one ends at the radius
    // where the next begins: 0.45 to 0.38, then 0.38 to 0.31.
    sock.Tint(band % 2 ? kChalk : kOrange).Cone(ring(band), ring(band + 1), radius, radius - 0.07f, 6);
  }
  return sock.Build();
}

/// The water that falls from the wheel's paddles.
MeshPtr MakeMillRace() {
  return MeshBuilder()
      .Tint(Lerp(kTeal, kSnow, 0.7f).WithAlpha(0.6f))
      .Quad({-4.3f, -3.2f, -0.6f}, {-4, 0.5f, -0.6f}, {-4, 0.5f, 0.6f}, {-4.3f, -3.2f, 0.6f})
      .Build();
}

}  // namespace

void AddWindTurbine(Landscape& land, Vec2 at) {
  land.Stand(props::TurbineMast(), at, kWindHeading);
  const Quat facing = Euler(0, kWindHeading, 0);
  // The rotor is a child of the root and not of the mast, so the hub's offset has to be turned by
  // the same heading here.
  const Vec3 hub = land.layout.Ground(at) + facing * props::kTurbineHub;
  // Speed and phase are drawn now, not when the fixture runs, so they depend on the order of the
  // calls on this land alone.
  land.AddFixture([=, speed = land.random.Float(45, 60), phase = land.random.Float(0, 120)](SceneObject& root) {
    SceneObject& rotor = AddModel(root, "Turbine Rotor", props::TurbineRotor(), hub);
    // The phase turns the rotor about its own axis first and the heading is applied after. The
    // other way round, the axis would no longer follow the wind.
    rotor.SetLocalRotation(facing * Euler(0, 0, phase));
    rotor.Add<rotate>().axis = kForward * speed;
    rotor.Add<DistanceObjectTrack>().DistanceMax = 1500;
  });
}

void AddFerrisWheel(Landscape& land, Vec2 at) {
  land.Stand(Once<MakeFerrisStand>(), at);
  land.AddFixture([hub = land.layout.Ground(at) + kUp * kFerrisHub](SceneObject& root) {
    SceneObject& wheel = AddModel(root, "Ferris Wheel", Once<MakeFerrisRim>(), hub);
    auto& spin = wheel.Add<RotationWheel>();
    spin.direction = kForward;
    spin.speed = 6;
    for (int gondola = 0; gondola < kGondolas; ++gondola) {
      // As children of the wheel the gondolas are carried round by it, and would tip over with it
      // but for KeepUpright.
      AddModel(wheel, "Gondola", Once<MakeGondola>(), OnFerrisRim(gondola)).Add<KeepUpright>().KeepRot = {};
    }
    wheel.Add<DistanceObjectTrack>().DistanceMax = 1100;
  });
}

void AddMillWheel(StageSet& set, Vec3 hub) {
  set.AddFixture([hub](SceneObject& root) {
    // Wheel and race are children of this half-turned object, so the water modelled at x = -4
    // falls at x = 4 from the hub in the stage.
    SceneObject& mill = root.AddChild("Mill", hub, Euler(0, 180, 0));
    SceneObject& wheel = AddModel(mill, "Wheel", props::MillWheel());
    wheel.Add<Muehlenrad>();
    SceneObject& race = AddModel(mill, "Race", Once<MakeMillRace>(), {},
                                 MakeMaterial(Shaders::kUnlitTransparent, kWhite, textures::Ripples()));
    race.Add<Red_UVScroller>();
    // Starts switched off, and is then left to the detail component, which lists it in allActive.
    race.SetActive(false);
    auto& detail = mill.Add<ManageObjectDetail>();
    detail.DistanceMult = 0.5f;
    detail.allActive = {race};
  });
}

void AddLighthouseBeam(StageSet& set, Vec3 lamp) {
  set.AddFixture([lamp](SceneObject& root) {
    SceneObject& light = root.AddChild("Lighthouse Lamp", lamp);
    // The beams turn on an object of their own, so their rotation does not reach the halo beside
    // them.
    AddModel(light, "Beams", Once<MakeBeams>(), {}, MakeMaterial(Shaders::kAdditive)).Add<RotationModel>().speed = 40;
    const MaterialPtr glow = MakeMaterial(Shaders::kAdditive, kWhite, Texture::Painted(64, 64, PaintHalo));
    AddModel(light, "Halo", Once<MakeHalo>(), {}, glow).Add<BillboardLook>();
    light.Add<DistanceObjectMission>();
  });
}

void AddWindsock(StageSet& set, Vec3 foot) {
  set.AddFixture([foot](SceneObject& root) {
    SceneObject& sock = AddModel(root, "Windsock", Once<MakeWindsock>(), foot);
    sock.Add<BillBoardY>().OffsetY = 60;
    sock.Add<DistanceObjectMini>();
  });
}

void AddRadar(StageSet& set, Vec3 foot) {
  set.AddFixture([foot](SceneObject& root) {
    SceneObject& radar = AddModel(root, "Radar", Once<MakeRadar>(), foot);
    radar.Add<RotateY>();
    radar.Add<DistanceObject>();
  });
}

}  // namespace cs::world
