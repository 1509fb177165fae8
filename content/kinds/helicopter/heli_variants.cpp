#include "content/kinds/helicopter/heli_variants.h"

#include "content/driving/effects.h"
#include "content/kinds/helicopter/heli_actors.h"
#include "content/kinds/kind_actors.h"
#include "content/kinds/kind_pieces.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/world/layout.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/player/helicopter/helicopter_effects.h"
#include "game/missions/actors/ai_main.h"
#include "game/missions/actors/boat_move.h"
#include "game/missions/actors/man_brain.h"
#include "game/missions/actors/wolf_one.h"
#include "game/missions/kinds/rescue_heli.h"
#include "game/missions/kinds/tempest.h"
#include "game/missions/kinds/truck_main.h"

namespace cs::heli_variants {

void AddDeckhand(SceneObject& piece, Vec3 ground) {
  SceneObject& hand = heli_actors::AddBystander(piece, kinds::Ground(ground), 250, true);
  hand.Add<ManAnim>();
  auto& there = hand.AddChild("Pace", kinds::Ground(ground + Vec3(0, 0, 4))).Add<ManCheck>();
  auto& here = hand.AddChild("Pace", hand.Position()).Add<ManCheck>();
  here.nextId = there;
  there.nextId = here;
}

void AddGoose(SceneObject& piece) {
  SceneObject& mission = *piece.FindChild("Mission");
  const std::vector<Ref<WolfCheck>> route = mission.GetAllInChildren<WolfCheck>(Include::Inactive);
  const std::vector<Ref<WolfOne>> herd = mission.GetAllInChildren<WolfOne>(Include::Inactive);
  const Ref<SceneObject> halfway = mission.AddChild("BirdLanding", route[route.size() / 2]->Object().Position());
  const Ref<SceneObject> pen = mission.AddChild("BirdPen", route.back()->Object().Position());
  heli_actors::AddBird(mission, herd.back()->Object().Position() + Vec3(3, 0, 2), 40, 0, halfway, pen);
}

}  // namespace cs::heli_variants
