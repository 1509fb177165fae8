/*
 * Provides what maps share along their roads: reserved ground, filling stations, ramps, signs and
 * paddocks, and the lookups that find a road by its junctions' names. Reserving takes in the
 * circuits, access roads, sites, stars and ramps, and only marks ground without building. Props go
 * through the landscape, while ramps also add a collider of their own.
 */
#include <stdexcept>

#include "content/modelling/palette.h"
#include "content/vehicle/surfaces.h"
#include "content/world/places/places.h"
#include "content/world/props/loose.h"
#include "content/world/props/racing.h"
#include "content/world/props/street.h"
#include "content/world/roads/roads.h"

namespace cs::world {
namespace {

constexpr float kRunOff = 3;  // room for a mission's barriers and tyre walls

void ReserveRunOff(Landscape& land, const Road& road) {
  constexpr float kPiece = 6;
  // Each piece is 9 long at steps of 6, so neighbours overlap by 3 and leave no wedges open on the
  // outside of bends.
  for (float distance = 0; distance < road.line.Length(); distance += kPiece) {
    land.Reserve({OnMap(road.line.PointAt(distance)),
                  {road.width + 2 * kRunOff, kPiece + 3},
                  HeadingOf(road.line.DirectionAt(distance))});
  }
}

// Builds the ramp in place, with its foot's pose already applied, so the result needs no further
// transform.
MeshPtr RampMesh(const Ramp& ramp) {
  constexpr int kBoards = 6;
  constexpr float kSunk = 0.15f;
  const float half = ramp.width / 2;
  // The ramp's profile as distance along and height. It starts 0.15 below the ground, to leave no
  // step, and steepens to end exactly at the ramp's height. For a height of 2, board 3 of 6 lies
  // at 2.15 * 0.5 * 0.725 - 0.15, or about 0.63.
  const auto lip = [&](int board) {
    const float share = float(board) / kBoards;
    return Vec2(ramp.length * share, (ramp.height + kSunk) * share * (0.45f + 0.55f * share) - kSunk);
  };
  MeshBuilder mesh;
  const auto frame = mesh.At(ramp.foot.position, ramp.foot.rotation);
  for (int board = 0; board < kBoards; ++board) {
    const Vec2 low = lip(board), high = lip(board + 1);
    mesh.Tint(board % 2 ? palette::kOrange : palette::kGraphite);
    mesh.Quad({-half, low.y, low.x}, {-half, high.y, high.x}, {half, high.y, high.x}, {half, low.y, low.x});
    mesh.Tint(palette::kSteel).BothSides([&] {
      mesh.Quad({half, -1, low.x}, {half, low.y, low.x}, {half, high.y, high.x}, {half, -1, high.x});
    });
  }
  // Closes the high end, from 1 below the foot up to the lip. The sides go down to the same depth,
  // so the ramp stays closed on uneven ground.
  return mesh.Panel({0, (ramp.height - 1) / 2, ramp.length}, {ramp.width, ramp.height + 1}, kForward).Build();
}

void SignTrack(Landscape& land, const Track& track) {
  const Layout& layout = land.layout;
  const Prop sign = props::PlaceSign(track.name, palette::kOrange);
  for (const Junction::Arm& arm : layout.JunctionNamed(track.name).arms) {
    const Road& road = layout.roads[arm.road];
    if (road.kind != RoadKind::Access) continue;
    // The sign stands 5 past the junction where the access road begins and faces back towards it,
    // so drivers turning in can read it.
    const float distance = layout.junctions[road.from].reach + 5;
    land.Stand(sign, OnMap(road.line.PointAt(distance, road.width / 2 + 5)),
               HeadingOf(-road.line.DirectionAt(distance)));
  }
}

}  // namespace

// A lap is stored as a road that starts and ends at the junction bearing the track's name.
const Road& CircuitOf(const Layout& layout, District district) {
  const std::string& gate = layout.TrackOf(district).name;
  return RoadBetween(layout, gate, gate);
}

// Returns the first road whose ends match in this order; a road stored the other way round does
// not count. The reference points into the layout, so it lasts no longer than the layout's roads.
const Road& RoadBetween(const Layout& layout, std::string_view from, std::string_view to) {
  for (const Road& road : layout.roads) {
    if (layout.junctions[road.from].name == from && layout.junctions[road.to].name == to) return road;
  }
  throw std::out_of_range("No road from " + std::string(from) + " to " + std::string(to));
}

void ReserveOpenGround(Landscape& land) {
  const Layout& layout = land.layout;
  for (const Road& road : layout.roads) {
    if (road.kind == RoadKind::Circuit || road.kind == RoadKind::Access) ReserveRunOff(land, road);
  }
  const Sites& sites = layout.sites;
  for (const Site& site : {sites.carPark, sites.meadow, sites.forestClearing, sites.helipad, sites.beach, sites.quay}) {
    land.Reserve({OnMap(site.centre), site.size});
  }
  for (const Vec3& star : layout.stars) land.Reserve({OnMap(star), {12, 12}});
  for (const Ramp& ramp : layout.ramps) {
    const Vec3 ahead = ramp.foot.rotation * kForward;
    // The strip is centred 15 ahead of the foot and 120 long, so it covers 45 of run-up and 75
    // beyond.
    land.Reserve({OnMap(ramp.foot.position + ahead * 15.f), {ramp.width + 6, 120}, HeadingOf(ahead)});
  }
}

void BuildStations(Landscape& land) {
  for (const FillingStation& station : land.layout.stations) {
    const float heading = HeadingOf(station.pose.rotation * kForward);
    // A frame without size at the station's pose, so that the offsets below turn with it.
    const Area lane{OnMap(station.pose.position), {}, heading};
    land.Place(props::FillingStation(), station.pose.position, heading);
    land.Reserve({lane.ToMap({11, 0}), {34, 52}, heading});
    AddLooseRow(land, Loose::Barrel, lane.ToMap({15, -18}), lane.ToMap({15, -14}), 2);
  }
}

void BuildRamps(Landscape& land) {
  for (const Ramp& ramp : land.layout.ramps) {
    const MeshPtr mesh = RampMesh(ramp);
    land.Mesh(Fabric::Structure, ramp.foot.position).Append(*mesh);
    // The lambda holds its own copy of the pointer, because the loop's variable is gone once the
    // fixture is built later. Drawing and collision thus share one shape.
    land.AddFixture(
        [mesh](SceneObject& root) { AddGround(root, "Ramp").Add<MeshCollider>(mesh).material = surfaces::Asphalt(); });
  }
}

void SignTracks(Landscape& land) {
  for (const Track& track : land.layout.tracks) SignTrack(land, track);
}

void FurnishRoads(Landscape& land) {
  for (const Road& road : land.layout.roads) {
    // Circuits and access roads are left out; their sides are kept for run-offs.
    if (road.kind != RoadKind::Country && road.kind != RoadKind::Highway) continue;
    land.AlongRoad(road, 170, 13, [&](const Roadside& spot) {
      if (land.random.Chance(0.22f))
        land.TryStand(land.random.Pick(props::Hoardings()), spot.at, spot.facingTraffic, 4);
    });
    land.AlongRoad(road, 28, 2.2f, [&](const Roadside& spot) { land.TryStand(props::MarkerPost(), spot.at, 0, 1); });
  }
}

void FurnishPaddock(Landscape& land, const Track& track) {
  // Offsets count from beyond the kerb and run-off, so nothing here stands in the strip that
  // ReserveRunOff keeps free.
  const float edge = track.width / 2 + kKerbWidth + kRunOff;
  const auto stand = [&](const Prop& prop, float distance, float side, float offset) {
    const Vec2 at = OnMap(track.line.PointAt(distance, side * (edge + offset)));
    const float heading = HeadingOf(track.line.DirectionAt(distance)) - 90 * side;
    const Area footprint{at, prop.footprint, heading};
    // Skips spots where the terrain and the road level differ by 0.6 or more, since a wide prop
    // would float or sink there.
    const bool level = std::abs(land.layout.TerrainHeight(at) - land.layout.RoadLevel(at)) < 0.6f;
    if (level && land.IsUntaken(footprint)) land.Stand(prop, at, heading);
  };
  for (const float side : {-1.f, 1.f}) {
    for (int i = 0; i < 4; ++i) {
      stand(props::Banners()[i % props::Banners().size()], props::kBannerLength * (float(i) - 2.5f) + 12, side, 3);
    }
    // Flags run from 70 before the start to 56 past it. Adding 5 keeps the index from going
    // negative, which the unsigned size would turn into a huge number before the remainder is
    // taken.
    for (int i = -5; i < 5; ++i) stand(props::Flags()[(i + 5) % props::Flags().size()], 14 * float(i), side, 6);
    for (const float distance : {-16.f, 16.f}) stand(land.random.Pick(props::Marquees()), distance, side, 13);
  }
}

}  // namespace cs::world
