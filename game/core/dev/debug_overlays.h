#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace cs {

class ManageObject;
class Quorv1_WheelCollider;
class StartMission;
class Terrain;
class TrafficSpawner;

/// Buttons that switch the costly parts of the open world off and on, to see what each takes of a frame.
class DebugGame : public Component {
 public:
  Ref<SceneObject> allRigidbodies, myGui;
  MaterialPtr mat1, mat2;     // for the terrain
  Ref<TrafficSpawner> myFTS;  // not used

  void OnFirstFrame() override;
  void OnGui() override;

 private:
  Ref<SceneObject> myTraffic;
  Ref<ManageObject> myDistObject;
  bool trafficOn = true, playerOn = true, refreshDistObject = true, rigidbodyOn = true, guiOn = true;
  bool carkineOn = false;
};

/// Buttons that put the player at a mission spot, and one that empties the settings store.
class DebugMission : public Component {
 public:
  int nbmission = 1;  // the spot's ID

  void OnFirstFrame() override;
  void OnGui() override;

 private:
  void GoToSpot() const;

  Ref<SceneObject> myPlayer;
  std::vector<Ref<StartMission>> allLevelPositions;
};

/// Buttons that try cheaper looks for the terrain, the water and a building.
class DebugMaterial : public Component {
 public:
  static constexpr auto kRichShader = "Legacy Shaders/Specular";
  static constexpr auto kCheapShader = "Legacy Shaders/Diffuse Fast";

  Ref<Terrain> t;
  Ref<SceneObject> water, building;

  void OnGui() override;

 private:
  bool low_t = false, low_water = false, low_building = false;
};

/// A button that flips a flag and looks up the player's wheels, to be inspected in a debugger.
class DebugSmoke : public Component {
 public:
  bool smoke = false;
  std::vector<Ref<Quorv1_WheelCollider>> wheels;

  void OnGui() override;
};

/// Makes mission 1 the running one.
class DebugCar : public Component {
 public:
  void OnCreate() override;
};

/// For timing the way back to the menu.
class DebugLoadingTime : public Component {
 public:
  void OnClick();
};

/// The mission spots below the object "Missions".
std::vector<Ref<StartMission>> FindMissionSpots();

}  // namespace cs
