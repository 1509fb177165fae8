/*
 * Decides what touching something does to a HelicopterController: skids can land it, rotor and
 * body scrape with sparks, and a hard hit, water or a crash zone ends the flight through setCrash.
 * The handlers judge by the speeds that the physics steps stored. NbCollision counts open
 * contacts, so that sparks end with the last one. After a crash, new contacts are counted but have
 * no other effect until RepairRespawnHeli restores the hidden parts and calls InitHeli.
 */
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/terrain.h"
#include "game/core/helpers/utils.h"
#include "game/core/player/helicopter/helicopter_controller.h"
#include "game/core/player/helicopter/helicopter_effects.h"
#include "game/missions/manage_mission.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kHighestLandingAboveTerrain = 3;  // metres; higher, the skid is on a steep slope
constexpr float kCrashSpin = 300, kCrashHop = 5;
constexpr float kWaterDrag = 7, kWaterAngularDrag = 2, kGroundCrashAngularDrag = 1;
constexpr float kPartMass = 10, kPartDrag = 1;
constexpr int kPartHop = 80, kPartHopSpread = 10, kPartThrow = 50, kPartForward = 20, kPartSpin = 30;

bool IsHelicoptersCollider(const Collider& collider) {
  const SceneObject& object = collider.Object();
  return object.HasTag("Landing") || object.HasTag("Body") || object.HasTag("Pale");
}

bool IsSolid(int layer) { return layer == Layer::World || layer == Layer::Load; }

bool IsTerrain(const Collider& collider) {
  return collider.Object().HasTag("Terrain") || dynamic_cast<const TerrainCollider*>(&collider);
}

float Signed(float magnitude) { return magnitude * float(Utils::nbRandomSens()); }

}  // namespace

std::pair<Ref<Collider>, Ref<Collider>> HelicopterController::OwnAndOther(const Collision& collision) const {
  Ref<Collider> own = collision.own, other = collision.other;
  // Swaps the pair when the first collider has none of the helicopter's tags. An untagged other is
  // not swapped in, since it can't be one of its parts.
  if (!IsHelicoptersCollider(*own) && !other->Object().HasTag("Untagged")) std::swap(own, other);
  return {own, other};
}

void HelicopterController::OnCollisionEnter(const Collision& collision) {
  // Counted before the early returns, because OnCollisionExit counts down without such tests;
  // otherwise the sparks could end while a contact is still open.
  ++NbCollision;
  if (IsCrashing || collision.contacts.empty()) return;
  const int layer = collision.OtherObject().Layer();
  if (!IsSolid(layer)) return;

  // SpeedAltitude runs along the helicopter's own up axis, so a hard drop can crash it even when
  // the total speed is within its limit.
  if ((SpeedTotal > CRASH_MAXSPEED || std::abs(SpeedAltitude) > CRASH_LAND_MAXSPEED) && CanCrash) setCrash();
  const auto [own, other] = OwnAndOther(collision);
  const Vec3 contact = collision.contacts.front().point;
  if (own->Object().HasTag("Landing") && layer == Layer::World) TryLanding(*own, *other, contact);
  const bool rotorOrBody = own->Object().HasTag("Pale") || own->Object().HasTag("Body");
  if (rotorOrBody && EngineStatus >= kShuttingDown) {
    IsPaleContact = true;
    // Must precede ShowSparks, which places the effect at paleContactPos.
    Scrape(contact);
    ShowSparks(true);
  }
}

void HelicopterController::OnCollisionStay(const Collision& collision) {
  if (IsCrashing || collision.contacts.empty()) return;
  const int layer = collision.OtherObject().Layer();
  const auto [own, other] = OwnAndOther(collision);
  const SceneObject& part = own->Object();
  const Vec3 contact = collision.contacts.front().point;
  if (part.HasTag("Landing") && layer == Layer::World) {
    TryLanding(*own, *other, contact);
  } else if ((part.HasTag("Pale") && IsSolid(layer)) || part.HasTag("Body")) {
    Scrape(contact);
  }
}

void HelicopterController::OnCollisionExit(const Collision& /*collision*/) {
  // InitHeli and SetForceReset zero the count while contacts may still be open, so their exits
  // must not take it below zero.
  if (NbCollision > 0) --NbCollision;
  if (IsPaleContact && NbCollision == 0) {
    IsPaleContact = false;
    ShowSparks(false);
  }
}

// Also tried while contact lasts, so a helicopter that touches too fast lands once it slows below
// LAND_MAXSPEED. With terrain at 10 m under the contact, one whose origin is above 13 m is
// refused.
void HelicopterController::TryLanding(const Collider& /*own*/, const Collider& other, Vec3 contact) {
  if (IsTerrain(other) && terrain && Height() > terrain->HeightAt(contact) + kHighestLandingAboveTerrain) return;
  if (!IsOnGround && SpeedTotal < LAND_MAXSPEED && forceAltitude < 0.2f) statusGround(true);
}

void HelicopterController::Scrape(Vec3 contact) {
  // Sparks belong at the height of the rotor when its object is known, even if the contact point
  // lies lower.
  const float height = Pale1ColForSparks ? Pale1ColForSparks->Position().y : contact.y;
  paleContactPos = {contact.x, height, contact.z};
}

void HelicopterController::ShowSparks(bool on) {
  if (!SparksEffects) return;
  // Placed before they show, so that the first sparks fly from the contact and not from where they last were.
  if (on) SparksEffects->Object().SetPosition(paleContactPos);
  SparksEffects->Object().SetActive(on);
  if (on) {
    SparksEffects->ActiveSparks();
  } else {
    SparksEffects->DesactiveSparks();
  }
}

void HelicopterController::OnTriggerEnter(Collider& other) {
  if (IsCrashing) return;
  const int layer = other.Object().Layer();
  if (layer == Layer::Water) {
    // Set before the call, since setCrash picks splash or fire by it.
    CrashWater = true;
    setCrash();
  } else if (layer == Layer::CrashZone) {
    setCrash();
  }
}

// Shuts the engine down, frees the body to tumble, scatters the parts and reports the lost
// mission. IsCrashing then stops the physics step from steering the wreck.
void HelicopterController::setCrash() {
  IsCrashing = true;
  SetProp(false);
  EngineStatus = kOff;
  Body& body = *HelicopterRigid;
  // Flight froze pitch and roll, which would hold the wreck upright.
  body.constraints = Body::kFreezeNone;
  body.AddRelativeTorque({Signed(kCrashSpin * body.mass), 0, Signed(kCrashSpin * body.mass)}, ForceMode::Impulse);
  StopSounds();
  ExplodeMesh();
  const Vec3 centre = CenterMass ? CenterMass->Position() : Object().Position();
  if (CrashWater) {
    if (SplashEffect) Instantiate(SplashEffect, centre);
    body.drag = kWaterDrag;
    body.angularDrag = kWaterAngularDrag;
    if (myWrite) {
      myWrite->hasFailedExplication = true;
      myWrite->failedExplication = "Don't fall in the water !";
    }
  } else {
    body.angularDrag = kGroundCrashAngularDrag;
    // An impulse of 5 times the mass adds 5 m/s upwards, whatever the helicopter weighs.
    body.AddForce(kUp * (kCrashHop * body.mass), ForceMode::Impulse);
    if (FireEffect) fireEffect = Instantiate(FireEffect, centre);
    if (SoundStartStopCrash) PlaySound(*SoundStartStopCrash, audioCrash);
  }
  if (manageMission) manageMission->LostMission();
}

// Throws copies and merely hides the original parts, so that RepairRespawnHeli can show them
// again.
void HelicopterController::ExplodeMesh() {
  for (const Ref<SceneObject>& part : DetachDetailObject) {
    if (!part) continue;
    SceneObject& copy = part->Duplicate();
    copy.SetPose(part->WorldPose());
    DetachDetailObjectClone.push_back(copy);
    part->SetActive(false);
    // Detached so that the copy flies on its own instead of moving with the helicopter.
    copy.SetParent(nullptr);
    Ref<Body> body = copy.Get<Body>();
    if (!body) body = copy.Add<Body>();
    if (!copy.Get<BoxCollider>()) copy.Add<BoxCollider>();
    // Set before the impulses, whose effect depends on it: at a mass of 10, the upward 80 alone
    // gives 8 m/s.
    body->mass = kPartMass;
    body->drag = kPartDrag;
    const float hop = float(kPartHop + Utils::nbRandom(kPartHopSpread));
    body->AddForce(kUp * hop, ForceMode::Impulse);
    body->AddRelativeForce({float(Utils::nbRandom(kPartThrow) * Utils::nbRandomSens()), 0,
                            float(Utils::nbRandomSens() * Utils::nbRandom(kPartThrow) + kPartForward)},
                           ForceMode::Impulse);
    body->AddTorque({Signed(kPartSpin), Signed(kPartSpin), Signed(kPartSpin)}, ForceMode::Impulse);
  }
}

void HelicopterController::RepairRespawnHeli() {
  for (const Ref<SceneObject>& clone : DetachDetailObjectClone) {
    if (clone) clone->Destroy();
  }
  if (fireEffect) fireEffect->Destroy();
  fireEffect = nullptr;
  for (const Ref<SceneObject>& part : DetachDetailObject) {
    if (part) part->SetActive(true);
  }
  // Comes last: it empties the clone list walked above and resets the engine, speeds and crash
  // flags.
  InitHeli();
}

}  // namespace cs
