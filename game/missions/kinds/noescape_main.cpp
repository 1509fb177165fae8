/*
 * The car version of the stop-the-gangsters mission, together with the part on each fleeing car
 * that reacts to a rocket. A hit throws the car, then has its AI destroy it; the counting is left
 * to the base class.
 */
#include "game/missions/kinds/noescape_main.h"

#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/helpers/utils.h"
#include "game/core/layers.h"
#include "game/missions/actors/ai_main.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr Vec3 kThrow{40, 20, 10};  // m/s sideways, up and along, in the car's axes
constexpr float kThrowSpin = 10;    // rad/s

}  // namespace

void NoescapeMain::OnCreate() {
  OlderMission::OnCreate();
  StepIntro = false;
  ResetScores(true);
}

void NoescapeMain::OnFirstFrame() {
  // opt3 changes only the wording of the goal, not the rules.
  Objective(Row().opt3 == 1 ? "Crash all the gangsters !" : "Push the opponents off the bridge !", Write::kInkWhite,
            false);
}

void NoescapeMain::OnAllDone(int stars, int stopped) { Succeed(stars, ToText(stopped)); }

void NoEscapeOne::OnFirstFrame() { myAi = Get<AIMain>(); }

void NoEscapeOne::OnCollisionEnter(const Collision& collision) {
  const SceneObject& other = collision.OtherObject();
  // Layer and tag must both match, so the player's own car doesn't set this off. A car whose AI
  // has already finished is not thrown again.
  if (other.Layer() != Layer::Player || !other.HasTag("Rocket") || !myAi || myAi->isFinnish) return;
  AddForceExplosion();
  myAi->CarDestroy();
  isDead = true;
}

void NoEscapeOne::AddForceExplosion() {
  const Ref<Body> body = Get<Body>();
  if (!body) return;
  // One draw serves both the sideways kick and the roll, so they keep the same sign: with -1, x is
  // -40 and the roll -10.
  const float side = float(Utils::nbRandomSens());
  const Vec3 kick{kThrow.x * side, kThrow.y, kThrow.z * float(Utils::nbRandomSens3())};
  body->AddRelativeForce(kick, ForceMode::VelocityChange);
  const Vec3 spin{0, kThrowSpin * float(Utils::nbRandomSens()), kThrowSpin * side};
  body->AddRelativeTorque(spin, ForceMode::VelocityChange);
}

}  // namespace cs
