#include "game/core/player/camera_move.h"

#include "engine/audio/audio.h"
#include "engine/gui/gui.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"

namespace cs {
namespace {

constexpr float kNearClip = 0.65f, kInteriorNearClip = 0.1f;
constexpr float kFieldOfView = 60;
constexpr float kOpeningYaw = -110;  // the view starts beside the vehicle and swings behind it
constexpr float kSwingTime = 0.6f, kSwingSpeed = 80, kSwingSettled = 0.1f;
constexpr float kFlyBySeconds = 25, kFlyBySpeed = 0.5f;
constexpr float kFadeSpeed = 1.4f;

// Over an obstacle close behind the vehicle, the sight line rises along it, or else turns round it.
constexpr float kHighestView = 80;                    // degrees of elevation
constexpr float kLiftStep = 10;                       // degrees between the sight lines tried
constexpr float kSwings[] = {25, 40, 55};             // degrees round the vehicle, when rising is no use
constexpr float kRiseSpeed = 120, kSettleSpeed = 45;  // degrees a second

constexpr float kFreeViewRange = 260;  // beyond it the free camera moves up to the vehicle
constexpr float kFullZoomDistance = 180;
constexpr float kFullZoom = 8;  // degrees of view
constexpr float kZoomSoundAt = 24, kDezoomSoundAt = 10;

Vec3 BehindAndAbove(float degrees) { return Normalized(Vec3(0, std::sin(degrees * kDegToRad), -1)); }

float Elevation(Vec3 sight) { return std::asin(std::clamp(sight.y, -1.f, 1.f)) * kRadToDeg; }

/// The same heading, `degrees` steeper, or flatter when they are negative.
Vec3 Raised(Vec3 sight, float degrees) {
  const Vec3 flat(sight.x, 0, sight.z);
  if (degrees == 0 || Length(flat) < 1e-4f) return sight;
  const float elevation = (Elevation(sight) + degrees) * kDegToRad;
  return Normalized(flat) * std::cos(elevation) + kUp * std::sin(elevation);
}

/// `turn.x` degrees steeper and `turn.y` round to the right.
Vec3 Turned(Vec3 sight, Vec2 turn) { return Euler(0, turn.y, 0) * Raised(sight, turn.x); }

}  // namespace

void CameraMove::OnCreate() {
  Get<Camera>()->nearClip = kNearClip;
  Object().SetInterpolated(true);
}

void CameraMove::OnFirstFrame() {
  distance = currentDistance = DistanceDefault;
  target = FindObject("Player");
  SetAngle(AngleDefault);
  rotateView = {0, kOpeningYaw, 0};
  currentRotationAngle = target->EulerAngles().y;
  targetPosition = target->Position() + UpDefault * kUp;
  currentHeight = (targetPosition + ViewDirection() * distance).y;
}

void CameraMove::OnPhysicsStep() {
  if (Config::Step == Config::stepFinFailed) return;
  if (isDecroching) {
    FlyBy();
  } else if (ModeAngle == kFollow) {
    Follow();
  }
  timeFade = std::max(timeFade - kFadeSpeed * Clock::Delta(), 0.f);
}

void CameraMove::OnGui() {
  if (timeFade <= 0) return;
  Gui::SetColor(kWhite.WithAlpha(std::sin(timeFade)));
  Gui::DrawTexture({0, 0, float(Screen::Width()), float(Screen::Height())}, fadeTexture);
}

void CameraMove::FlyBy() {
  distDecroching += Clock::Delta();
  if (distDecroching < kFlyBySeconds) decrochePos += decrocheDir * Clock::Delta() * kFlyBySpeed;
  Object().SetPosition(decrochePos);
  Object().LookAt(decrocheView);
}

void CameraMove::Follow() {
  SwingBack();
  if (isFollowPitch) backwardUp = BehindAndAbove(target->EulerAngles().x + AngleDefault);
  targetPosition = target->Position() + UpDefault * kUp + RightDefault * target->Right();

  const Vec3 wanted = targetPosition + ViewDirection() * distance;
  KeepClear({wanted.x, currentHeight, wanted.z});
  Object().LookAt(targetPosition);
  CatchUp(wanted.y);
}

void CameraMove::SwingBack() {
  if (!isRetourAngleNormal || !isRotation) return;
  const Vec3 turn = glm::abs(rotateView);
  isRotation = std::max({turn.x, turn.y, turn.z}) >= kSwingSettled;
  rotateView = isRotation ? SmoothDamp(rotateView, {}, velocity, kSwingTime, Clock::Delta(), kSwingSpeed) : Vec3();
}

Vec3 CameraMove::ViewDirection() const {
  return Euler(rotateView.x, currentRotationAngle + rotateView.y, rotateView.z) * backwardUp;
}

/// The nearest thing in the way, foliage included.
std::optional<RayHit> CameraMove::Obstacle(const Ray& sight) const {
  std::optional<RayHit> hit = Physics::SphereCast(sight, radiusCam, distance, layerMask);
  if (!foliageMask) return hit;
  const std::optional<RayHit> leaves = Physics::SphereCast(sight, radiusCam, distance, foliageMask, Triggers::Hit);
  if (leaves && (!hit || leaves->distance < hit->distance)) hit = leaves;
  return hit;
}

// In at once when something comes between, and slowly out again.
void CameraMove::KeepClear(Vec3 normalCam) {
  const Ray low{targetPosition, Normalized(normalCam - targetPosition)};
  const float lowReach = Reach(low, kInfinity);
  const float behind = lowReach * Length(Flat(low.direction));  // over the ground, to what is in the way
  const Vec2 needed = NeededTurn(low.direction, lowReach, behind);
  const auto ease = [](float& degrees, float wanted) {
    const bool isOut = std::abs(wanted) > std::abs(degrees);
    degrees = MoveTowards(degrees, wanted, (isOut ? kRiseSpeed : kSettleSpeed) * Clock::Delta());
  };
  ease(turn.x, needed.x);
  ease(turn.y, needed.y);
  const Ray sight{targetPosition, Turned(low.direction, turn)};
  const float reach = turn == Vec2() ? lowReach : Reach(sight, turn.y == 0 ? behind : kInfinity);
  if (reach >= distance && currentDistance >= distance && turn == Vec2()) {
    Object().SetPosition(normalCam);
    return;
  }
  currentDistance = std::min(currentDistance + dezoom * Clock::Delta(), reach);
  Object().SetPosition(sight.At(currentDistance));
}

// Short of what is in the way, and no further back over the ground than `behind`: a camera over the top of what
// stands behind the vehicle would look down past its roof.
float CameraMove::Reach(const Ray& sight, float behind) const {
  const std::optional<RayHit> hit = Obstacle(sight);
  const float flat = Length(Flat(sight.direction));
  return std::min({hit ? hit->distance : distance, flat > 0 ? behind / flat : kInfinity});
}

// Pulled in closer than `closestView`, the camera would sit on the vehicle's roof and film only that. The lowest
// steeper line that leaves it room looks down on the vehicle instead; under leaves or a ceiling, the nearest line
// round the obstacle, a trunk or a post, looks past it; under a pine's skirt, a level line looks out beneath the
// branches. Boxed in all round, it stays low.
Vec2 CameraMove::NeededTurn(Vec3 wanted, float lowReach, float behind) const {
  const float room = std::min(closestView, distance);
  if (room <= 0 || lowReach >= room) return {};
  const float highest = kHighestView - Elevation(wanted);
  for (float degrees = kLiftStep; degrees < highest + kLiftStep; degrees += kLiftStep) {
    const Vec2 steeper{std::min(degrees, highest), 0};
    if (Reach({targetPosition, Turned(wanted, steeper)}, behind) >= room) return steeper;
  }
  const float side = turn.y < 0 ? -1 : 1;  // the side that it is on already, first
  for (const float lift : {-Elevation(wanted), 0.f}) {
    for (const float degrees : kSwings) {
      for (const float way : {side, -side}) {
        const Vec2 round{lift, way * degrees};
        if (Reach({targetPosition, Turned(wanted, round)}, kInfinity) >= room) return round;
      }
    }
  }
  return {};
}

void CameraMove::CatchUp(float wantedHeight) {
  currentRotationAngle = LerpAngle(currentRotationAngle, target->EulerAngles().y, DynamicCam ? rotationDamping : 1);
  currentHeight = Lerp(currentHeight, wantedHeight, DynamicCam ? heightDamping : 1);
}

void CameraMove::DecrocheAndGo(Vec3 pos, Vec3 view, Vec3 Direction) {
  isDecroching = true;
  decrochePos = pos;
  decrocheView = view;
  decrocheDir = Direction;
  distDecroching = 0;
  SetFade();
  Config::ForceQualityRefresh();
  Config::Step = Config::stepIntroCam;
}

void CameraMove::StopDecroche(bool fade) {
  isDecroching = false;
  if (fade) SetFade();
  Config::ForceQualityRefresh();
  Config::Step = Config::stepInGameButNotReady;
}

void CameraMove::setRotate(Vec3 rotate) {
  rotateView += rotate;
  if (ModeAngle == kFollow) rotateView.x = std::max(rotateView.x, minAngle);
  isRotation = true;
}

void CameraMove::SetAngle(float angleY) {
  AngleDefault = angleY;
  backwardUp = BehindAndAbove(angleY);
}

void CameraMove::SetDistance(float metres) { DistanceDefault = distance = currentDistance = metres; }

void CameraMove::ChangeAngleCam(int mode) {
  ModeAngle = mode;
  if (mode < kFollow || mode > kFree) return;
  if (mode == kFree) cameraFreeNewPos();
  Camera& camera = *Get<Camera>();
  camera.nearClip = mode == kInterior ? kInteriorNearClip : kNearClip;
  camera.showFlares = mode != kInterior;
  camera.fieldOfView = kFieldOfView;
}

void CameraMove::SetFade() { timeFade = kPi / 2; }

void CameraMove::cameraFree() {
  float range = Utils::DistanceFast(target->Position(), Object().Position());
  if (range > kFreeViewRange) {
    cameraFreeNewPos();
    range = Utils::DistanceFast(target->Position(), cameraFreePos);
  }
  const float fieldOfView = Lerp(kFieldOfView, kFullZoom, range / kFullZoomDistance);
  Get<Camera>()->fieldOfView = fieldOfView;
  PlayZoomSounds(fieldOfView);
  Object().SetPosition(cameraFreePos);
  Object().LookAt(target->Position());
}

void CameraMove::PlayZoomSounds(float fieldOfView) {
  const auto cross = [this](bool& armed, bool isBefore) {
    const Ref<AudioSource> sound = armed && !isBefore ? Get<AudioSource>() : nullptr;
    if (sound) sound->Play();
    armed = isBefore;
  };
  cross(playZoom, fieldOfView > kZoomSoundAt);
  cross(playDeZoom, fieldOfView < kDezoomSoundAt);
}

void CameraMove::cameraFreeNewPos() {
  const auto fiveMetresPlus = [](int upTo) { return float(5 + Utils::nbRandom(upTo)); };
  const auto eitherWay = [&] {
    const float side = float(Utils::nbRandomSens());
    return side * fiveMetresPlus(10);
  };
  cameraFreePos = target->Position() + fiveMetresPlus(5) * kUp;
  cameraFreePos += eitherWay() * target->Forward();
  cameraFreePos += eitherWay() * target->Right();
  playZoom = true;
  playDeZoom = false;
}

void CameraMove::cameraInterieur() { SwingBack(); }

}  // namespace cs
