#pragma once

#include "engine/scene/component.h"

namespace cs {

/// A mission spot in the world.
class StartMission : public Component {
 public:
  int ID = 1;                                  // a row's spotId
  std::vector<Ref<SceneObject>> HideObject_M;  // hidden while one of its missions runs
  float Speed_M = 0;                           // km/h cap during the mission; 0 for none
  float CamAngleY = 0;                         // the camera's pitch during the mission; 0 to leave it
  Ref<SceneObject> ReSpawn;
  Ref<SceneObject> SpawnStart;
};

}  // namespace cs
