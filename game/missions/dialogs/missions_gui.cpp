/*
 * Builds a cell for each mission row on the first frame, then derives from the best stars which
 * cells are open and which is next. The refresh runs again before the list is shown, so that new
 * results count. Rows, cells and tabStar are matched by index, so their order must agree.
 */
#include "game/missions/dialogs/missions_gui.h"

#include "engine/math/format.h"
#include "engine/ui/graphics.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"
#include "game/missions/dialogs/item_mission.h"
#include "game/missions/dialogs/manage_dialog.h"
#include "game/missions/manage_mission.h"

namespace cs {
namespace {

constexpr int kStarsToUnlock = 5;  // in the group before

}  // namespace

void MissionsGui::OnFirstFrame() {
  for (int index = 0; index < std::ssize(Config::AllMissions); ++index) AddCell(index);
  RefreshStarAndEnabledMission();
}

void MissionsGui::AddCell(int index) {
  const OneMission& row = Config::AllMissions[index];
  ItemMission& cell = *Instantiate(ItemMissionObj, *Content).Get<ItemMission>();
  cell.Object().SetName(Concat("Mission", row.Id));
  cell.initMissionId = row.Id;
  cell.spotId = row.spotId;
  cell.CarDamaged->SetActive(row.opt3 > 0);
  cell.nbMission->text = ToText(index + 1);
  cell.nbDPGoal = Utils::FormatSpaceNumber(FloorToInt(row.star1));
  // Spots count from 1: spot 3 uses track[2], while 0 or 9 falls back to the last picture.
  const bool hasPicture = row.spotId >= 1 && row.spotId <= std::ssize(track);
  cell.background->sprite = hasPicture ? track[row.spotId - 1] : track.back();
  // The first row of each group, at index 0, 5, 10 and so on, supplies the group's prize label.
  if (index % kGroupSize == 0) allDCPrize.at(index / kGroupSize)->text = ToText(row.coin);
  allItemMission.push_back(cell);
}

void MissionsGui::showMissions(bool isShow) {
  if (isShow) RefreshStarAndEnabledMission();
  Dialogs().showMissions(isShow);
}

void MissionsGui::RefreshStarAndEnabledMission() {
  const std::vector<int>& best = ManageMission::Find()->tabStar;
  // The next mission is the first with no stars. If there is none, next is the list's size and no
  // cell is marked.
  const auto next = std::ranges::find(best, 0) - best.begin();
  bool isOpen = true;
  int groupStars = 0;
  for (int index = 0; index < std::ssize(allItemMission); ++index) {
    // At a group's first cell the sum of the group before decides, and is reset: stars of 2, 1, 0,
    // 1, 1 make 5 and open it, one star fewer leaves it locked. The first group is open from the
    // start.
    if (index > 0 && index % kGroupSize == 0) isOpen = std::exchange(groupStars, 0) >= kStarsToUnlock;
    groupStars = SaturatingAdd(groupStars, best.at(index));
    ItemMission& cell = *allItemMission[index];
    LightStars({cell.star1, cell.star2, cell.star3}, best[index], staron, staroff);
    cell.SetCurrentMission(index == next);
    cell.SetEnabled(isOpen);
  }
}

}  // namespace cs
