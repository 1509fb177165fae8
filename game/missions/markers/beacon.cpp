/*
 * Moves the rings down each frame and wraps them within the height range; an empty range stops
 * them.
 */
#include "game/missions/markers/beacon.h"

#include "engine/scene/clock.h"

namespace cs {

void Beacon::OnFirstFrame() { allRing = Object().GetAllInChildren<BeaconRing>(); }

void Beacon::OnFrame() {
  if (maxY <= minY) return;
  for (const Ref<BeaconRing>& ring : allRing) {
    Vec3 pos = ring->Object().Position();
    pos.y -= Speed * Clock::Delta();
    // With heights 0 to 100, -3 becomes 97, which keeps the spacing.
    if (pos.y < minY) pos.y = minY + Repeat(pos.y - minY, maxY - minY);
    ring->Object().SetPosition(pos);
  }
}

}  // namespace cs
