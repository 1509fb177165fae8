#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace cs {

class CameraMove;
class CarPhysics;
class GyroManage;
class ManageDialog;
class ManageGUI;
class MapGui;

/// The car's input adapter: shapes what the readers pass and hands it to CarPhysics, the camera and the map.
class PlayerMove : public Component {
 public:
  Ref<CameraMove> myCameraMove;
  Ref<ManageGUI> myGui;
  Ref<MapGui> myMap;
  Ref<CarPhysics> myCar;
  Ref<GyroManage> myGyrophare;  // empty on a car without a light bar
  Ref<ManageDialog> myDialogs;
  bool isBreaking = false;

  void OnCreate() override;

  void StartMe();
  /// Any force is full throttle or full reverse.
  void Forward(float force);
  void Turn(float force);
  void ShowMap(bool show);
  void RotateView(float x, float y);
  void ResetView(bool reset);
  /// Toggles the light bar and the siren.
  void Breaks();
  /// Takes the controls away: no throttle, handbrake on.
  void Reset(bool turn);
  void Action() {}

 private:
  void FindPartners();
  float ShapedSteering(float force) const;

  Curve TURN_CURVE_WHEEL;
  Curve TURN_CURVE_TILT;
};

}  // namespace cs
