#pragma once

#include "game/missions/kinds/no_escape_kind.h"

namespace cs {

class Aimant;
class WeaponSystem;

/// Type 40: gangsters flee along their routes; the player stops them with the helicopter's rockets.
class NoEscapeRocket : public NoEscapeKind {
 public:
  Ref<AudioSource> audioOk;
  Ref<WeaponSystem> myRockets;

  void OnCreate() override;
  void OnFirstFrame() override;
  void SecondBT() override;

 protected:
  void OnOpponentStopped() override;
  void OnAllDone(int stars, int stopped) override;
};

/// Type 41: gangsters flee; the player grabs them with the helicopter's magnet, then lands on the pad
/// "EndMissionCopter".
class NoEscapeMagnet : public NoEscapeKind {
 public:
  Ref<AudioSource> audioOk;
  Ref<Aimant> myRockets;  // the magnet
  Ref<SceneObject> myBeacon;

  void OnCreate() override;
  void OnFirstFrame() override;
  void SecondBT() override;

 protected:
  void OnOpponentStopped() override;
  void OnAllDone(int stars, int stopped) override;
};

}  // namespace cs
