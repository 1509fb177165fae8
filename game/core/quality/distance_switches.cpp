/*
 * Switches scenery on and off by position, to keep distant objects out of the scene. All three
 * components wait for Config::refreshObjectQuality, which ManageQuality raises at intervals.
 * ManageObject measures from the camera, the other two use the object "Player" and do nothing
 * without it.
 */
#include "game/core/quality/distance_switches.h"

#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"

namespace cs {
namespace {

constexpr float kInnerSquare = 1250;  // metres from the origin

}  // namespace

// The lists are built once, so markers created later are not switched.
void ManageObject::OnCreate() {
  player = FindObject("Main Camera");
  allObjects = FindAllOfType<DistanceObject>();
  allObjectsMini = FindAllOfType<DistanceObjectMini>();
  allObjectsTrack = FindAllOfType<DistanceObjectTrack>();
  allObjectsMission = FindAllOfType<DistanceObjectMission>();
}

void ManageObject::OnFrame() {
  if (!Config::refreshObjectQuality) return;
  for (const auto& marker : allObjects) ShowWithin(marker.Pointer(), Config::ObjectDistance);
  for (const auto& marker : allObjectsMini) ShowWithin(marker.Pointer(), Config::ObjectDistance / 3);
  for (const auto& marker : allObjectsTrack) {
    // Tested here as well because DistanceMax is read before ShowWithin can check the marker.
    if (marker) ShowWithin(marker.Pointer(), marker->DistanceMax);
  }
  // Mission markers must stay last, since this return skips whatever follows while a mission step
  // is set.
  if (Config::MissionStep != Config::mstepNone) return;
  for (const auto& marker : allObjectsMission) ShowWithin(marker.Pointer(), Config::ObjectDistance);
}

void ManageObject::ShowWithin(const Component* marker, float distance) const {
  if (!marker) return;
  SceneObject& object = marker->Object();
  object.SetActive(Utils::DistanceFast(object.Position(), player->Position()) <= distance);
}

void ManageObjectDetail::OnFirstFrame() { player = FindObject("Player"); }

void ManageObjectDetail::OnFrame() {
  if (!Config::refreshObjectQuality || !player) return;
  const bool isNear =
      Utils::DistanceFast(player->Position(), Object().Position()) < Config::ObjectDistance * DistanceMult;
  // Stores the new state and compares the old one, so the group is touched only on a change. As
  // isActive starts false, the group is taken to begin hidden.
  if (std::exchange(isActive, isNear) == isNear) return;
  for (const Ref<SceneObject>& object : allActive) {
    if (object) object->SetActive(isNear);
  }
}

void ManageLimit::OnFirstFrame() { player = FindObject("Player"); }

void ManageLimit::OnFrame() {
  if (!Config::refreshObjectQuality || !player) return;
  const Vec3 position = player->Position();
  // The larger axis makes the border a square: (1000, 1000) is inside, (1300, 0) outside.
  const bool isOutside = std::max(std::abs(position.x), std::abs(position.z)) > kInnerSquare;
  if (std::exchange(isActive, isOutside) != isOutside) thisGameobject->SetActive(isOutside);
}

}  // namespace cs
