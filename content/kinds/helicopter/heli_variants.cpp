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

void AddGoose(SceneObject& piece, Vec3 ground, Vec3 ahead) {
  // At 35 m/s and 40 degrees a second the bird turns on a circle some 50 m across: it flies straight on, up over the
  // trees to its first landing place and down to the last.
  constexpr float kFirst = 100, kLast = 170, kOverTheTrees = 12;  // metres
  SceneObject& mission = *piece.FindChild("Mission");
  const Ref<SceneObject> first =
      mission.AddChild("BirdLanding", kinds::Ground(ground + ahead * kFirst) + kUp * kOverTheTrees);
  const Ref<SceneObject> last = mission.AddChild("BirdHome", kinds::Ground(ground + ahead * kLast));
  heli_actors::AddBird(mission, ground, HeadingOf(ahead), 0, first, last);
}

}  // namespace cs::heli_variants
