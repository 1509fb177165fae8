#pragma once

#include "engine/scene/template.h"
#include "game/missions/dialogs/mission_dialog.h"

namespace cs {

class ItemMission;
class UiText;

/// The mission list: a cell for each row of the table, unlocked in groups.
class MissionsGui : public MissionDialog {
 public:
  static constexpr int kGroupSize = 5;

  Sprite staron, staroff;
  std::array<Sprite, 8> track;          // by spot
  std::vector<Ref<UiText>> allDCPrize;  // by group
  Ref<SceneObject> Content;
  Template ItemMissionObj;

  std::vector<Ref<ItemMission>> allItemMission;

  void OnFirstFrame() override;

  void showMissions(bool isShow);
  void RefreshStarAndEnabledMission();

 private:
  void AddCell(int index);
};

}  // namespace cs
