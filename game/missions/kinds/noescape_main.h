#pragma once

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

/// On each fleeing car: a rocket that hits it stops it, and throws it.
class NoEscapeOne : public Component {
 public:
  bool isDead = false;  // the weapons pick no dead target

  void OnFirstFrame() override;
  void OnCollisionEnter(const Collision& collision) override;

  void AddForceExplosion();

 private:
  Ref<AIMain> myAi;
};

}  // namespace cs
