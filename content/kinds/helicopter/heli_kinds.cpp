#include "content/helicopter/helicopter_panel.h"
#include "content/helicopter/player_helicopter.h"
#include "content/kinds/helicopter/heli_actors.h"
#include "content/kinds/kind_pieces.h"
#include "content/kinds/kind_scene.h"
#include "content/world/layout.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/player/helicopter/player_move_copter2.h"
#include "game/missions/actors/ladder.h"
#include "game/missions/actors/man_brain.h"
#include "game/missions/actors/wolf_one.h"
#include "game/missions/kinds/bird_ext.h"
#include "game/missions/kinds/rescue_heli.h"

namespace cs {
namespace {

constexpr float kPadHeading = 200;  // degrees, as on the Helipad scene

Pose PadPose() { return {world::Island().sites.helipad.centre + kUp * 0.05f, Euler(0, kPadHeading, 0)}; }

/// The anchor under the helicopter that ladders and chains hang from.
Ref<SceneObject> LadderAnchor() {
  const Ref<SceneObject> player = FindObject("Player");
  if (const Ref<SceneObject> anchor = player->FindChild("PlayerLadder")) return anchor;
  return player->AddChild("PlayerLadder", {0, 0.6f, 0.2f});
}

SceneObject& Zone(SceneObject& parent, const char* name, Vec3 ground, Vec3 size) {
  SceneObject& zone = parent.AddChild(name, kinds::Ground(ground));
  zone.Add<BoxCollider>(size, Vec3(0, size.y / 2, 0)).isTrigger = true;
  return zone;
}

/// A person waves in the meadow; the ladder goes down over the checkpoint beside him, and the base is the helipad.
void BuildRescue(SceneObject& piece) {
  heli_actors::KeepRopesOffThePlayer();
  const Vec3 meadow = world::Island().sites.meadow.centre;
  auto& rescue = kinds::AddMission<RescueHeli>(piece);
  SceneObject& mission = rescue.Object();
  const Vec3 man = kinds::Ground(meadow);
  rescue.myMan = heli_actors::AddPerson(mission, man, 30, false);
  rescue.myLadder = heli_actors::AddLadder(mission, LadderAnchor());

  auto& zone = Zone(mission, "SlowMode", meadow, {80, 60, 80}).Add<SlowZone>();
  zone.HandlesExit = false;
  const Vec3 hover = man + Vec3(0, 5.2f, 0) + Euler(0, 30, 0) * kForward * 0.6f;
  rescue.CheckLadder = mission.AddChild("CheckLadder", hover, Euler(0, 30, 0));
  rescue.CheckLadder->Add<BoxCollider>(Vec3(6, 5, 6)).isTrigger = true;
  rescue.CheckLadder->Add<LadderCheck>();
  rescue.CameraClimbLadder = mission.AddChild("CameraClimbLadder", man + Vec3(9, 4, -9));

  const kinds::EndZone base = kinds::AddEndZone(piece, PadPose().position, false, 12);
  rescue.Beacon = base.object->FindChild("Beacon");
  rescue.Beacon1pos = mission.AddChild("Beacon1pos", man);
  rescue.Beacon2pos = mission.AddChild("Beacon2pos", base.object->Position());
  rescue.Beacon2bpos = rescue.Beacon2pos;
  SceneObject& back = mission.AddChild("Star2");
  rescue.Star2 = back;
  for (const float share : {0.35f, 0.7f})
    kinds::AddStar<RescueHeliStar>(mission, Lerp(man, base.object->Position(), share) + kUp * 25.f);
  kinds::AddFlyBy(rescue, man + Vec3(-30, 18, -30), man);
  kinds::AddForcedPose(rescue, PadPose());
}

/// Five sheep graze at the meadow's edge; driven on, they walk home along the route to the farm's pen.
void BuildHerd(SceneObject& piece) {
  const Vec3 meadow = world::Island().sites.meadow.centre;
  auto& herd = kinds::AddMission<BirdExt>(piece);
  SceneObject& mission = herd.Object();
  const std::vector<Vec3> route = {kinds::Ground(meadow + Vec3(20, 0, 0)), kinds::Ground(meadow + Vec3(45, 0, 25)),
                                   kinds::Ground(meadow + Vec3(60, 0, 60))};
  WolfCheck& first = heli_actors::AddHerdRoute(mission, route);
  for (int i = 0; i < 5; ++i) {
    const Vec3 place = kinds::Ground(meadow + Vec3(-25 + 6.f * float(i), 0, -20 + 4.f * float(i % 2)));
    heli_actors::AddHerdAnimal(mission, heli_actors::Animal::kSheep, place, 40).firstCheck = first;
  }
  kinds::AddForcedPose(herd, PadPose());
}

KindScene HelicopterKind(std::string className, OneMission row, std::function<void(SceneObject&)> build) {
  return {.className = std::move(className),
          .row = std::move(row),
          .start = PadPose(),
          .buildPiece = std::move(build),
          .vehicle = PlayerHelicopter(),
          .buildControls = [](SceneObject& layer) {
            BuildHelicopterPanel(layer, ControlsOf(*FindOn<PlayerMoveCopter2>("Player")));
          }};
}

}  // namespace

void RegisterHelicopterKindScenes() {
  RegisterKindScene(HelicopterKind(
      "RescueHeli",
      {.Id = 134, .Type = Config::typeRescueHeli, .star3 = 2, .star2 = 1, .line1 = "Meadow Rescue", .coin = 500},
      BuildRescue));
  RegisterKindScene(HelicopterKind("BirdExt",
                                   {.Id = 119,
                                    .Type = Config::typeBirds,
                                    .star3 = 0,
                                    .star2 = 1,
                                    .opt1 = 2,
                                    .line1 = "Bring The Sheep Home",
                                    .coin = 450},
                                   BuildHerd));
}

}  // namespace cs
