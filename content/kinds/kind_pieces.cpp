/*
 * Assembles the props that missions share: end zones, checkpoint rings, stars, cones, and markers
 * for cameras and poses. Each prop becomes a child of the object handed in, and those that stand
 * in the world get their height from Ground. The colliders added here are triggers, so vehicles
 * pass through them, and the script that answers a trigger sits on the same object. Rings have to
 * be built in driving order, as each call links its ring to the one before.
 */
#include "content/kinds/kind_pieces.h"

#include "content/driving/effects.h"
#include "content/driving/hidden_stars.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/world/layout.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/missions/kinds/check_main.h"
#include "game/missions/kinds/check_warn.h"
#include "game/missions/markers/beacon.h"
#include "game/missions/markers/clignote.h"
#include "game/missions/markers/end_mission.h"
#include "game/missions/write.h"

namespace cs::kinds {
namespace {

constexpr float kStarHeight = 1.2f;
constexpr Color kEndGreen{0.2f, 1, 0.35f, 1};

/// Takes the kind's objective, story box and warning off the HUD when its piece goes, however the mission ended, so
/// that free roam does not go on showing them.
class HudLinesGo : public Component {
 public:
  // Found once at creation and tested again before use, as the camera's object may have gone by
  // the time this one is disabled.
  void OnCreate() override { m_hud = FindOn<Write>("Main Camera"); }
  void OnDisable() override {
    if (m_hud) m_hud->Clear();
  }

 private:
  Ref<Write> m_hud;
};

}  // namespace

// HudLinesGo sits on this very object, so disabling it clears the HUD as surely as removing it
// does: keep it active while its lines are wanted.
SceneObject& MissionObject(SceneObject& piece) {
  SceneObject& mission = piece.AddChild("Mission");
  AddSound(mission, sounds::Checkpoint());
  mission.Add<HudLinesGo>();
  return mission;
}

// Only x and z count. The height passed in is dropped, so a lift has to be added to the result.
Vec3 Ground(Vec3 point) { return world::Island().Ground({point.x, point.z}); }

EndZone AddEndZone(SceneObject& piece, Vec3 ground, bool open, float size) {
  SceneObject& object = piece.AddChild("EndMission", Ground(ground));
  // At the default size of 8 the trigger is an 8 m square, 4 m high, while the visible pad is a
  // disc of radius 4: the square's corners count too, though they lie outside the disc.
  object.Add<BoxCollider>(Vec3(size, 4, size), Vec3(0, 2, 0)).isTrigger = true;
  const MeshPtr pad = MeshBuilder().Disc({0, 0.08f, 0}, 0.5f * size, kUp, 32).Build();
  object.Add<MeshRenderer>(pad, MakeMaterial(Shaders::kUnlitTransparent)).castShadows = false;
  auto& marker = object.Add<Clignote>();
  marker.isWarning = open;
  marker.colorWarn = kEndGreen;
  auto& zone = object.Add<EndMission>();
  AddLightColumn(object, kEndGreen, 0.5f * size, 30);

  SceneObject& beacon = object.AddChild("Beacon");
  auto& rings = beacon.Add<Beacon>();
  // These are world heights, taken once from where the zone stands, while the rings below are
  // placed locally at 4, 18, 32 and 46 m. Moving the zone afterwards would leave the limits
  // behind.
  rings.minY = object.Position().y + 1;
  rings.maxY = object.Position().y + 60;
  const MeshPtr ring = MeshBuilder().Tint(kEndGreen).Torus({}, 2.2f, 0.18f, 24, 4).Build();
  for (int i = 0; i < 4; ++i) {
    SceneObject& one = beacon.AddChild("Ring", {0, 4 + 14.f * float(i), 0});
    one.Add<MeshRenderer>(ring, materials::Glowing()).castShadows = false;
    one.Add<BeaconRing>();
  }
  return {object, zone, marker};
}

CheckWarn& AddRing(SceneObject& parent, const Pose& pose, float radius, CheckWarn* previous) {
  // A torus lies flat: the ring's object is turned to stand it up, so its local Y runs along the road.
  const Quat upright = pose.rotation * Euler(90, 0, 0);
  // The centre is raised by the radius and 0.4 more, so with a tube of 0.32 the inner ring clears
  // the ground by 0.08 m.
  SceneObject& object = parent.AddChild("Checkpoint", Ground(pose.position) + (radius + 0.4f) * kUp, upright);
  object.Add<BoxCollider>(Vec3(2 * radius, 1.5f, 2 * radius)).isTrigger = true;
  object.Add<MeshRenderer>(MeshBuilder().Torus({}, radius, 0.32f, 32, 6).Build(), MakeMaterial(Shaders::kUnlit))
      .castShadows = false;
  object.AddChild("torusgrand")
      .Add<MeshRenderer>(MeshBuilder().Torus({}, radius + 0.9f, 0.1f, 32, 4).Build(),
                         MakeMaterial(Shaders::kUnlitTransparent))
      .castShadows = false;
  auto& ring = object.Add<CheckWarn>();
  // Both directions are linked here; a null previous leaves this ring as the first of its course.
  if (previous) {
    ring.previousCheck = Ref<CheckWarn>(previous);
    previous->nextCheck = Ref<CheckWarn>(&ring);
  }
  return ring;
}

SceneObject& StarObject(SceneObject& mission, Vec3 ground) {
  SceneObject& object = mission.AddChild("Star", Ground(ground) + kStarHeight * kUp);
  // A radius of 2.2 around a centre 1.2 m up reaches down to the ground, so a near pass is enough
  // to touch it.
  object.Add<SphereCollider>(2.2f).isTrigger = true;
  SceneObject& model = object.AddChild("Model");
  model.Add<MeshRenderer>(StarMesh(), materials::Glowing());
  Spin(model, 110);
  return object;
}

SceneObject& AddCone(SceneObject& parent, Vec3 ground, bool touched) {
  SceneObject& cone = parent.AddChild("Cone", Ground(ground));
  MeshBuilder mesh;
  mesh.Tint(palette::kOrange).Cone({}, {0, 0.75f, 0}, 0.22f, 0.04f, 10);
  mesh.Tint(kWhite).Cylinder({0, 0.38f, 0}, {0, 0.5f, 0}, 0.14f, 10);
  mesh.Tint(palette::kOrange).Box({0, 0.02f, 0}, {0.5f, 0.04f, 0.5f});
  cone.Add<MeshRenderer>(mesh.Build(), materials::Matte());
  // Without touched the cone has no collider at all and is mere scenery.
  if (touched) {
    cone.Add<BoxCollider>(Vec3(0.8f, 1.2f, 0.8f), Vec3(0, 0.6f, 0)).isTrigger = true;
    cone.Add<ConeTouched>();
  }
  return cone;
}

void AddFlyBy(OlderMission& mission, Vec3 from, Vec3 lookAt) {
  // The two points must differ, or there is no direction to look in. Neither goes through Ground,
  // so their heights stay as given.
  mission.CameraFirstPos = mission.Object().AddChild("CameraFirstPos", from, LookRotation(lookAt - from, kUp));
  mission.CameraFirstLook = mission.Object().AddChild("CameraFirstLook", lookAt);
}

void AddForcedPose(OlderMission& mission, const Pose& pose) {
  mission.ForcePosHeli = mission.Object().AddChild("ForcePosHeli", Ground(pose.position) + 0.3f * kUp, pose.rotation);
}

}  // namespace cs::kinds
