#pragma once

#include "game/core/player/helicopter/weapon_system.h"
#include "game/missions/kinds/no_escape_kind.h"

namespace cs {

class AIMain;

/// Type 25: gangsters flee along their routes; the player stops as many as he can, by car.
class NoescapeMain : public NoEscapeKind {
 public:
  void OnCreate() override;
  void OnFirstFrame() override;

 protected:
  void OnAllDone(int stars, int stopped) override;
};

/// On each fleeing car: a rocket that hits it stops it, and throws it. The rockets home in on it until then.
class NoEscapeOne : public RocketTarget {
 public:
  void OnFirstFrame() override;
  void OnCollisionEnter(const Collision& collision) override;

  void AddForceExplosion();

 private:
  Ref<AIMain> myAi;
};

}  // namespace cs
