#include "game/core/config.h"
#include "game/core/player/helicopter/player_move_copter2.h"
#include "game/missions/one_mission.h"

namespace cs {

// Each helicopter mission kind answers the button through the slot that it fills when it starts.
void PlayerMoveCopter2::SecondBT() {
  switch (Config::CurrentMissionType()) {
    default:
      break;
  }
}

}  // namespace cs
