#pragma once

#include "game/missions/kinds/frame/older_mission.h"

namespace cs {

class HelicopterController;
class ManageGUI;
class PlayerMoveCopter2;

/// What the helicopter kinds add to the frame: the helicopter, its speed cap in slow zones, the second button's
/// picture and their fly-by's rules.
class HeliKind : public OlderMission {
 public:
  static constexpr float kSlowSpeed = 15;  // m/s in a slow zone

  bool isFinnished = false;
  bool SlowMode = false;
  float initSpeedHeli = 0;

  void OnCreate() override;
  /// However the kind ends, the helicopter gets back the caps, drag, crash rule and engine stop it had before.
  void OnDisable() override;

  static Ref<PlayerMoveCopter2> Copter2();

 protected:
  /// Helicopter fly-bys end with a tap after 2 s, or by themselves.
  static FlyBy HeliFlyBy(Vec3 lookAt, float side, float timeOut);
  /// The helicopter's speed cap as the kind found it, kept for the end of a slow zone.
  void KeepSpeed();
  /// The usual slow zone: the cap drops to 15 m/s and the text shows. False when it did nothing.
  bool CapSpeed(std::string text, float seconds = 6);
  /// The usual end of a slow zone: the cap comes back.
  void UncapSpeed();
  void SetCap(float speed);
  void SecondButtonPicture(bool ready);
  /// Shows the controls again, as the end of a fly-by does.
  static void ShowControls(bool show);

  Ref<HelicopterController> myHeli;
  Ref<ManageGUI> myGui;

 private:
  /// What a kind may change on the helicopter, as the kind found it.
  struct Found {
    float forward = 0, backward = 0, strafe = 0;  // m/s
    float forceDrag = 0;
    bool canCrash = true, forceStopEngine = false;
  };
  Found m_found{};
};

}  // namespace cs
