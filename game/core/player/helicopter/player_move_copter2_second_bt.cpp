#include "game/core/config.h"
#include "game/core/player/helicopter/player_move_copter2.h"
#include "game/core/player/helicopter/weapon_system.h"
#include "game/missions/actors/aimant.h"
#include "game/missions/kinds/canadair_main.h"
#include "game/missions/kinds/demolition_heli.h"
#include "game/missions/kinds/magnet_kinds.h"
#include "game/missions/kinds/no_escape_heli.h"
#include "game/missions/kinds/rescue_heli.h"
#include "game/missions/one_mission.h"

namespace cs {
namespace {

void Press(const auto& kind) {
  if (kind) kind->SecondBT();
}

}  // namespace

// Each helicopter mission kind answers the button through the slot that it fills when it starts.
void PlayerMoveCopter2::SecondBT() {
  switch (Config::CurrentMissionType()) {
    case Config::typeRescueHeli:
      Press(myRescueHeli);
      break;
    case Config::typeCanadair:
      Press(myCanadairMain);
      break;
    case Config::typeWreck:
      Press(myWreckMain);
      break;
    case Config::typeDockerBoat:
      Press(myDockerBoat);
      break;
    case Config::typeDemolitionCount:
      Press(myDemolitionMain);
      break;
    // The no-escape kinds' button reaches their rocket pod and their magnet directly.
    case Config::typeNoEscapeRocket:
      if (myEscapeRocket && myEscapeRocket->myRockets) myEscapeRocket->myRockets->Launch();
      break;
    case Config::typeNoEscapeMagnet:
      if (myEscapeMagnet && myEscapeMagnet->myRockets) myEscapeMagnet->myRockets->DettachObj();
      break;
    default:
      break;
  }
}

}  // namespace cs
