#pragma once

#include "engine/scene/component.h"

namespace cs {

class Body;
class CameraMove;
class MapGui;

/// What the mission flow and the HUD ask of the object "Player", be it a car or a helicopter.
class PlayerVehicle : public Component {
 public:
  static constexpr float kRollingDrag = 0.05f;
  static constexpr float kCoastingDrag = 0.5f;  // while a dialog is on its way
  static constexpr float kStalledDrag = 1000;

  /// Empty in a scene without one.
  static Ref<PlayerVehicle> Find();
  /// The first control input after being placed starts play.
  static void StartPlayOnInput(float input);
  /// The player is at the controls, whether or not play has started.
  static bool IsDriving();

  /// Lets go of the controls; `swerve` leaves a touch of steering.
  virtual void StopInputs(bool swerve) = 0;
  /// Makes the vehicle fit to drive again after a crash, a fall or a stop.
  virtual void Restore() = 0;
  /// Puts it down at rest.
  virtual void Place(const Pose& pose);
  virtual void ShowMap(bool show) = 0;

  // What only a car has.
  virtual bool IsDrifting() const { return false; }
  virtual float SpeedCap() const { return 0; }
  virtual void SetSpeedCap(float /*kmh*/) {}

  void SetDrag(float drag);
  /// Metres a second, negative in reverse.
  float ForwardSpeed() const;

 protected:
  /// Call each frame: the back key pauses, or leaves whatever is open.
  static void HandleBackKey();
};

}  // namespace cs
