#include "engine/scene/clock.h"
#include "game/missions/drift_world/chase_car.h"
#include "game/missions/drift_world/track_components.h"

namespace cs {

void TrackComponents::ShowMissionObjective() {
  if (OpenOffer(*MissionObjective)) Clock::SetScale(0);
}

}  // namespace cs
