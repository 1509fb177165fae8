#pragma once

#include "engine/scene/component.h"

namespace cs {

class UiButton;
class UiImage;
class UiText;

/// One cell of the mission list.
class ItemMission : public Component {
 public:
  Ref<UiImage> star1, star2, star3;
  Ref<UiText> nbMission, DPGoal, DPTile;
  Ref<UiImage> background, box;
  Ref<UiButton> bt;
  Ref<SceneObject> CarDamaged, Locked;

  std::string nbDPGoal;
  int initMissionId = 0;
  int spotId = 0;

  void OnClickBT();
  /// Unlocks the cell. This hides Component's switch, which a cell has no use for.
  void SetEnabled(bool yes);
  /// Marks the cell as the next one to play.
  void SetCurrentMission(bool yes);
};

}  // namespace cs
