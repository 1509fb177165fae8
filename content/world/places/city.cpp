/*
 * Builds the city on one level surface and marks the helipad. The builder goes through the grid of
 * blocks between the streets, laying a raised pavement and then a park, a plaza or buildings on
 * it, adds an outer row of strips and furnishes the streets. Heights inside the city derive from
 * the road level at its centre, read once on construction, so the ground there has to be flat.
 * Positions go through a common pavement helper that adds the kerb height.
 */
#include <optional>

#include "content/modelling/palette.h"
#include "content/world/layout/island_plan.h"
#include "content/world/places/places.h"
#include "content/world/props/buildings.h"
#include "content/world/props/loose.h"
#include "content/world/props/moving.h"
#include "content/world/props/nature.h"
#include "content/world/props/street.h"
#include "content/world/roads/roads.h"
#include "engine/render/particles.h"
#include "game/core/quality/distance_switches.h"

namespace cs::world {
namespace {

using namespace island;

// Must equal the width the survey gives to a street, or blocks would overlap the asphalt or leave
// a gap beside it. The kerb radius likewise matches the survey's junction corners.
constexpr float kStreetWidth = 15;
constexpr float kKerbRadius = 8;
constexpr float kPavementWidth = 6;
constexpr float kDowntown = 175;  // towers stand within this many metres of the centre
constexpr glm::ivec2 kParkBlock{1, 1}, kPlazaBlock{2, 2};

/// Clockwise. The corner nearest `square`, if it lies within a few metres, is left square.
std::vector<Vec2> RoundedOutline(const Area& area, float radius, std::optional<Vec2> square = {}) {
  constexpr int kSteps = 4;
  const std::vector<Vec2> corners = area.Corners();
  std::vector<Vec2> outline;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 corner = corners[i];
    // The tolerance lets one exact point match the corner of a slightly grown or shrunken outline.
    // LayPavement needs that, as it passes the same point for both of its outlines.
    if (square && Distance(corner, *square) < 3) {
      outline.push_back(corner);
      continue;
    }
    // The neighbouring corners are the previous and next of four. The curve runs between points
    // `radius` along each side with the corner as its control point, giving five points, so sides
    // must be at least twice the radius.
    const Vec2 from = corner + Normalized(corners[(i + 3) % 4] - corner) * radius;
    const Vec2 to = corner + Normalized(corners[(i + 1) % 4] - corner) * radius;
    for (int step = 0; step <= kSteps; ++step) {
      const float t = float(step) / kSteps;
      outline.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
  }
  return outline;
}

class CityBuilder {
 public:
  explicit CityBuilder(Landscape& land) : m_land(land), m_level(land.layout.RoadLevel(kCityCentre)) {}

  void Build() {
    for (int row = 0; row + 1 < kCityStreets; ++row) {
      for (int column = 0; column + 1 < kCityStreets; ++column) BuildBlock({column, row});
    }
    BuildOutskirts();
    for (const Road& road : m_land.layout.roads) {
      if (road.kind == RoadKind::Street) FurnishStreet(road);
    }
    m_land.Reserve(kCity.Grown(2));
  }

 private:
  Vec3 OnPavement(Vec2 point, float rise = 0) const { return AtHeight(point, m_level + kPavementHeight + rise); }

  void Surface(Fabric fabric, const std::vector<Vec2>& outline, float rise, Color color) {
    // The outline must not be empty, since its first corner also chooses the mesh.
    MeshBuilder::Ring corners;
    for (const Vec2& point : outline) corners.push_back(OnPavement(point, rise));
    m_land.Mesh(fabric, corners.front()).Tint(color).Polygon(corners);
  }

  /// With a square corner where the block meets a road out of town, as a rounded one would leave a bare wedge there.
  void LayPavement(const Area& block, std::optional<Vec2> square = {}) {
    // Gutter and kerb must have the same number of points, because the loop below joins them index
    // by index into a sloping edge 0.5 m wide. The gutter is sunk 0.02 m below the road so that no
    // slit shows between them.
    const std::vector<Vec2> gutter = RoundedOutline(block.Grown(0.2f), kKerbRadius, square);
    const std::vector<Vec2> kerb = RoundedOutline(block.Grown(-0.3f), kKerbRadius, square);
    Surface(Fabric::Paving, kerb, 0, Lerp(palette::kConcrete, palette::kPlaster, 0.35f));
    MeshBuilder& mesh = m_land.Mesh(Fabric::Paving, OnPavement(kerb.front())).Tint(palette::kChalk);
    for (std::size_t i = 0; i < kerb.size(); ++i) {
      const std::size_t next = (i + 1) % kerb.size();
      mesh.Quad(OnPavement(kerb[i]), AtHeight(gutter[i], m_level - 0.02f), AtHeight(gutter[next], m_level - 0.02f),
                OnPavement(kerb[next]));
    }
  }

  void BuildLots(const Area& block) {
    // The span left for building centres: the block less a pavement on both sides and half a lot
    // at each end.
    const Vec2 room = block.size - 2 * kPavementWidth - props::kCityLot;
    // The extra metre keeps neighbouring lots apart. With 20 m lots and 80 m of room, 80 / 21
    // gives 3 gaps, so 4 buildings about 26.7 m apart.
    const glm::ivec2 gaps = glm::ivec2(room / (props::kCityLot + 1));
    for (int row = 0; row <= gaps.y; ++row) {
      for (int column = 0; column <= gaps.x; ++column) {
        // Builds along the edge of the block and leaves its inside empty.
        if (row > 0 && row < gaps.y && column > 0 && column < gaps.x) continue;
        // The lower bound of 1 avoids dividing by zero when a direction has room for just one
        // building.
        const Vec2 at = block.centre + (Vec2(column, row) / glm::max(Vec2(gaps), 1.f) - 0.5f) * room;
        // The chance of a tower is certain within 52.5 m of the centre and falls smoothly to zero
        // at 227.5 m.
        const bool tall =
            m_land.random.Chance(SmoothStep(1.3f * kDowntown, 0.3f * kDowntown, Distance(at, kCityCentre)));
        const Prop& building = m_land.random.Pick(tall ? props::Towers() : props::CityBlocks());
        m_land.Place(building, OnPavement(at), 90 * float(m_land.random.Int(0, 4)));
      }
    }
  }

  void BuildBlock(glm::ivec2 index) {
    // Crossings are centre points of streets, so the block gives up half a street width on each of
    // its sides.
    const Area block{CityCrossing(index.x, index.y) + kCityBlock / 2, Vec2(kCityBlock - kStreetWidth)};
    LayPavement(block);
    if (index == kParkBlock) return BuildPark(block);
    if (index == kPlazaBlock) return BuildPlaza(block);
    BuildLots(block);
  }

  /// One row of buildings round the outer streets, parted where the roads leave town.
  void BuildOutskirts() {
    // The integer division counts whole blocks from the centre to the outermost street: 5 streets
    // give 2.
    const float inner = kCityBlock * float(kCityStreets / 2) + kStreetWidth / 2, outer = kCity.size.x / 2;
    const auto strip = [&](Vec2 from, Vec2 to, Vec2 exit) {
      const Area block{kCityCentre + (from + to) / 2.f, glm::abs(to - from)};
      LayPavement(block, kCityCentre + exit);
      BuildLots(block);
    };
    constexpr float kExit = 6.5f;
    for (const Vec2& quarter : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
      // The first strip of a quarter takes in the town's corner, and the second stops at `inner`,
      // where the first begins, so they do not overlap. Each names the corner beside the road out
      // of town as its square one.
      strip(quarter * Vec2(kExit, inner), quarter * outer, quarter * Vec2(kExit, outer));
      strip(quarter * Vec2(inner, kExit), quarter * Vec2(outer, inner), quarter * Vec2(outer, kExit));
      // Both strips are rounded where they meet, which leaves notches at the seam. This slab
      // covers 8 m to either side of it and lies 0.02 m lower, so it does not flicker against the
      // pavement.
      const Area joint{kCityCentre + quarter * Vec2((inner + outer) / 2, inner), {outer - inner, 2 * kKerbRadius}};
      Surface(Fabric::Paving, joint.Corners(), -0.02f, palette::kConcrete);
    }
  }

  void BuildPark(const Area& block) {
    for (const Vec2& corner : block.Grown(-25).Corners()) {
      const Area lawn{corner, {34, 34}};
      Surface(Fabric::Markings, RoundedOutline(lawn, 6), kPaintRise, palette::kGrass.Shaded(0.85f));
      m_land.Scatter(lawn.Grown(-3), 13, [&](Vec2 at) {
        const auto& trees = m_land.random.Chance(0.4f) ? props::BlossomTrees() : props::Broadleaves();
        m_land.Place(m_land.random.Pick(trees), OnPavement(at), m_land.random.Float(0, 360));
      });
    }
    m_land.Place(props::Fountain(), OnPavement(block.centre));
    // The position is captured by value, as the closure must not depend on this call's locals. The
    // rotation points the emitter's forward axis upwards.
    m_land.AddFixture([spout = OnPavement(block.centre, 5.5f)](SceneObject& root) {
      SceneObject& fountain = root.AddChild("Fountain", spout, LookRotation(kUp, kForward));
      auto& spray = fountain.Add<ParticleSystem>();
      spray.rate = 45;
      spray.coneAngle = 22;
      spray.lifetime = 1.7f;
      spray.startSpeed = {4.f, 6.f};
      spray.startSize = {0.5f, 0.9f};
      spray.startColor = palette::kSnow.WithAlpha(0.6f);
      // At 6 m/s a drop shot straight up rises 2 m and, after 1.7 s, ends about 2.8 m below the
      // spout, so the spray visibly falls back.
      spray.acceleration = kUp * -9.f;
      fountain.Add<DistanceObject>();
    });
  }

  void BuildPlaza(const Area& block) {
    for (int ring = 0; ring < 4; ++ring) {
      // The squares shrink from 52 to 40, 28 and 16 m, and each lies 0.012 m above the last, so
      // the smaller ones show without flickering.
      const Area square{block.centre, Vec2(52 - 12 * float(ring)), 45};
      Surface(Fabric::Paving, square.Corners(), 0.012f * float(ring + 1),
              ring % 2 ? palette::kPlaster : palette::kBrick);
    }
    for (const float heading : {0.f, 90.f, 180.f, 270.f}) {
      const Area side{block.centre, {}, heading};
      for (const float along : {-30.f, 30.f}) {
        m_land.Place(props::Palms().front(), OnPavement(side.ToMap({along, 39})), heading + along);
        m_land.Place(props::Bench(), OnPavement(side.ToMap({along * 0.8f, 39})), heading + 180);
      }
    }
  }

  void FurnishStreet(const Road& street) {
    int count = 0;
    m_land.AlongRoad(street, 17, 1.6f, [&](const Roadside& spot) {
      // Two calls in a row share a place number. Odd places get lamps, even ones trees, except
      // place 2, which gets a shelter or a bin.
      const int place = count++ / 2;
      const Vec3 position = OnPavement(spot.at);
      if (place % 2 == 1) {
        m_land.Place(props::StreetLamp(), position, spot.facingRoad);
      } else if (place != 2) {
        m_land.Place(props::Broadleaves().back(), position, m_land.random.Float(0, 360), 0.62f);
      } else if (m_land.random.Chance(0.3f)) {
        m_land.Place(props::BusShelter(), position, spot.facingRoad);
      } else {
        AddLoose(m_land, Loose::Bin, position);
      }
    });
    for (const float way : {-1.f, 1.f}) {
      // Gives 15 m from the start for -1 and 15 m before the end for 1. The side and the heading
      // flip with it, so each light stands on the right of the traffic approaching that end and
      // faces it.
      const float distance = street.line.Length() / 2 + way * (street.line.Length() / 2 - 15);
      const Vec2 at = OnMap(street.line.PointAt(distance, way * (kStreetWidth / 2 + 1.2f)));
      m_land.Place(props::TrafficLight(), OnPavement(at), HeadingOf(street.line.DirectionAt(distance) * -way));
    }
  }

  Landscape& m_land;
  float m_level;
};

void MarkHelipad(Landscape& land) {
  const Vec3 centre = land.layout.sites.helipad.centre;
  land.Reserve({OnMap(centre), {110, 110}});
  AddWindsock(land, land.layout.Ground(OnMap(centre) + Vec2(26, 20)));

  MeshBuilder& paint = land.Mesh(Fabric::Markings, centre);
  // The named object keeps the raised pad centre as the origin for the shapes below, so it has to
  // live until the last of them.
  const auto frame = paint.At(centre + kUp * kPaintRise);
  paint.Tint(palette::kYellow).Lathe({{14, 0}, {12.8f, 0}}, 24);
  paint.Tint(palette::kChalk).Panel({}, {6, 1.6f}, kUp);
  // The uprights are centred 3.8 m out and 1.6 m wide, so their inner edges are at 3 m, exactly
  // where the 6 m crossbar ends.
  paint.BothSides([&] { paint.Panel({3.8f, 0, 0}, {1.6f, 12}, kUp); });
}

}  // namespace

void DressCity(Landscape& land) {
  CityBuilder(land).Build();
  MarkHelipad(land);
}

}  // namespace cs::world
