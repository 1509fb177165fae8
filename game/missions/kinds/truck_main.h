#pragma once

#include "game/missions/kinds/heli_kind.h"

namespace cs {

class AIMain;
class BoatMove;

/// Land on a pad that rides on a moving truck or boat before it arrives; landing backwards earns 3 stars. The pad
/// object carries the kind, its trigger slows the helicopter down and arms the engine to stop at the touch-down.
class TruckMain : public HeliKind {
 public:
  static constexpr float kBackwardsAngle = 100;  // degrees between the helicopter's and the vehicle's headings

  Ref<SceneObject> myTruckPad;  // on the vehicle: the pad follows it
  Ref<AIMain> myCar;
  Ref<BoatMove> myBoat;
  bool isBoat = false;
  Ref<SceneObject> ForcePositionCopter;  // the forced pose after the win
  int nbCol = 0;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionStay(const Collision& collision) override;

  void EnterSlowMode(int id) override;
  void ExitSlowMode() override;
  void missionOK();
  void missionFAILED();
  void fin();

 private:
  bool VehicleArrived() const;
  float VehicleHeading() const;
  void PlayApproach();
};

}  // namespace cs
