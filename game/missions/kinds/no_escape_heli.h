#pragma once

#include <vector>

#include "game/missions/kinds/no_escape_kind.h"

namespace cs {

class AIMain;
class Aimant;
class WeaponSystem;

/// What the helicopter's chases add: the arrow points at the nearest car that still flees.
class HeliChase : public NoEscapeKind {
 public:
  void OnFirstFrame() override;
  void OnFrame() override { AimAtTheGang(); }

 protected:
  void AimAtTheGang();

 private:
  std::vector<Ref<AIMain>> m_gang;
};

/// Type 40: gangsters flee along their routes; the player stops them with the helicopter's rockets.
class NoEscapeRocket : public HeliChase {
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
class NoEscapeMagnet : public HeliChase {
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
