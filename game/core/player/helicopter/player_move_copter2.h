#pragma once

#include "engine/math/curve.h"
#include "game/core/player/player_vehicle.h"

namespace cs {

class CameraMove;
class CanadairMain;
class DemolitionHeli;
class DockerBoat;
class HelicopterController;
class MapGui;
class NoEscapeMagnet;
class NoEscapeRocket;
class RescueHeli;
class WreckMain;

/// The input adapter of the player's helicopter: shapes what the on-screen sticks and keys pass and writes it into the
/// flight model. It also stands for the helicopter as the scene's "Player" to the mission flow.
class PlayerMoveCopter2 : public PlayerVehicle {
 public:
  Ref<HelicopterController> copterPhysique;
  Ref<CameraMove> myCameraMove;
  Ref<MapGui> myMap;
  float forceAltitude = 0;  // the last raw altitude input
  float tmpForce = 0;       // the last shaped value

  // The helicopter mission scripts fill these when they start, for the second action button.
  Ref<RescueHeli> myRescueHeli;
  Ref<CanadairMain> myCanadairMain;
  Ref<WreckMain> myWreckMain;
  Ref<DockerBoat> myDockerBoat;
  Ref<DemolitionHeli> myDemolitionMain;
  Ref<NoEscapeRocket> myEscapeRocket;
  Ref<NoEscapeMagnet> myEscapeMagnet;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  // Raw values in -1..1; in state 5 the first non-zero one only starts play.
  void Altitude(float force);
  void Strafe(float force);
  void Forward(float force);
  void Turn(float force);

  void RotateView(float x, float y);
  void ResetView(bool reset);
  void ShowMap(bool show) override;
  /// Lets go of every input.
  void Reset();
  void Repair();
  /// The second action button, which the running mission's script answers.
  void SecondBT();

  void StopInputs(bool swerve) override;
  void Restore() override;
  void Place(const Pose& pose) override;

 private:
  /// Whether a value may act now; a first non-zero one in state 5 starts play instead.
  static bool Accepts(float force);
  float Shaped(float force, const Curve& curve);

  Curve FORWARD_CURVE, TURN_CURVE, STRAFE_CURVE, THRUST_CURVE, GYRO_CURVE;
};

}  // namespace cs
