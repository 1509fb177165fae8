#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace cs {

class StarsMain;

/// A hidden star: it pays once, for good.
class StarsOne : public Component {
 public:
  int ID = 0;
  bool isGift = false;

  bool Available = true;

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  std::string SettingsKey() const;

  Ref<StarsMain> myStars;
};

/// On "MainStars": the hidden stars below it, and their reward.
class StarsMain : public Component {
 public:
  static constexpr int kStarCount = 10;

  /// How many of the stars have been found, as saved: none for a count beyond them.
  static int FoundSoFar();

  Template balloonExplode, ConfetiExplode;
  Template FindBonusUi;
  int GiveCoins = 10000;

  int findStars = 0;

  void OnCreate() override;
  void OnFrame() override;

  void ActiveAllStars(bool yes);
  void GetOneMore(Vec3 pos, bool isGift);

 private:
  std::vector<Ref<StarsOne>> allStars;
  Ref<SceneObject> player;
};

}  // namespace cs
