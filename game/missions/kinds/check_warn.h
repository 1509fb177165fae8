#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace cs {

class AICarController;
class CheckMain;
class Material;
class RaceCheckpoint;

/// One checkpoint ring of a course or a race: the current one shows `color1`, the others `color2`.
class CheckWarn : public Component {
 public:
  Ref<CheckWarn> nextCheck, previousCheck;  // none on the last and on the first ring
  Color color1{1, 0.55f, 0.05f, 1};
  Color color2{0.35f, 0.75f, 1, 0.6f};
  Ref<CheckMain> myCheckmain;
  Ref<RaceCheckpoint> myRace;
  bool isActive = false;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;

  void startClignote();
  void stopClignote(bool desactive);

  /// An AI car passed this ring on the given lap of its own route.
  bool HasPassed(const AICarController& car, int lap) const;
  /// How many AI cars passed this ring on that lap.
  int PassedOn(int lap) const;

 private:
  void SetColor(Color color);

  Material* thisRenderer = nullptr;
  Material* childRenderer = nullptr;  // of the child "torusgrand", when there is one
  struct Pass {
    Ref<AICarController> car;
    int lap = 0;
  };
  std::vector<Pass> AIPassCheckByTour;  // kept by lap, so that a car is ahead again on each lap only once it passes
};

}  // namespace cs
