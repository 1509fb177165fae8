#pragma once

#include "engine/scene/component.h"

namespace cs {

// Markers for ManageObject.
class DistanceObject : public Component {};
/// Shown within a third of the distance.
class DistanceObjectMini : public Component {};
/// Left as it is while a mission runs.
class DistanceObjectMission : public Component {};
/// Shown within its own distance.
class DistanceObjectTrack : public Component {
 public:
  float DistanceMax = 800;
};

/// Switches the marked objects on and off by their distance from the camera, in each refresh frame.
class ManageObject : public Component {
 public:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void ShowWithin(const Component* marker, float distance) const;

  Ref<SceneObject> player;
  std::vector<Ref<DistanceObject>> allObjects;
  std::vector<Ref<DistanceObjectMini>> allObjectsMini;
  std::vector<Ref<DistanceObjectTrack>> allObjectsTrack;
  std::vector<Ref<DistanceObjectMission>> allObjectsMission;
};

/// Shows a group of objects while the player is near this one.
class ManageObjectDetail : public Component {
 public:
  float DistanceMult = 1;  // times Config::ObjectDistance
  std::vector<Ref<SceneObject>> allActive;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Ref<SceneObject> player;
  bool isActive = false;
};

/// Shows the world's limits while the player is near its edge.
class ManageLimit : public Component {
 public:
  Ref<SceneObject> thisGameobject;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Ref<SceneObject> player;
  bool isActive = false;
};

}  // namespace cs
