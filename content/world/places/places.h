#pragma once

#include "content/world/landscape.h"

namespace cs::world {

// What every map has.
/// Keeps scenery off the tracks' run-offs, the sites, the stars and the ramps' flight paths.
void ReserveOpenGround(Landscape& land);
void BuildStations(Landscape& land);
void BuildRamps(Landscape& land);
void SignTracks(Landscape& land);
/// Marker posts and hoardings.
void FurnishRoads(Landscape& land);
/// Flags, banners and marquees about a track's start.
void FurnishPaddock(Landscape& land, const Track& track);
/// Cables and lamps on the crossings of the bridge track.
void DressBridgeTrack(Landscape& land);
void MoorBoats(Landscape& land, const Area& water, float spacing);

/// What grows at a point of the map.
struct Growth {
  const std::vector<Prop>* plants = nullptr;
  float density = 0;  // 0..1
};
/// Fills what is still vacant, thickest near the roads.
void GrowWilds(Landscape& land, const std::function<Growth(Vec2 point)>& growthAt);
/// Small things beside every road, one of each list for about every `spacing` metres.
void GrowVerges(Landscape& land, const std::vector<const std::vector<Prop>*>& kinds, float spacing);

/// The road that is a track's lap, and the road between two junctions.
const Road& CircuitOf(const Layout& layout, District district);
const Road& RoadBetween(const Layout& layout, std::string_view from, std::string_view to);

// The island's districts.
void DressCity(Landscape& land);
void DressDocks(Landscape& land);
void DressSpeedway(Landscape& land);
void DressMountain(Landscape& land);
void DressCarPark(Landscape& land);
void DressOldTown(Landscape& land);
void DressSuburb(Landscape& land);
void DressForest(Landscape& land);
void DressSound(Landscape& land);
void DressCoast(Landscape& land);
void DressFarmland(Landscape& land);
/// Cottages, avenues and telegraph lines along the roads between the districts.
void DressCountryside(Landscape& land);
void GrowIsland(Landscape& land);

void DressAlps(Landscape& land);
void DressDesert(Landscape& land);

}  // namespace cs::world
