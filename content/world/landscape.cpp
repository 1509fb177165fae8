/*
 * Dresses a finished layout with props while keeping two records of its own: a grid of taken plots
 * and a painted copy of the terrain. Placing a prop marks its footprint in the grid and may darken
 * the ground under it, so the order of placement decides which later props still find room. The
 * random helpers draw from one generator, so a change in the number or order of draws alters the
 * scenery that follows. The remaining methods only propose spots and leave the placing to the
 * caller.
 */
#include "content/world/landscape.h"

#include "content/modelling/noise.h"
#include "content/world/layout/grid.h"
#include "content/world/layout/map_plan.h"
#include "content/world/props/textures.h"

namespace cs::world {
namespace {

constexpr int kTintSide = 1024;
// About 3.32 m, so tint details smaller than that are lost.
constexpr float kTintTexel = kMapSize / kTintSide;
constexpr float kPlot = 2;  // metres; ground is taken in squares of this side
constexpr int kPlotsPerSide = int(kMapSize / kPlot);
constexpr float kDryLand = 0.7f;     // above the sea
constexpr float kFoundation = 1.6f;  // the drop across a footprint that a prop can hide

// Drop allowed per metre of a footprint's diagonal. At scale 1 it overtakes kFoundation beyond a
// diagonal of about 27 m.
constexpr float kGentleSlope = 0.06f;

const Color kLush{0.42f, 0.47f, 0.46f};
const Color kParched{0.62f, 0.55f, 0.5f};
const Color kSnowTint{0.95f, 0.94f, 0.93f};
const Color kNoTint{0.5f, 0.5f, 0.5f};

Vec2 TexelCentre(int column, int row) { return (Vec2(column, row) + 0.5f) * kTintTexel - kMapSize / 2; }

/// Lush and parched patches, and snow on the heights.
Image PaintGround(const Layout& layout) {
  // Dryness changes over patches of about 120 m, so a coarser grid is enough and the fractal noise
  // need not run for each of the million texels.
  Grid dryness(kTintSide / 4 + 1);
  dryness.Everywhere(
      [](Vec2 point, float& value) { value = SmoothStep(0.25f, 0.8f, FractalNoise(point / 120.f, 3, 5)); });

  const float snowLine = layout.plan->snowLine;
  Image tint(kTintSide, kTintSide, kNoTint);
  for (int row = 0; row < kTintSide; ++row) {
    for (int column = 0; column < kTintSide; ++column) {
      const Vec2 point = TexelCentre(column, row);
      // One splat texel covers two by two tint texels, so the splat map needs at least 512 a side.
      const Color32 layers = layout.terrain->splat.At(column / 2, row / 2);
      // Any trace of grass takes this branch, so strata and snow appear only where there is none.
      // Ground with neither grass nor rock keeps kNoTint.
      if (layers.r > 0) {
        tint.At(column, row) = Lerp(kNoTint, Lerp(kLush, kParched, dryness.Sample(point)), float(layers.r) / 255);
      } else if (layers.a > 0) {
        // Noise from 0 to 1 shifts the height by up to 22 m either way, which makes the snow's
        // edge ragged and the strata waver.
        const float height = layout.TerrainHeight(point) + 44 * (ValueNoise(point / 26.f, 9) - 0.5f);
        const Color strata = kNoTint.Shaded(0.86f + 0.22f * ValueNoise({point.x / 90, height / 7}, 2));
        tint.At(column, row) = Lerp(strata, kSnowTint, SmoothStep(snowLine - 4, snowLine + 4, height));
      }
    }
  }
  return tint;
}

/// Calls `visit` with the index of each plot under the area, until it answers false.
bool AllPlots(const Area& area, auto&& visit) {
  // Samples lie at most 1.4 m apart, or 1.98 m diagonally, so no plot wholly under the area is
  // stepped over. A 4 m side gets three steps of 1.33 m. The added 1 keeps the divisors below
  // above zero for an empty area. A plot can be visited more than once.
  const glm::ivec2 steps = glm::ivec2(area.size / (0.7f * kPlot)) + 1;
  const Vec2 corner = area.ToMap(-area.size / 2.f) + kMapSize / 2;
  const Vec2 across = (area.ToMap({area.size.x, 0}) - area.centre) / float(steps.x);
  const Vec2 along = (area.ToMap({0, area.size.y}) - area.centre) / float(steps.y);
  for (int row = 0; row <= steps.y; ++row) {
    for (int column = 0; column <= steps.x; ++column) {
      const Vec2 point = corner + across * float(column) + along * float(row);
      // Points beyond the map count as plots on its edge, so the index stays in range.
      const glm::ivec2 plot = glm::clamp(glm::ivec2(point / kPlot), 0, kPlotsPerSide - 1);
      if (!visit(std::size_t(plot.y) * kPlotsPerSide + plot.x)) return false;
    }
  }
  return true;
}

/// The corners and the middles of the sides.
std::array<Vec2, 8> Rim(const Area& area) {
  const Vec2 right = area.ToMap({area.size.x / 2, 0}) - area.centre;
  const Vec2 ahead = area.ToMap({0, area.size.y / 2}) - area.centre;
  const Vec2 middle = area.centre;
  return {middle + right,         middle - right,         middle + ahead,         middle - ahead,
          middle + right + ahead, middle + right - ahead, middle - right + ahead, middle - right - ahead};
}

}  // namespace

Landscape::Landscape(const Layout& layout)
    : layout(layout),
      m_terrain(std::make_shared<TerrainData>(*layout.terrain)),
      m_taken(std::size_t(kPlotsPerSide) * kPlotsPerSide) {
  m_terrain->tint = PaintGround(layout);
  m_terrain->grain = textures::GroundGrain();
  m_terrain->grainSize = 14;
}

void Landscape::Reserve(const Area& area) {
  // The assignment yields true, which keeps AllPlots going to the end.
  AllPlots(area, [&](std::size_t plot) { return bool(m_taken[plot] = true); });
}

bool Landscape::IsUntaken(const Area& area) const {
  return AllPlots(area, [&](std::size_t plot) { return !m_taken[plot]; });
}

bool Landscape::IsVacant(const Area& area, float verge) const {
  const auto isOpenLand = [&](Vec2 point) {
    return layout.Clearance(point) >= verge && layout.TerrainHeight(point) > layout.seaLevel + kDryLand;
  };
  // The nine point tests come first and spare the walk over the plots when one fails.
  return isOpenLand(area.centre) && std::ranges::all_of(Rim(area), isOpenLand) && IsUntaken(area);
}

void Landscape::StandAt(const Prop& prop, Vec3 position, float heading, float scale, Color tint) {
  Place(prop, position, heading, scale, tint);
  Reserve({OnMap(position), prop.footprint * scale, heading});
  // With no shade the two edges of the SmoothStep in Darken would coincide.
  if (prop.shade > 0) Darken(OnMap(position), prop.shade * scale);
}

void Landscape::Stand(const Prop& prop, Vec2 at, float heading, float scale, Color tint) {
  StandAt(prop, layout.Ground(at), heading, scale, tint);
}

bool Landscape::TryStand(const Prop& prop, Vec2 at, float heading, float verge, float scale, Color tint) {
  const Area footprint{at, prop.footprint * scale, heading};
  if (!IsVacant(footprint, verge)) return false;

  float lowest = kInfinity, highest = -kInfinity;
  // The footprint is already scaled, so its diagonal below must not be scaled again. A 3 by 4 m
  // footprint at scale 1 may drop 1.6 m; one of 24 by 32 m may drop 0.06 * 40 = 2.4 m.
  for (const Vec2& point : Rim(footprint)) {
    const float height = layout.TerrainHeight(point);
    lowest = std::min(lowest, height);
    highest = std::max(highest, height);
  }
  if (highest - lowest > std::max(kFoundation * scale, kGentleSlope * Length(footprint.size))) return false;
  StandAt(prop, AtHeight(at, layout.TerrainHeight(at)), heading, scale, tint);
  return true;
}

bool Landscape::Plant(const std::vector<Prop>& kinds, Vec2 at, float verge) {
  const Prop& prop = random.Pick(kinds);
  // Drawn before the spot is tested, so a refused spot uses up as many of these numbers as an
  // accepted one.
  const float heading = random.Float(0, 360), scale = random.Float(0.8f, 1.25f);
  const Color tint{random.Float(0.8f, 1), random.Float(0.86f, 1), random.Float(0.78f, 1)};
  return TryStand(prop, at, heading, verge, scale, tint);
}

// Visits the whole square around the circle, so `factorAt` must answer white wherever the ground
// should stay as it is. Factors multiply what is there, so overlapping shade and stains add up.
void Landscape::ForTint(Vec2 centre, float radius, const std::function<Color(Vec2)>& factorAt) {
  const auto texelOf = [](Vec2 point) {
    return glm::clamp(glm::ivec2((point + kMapSize / 2) / kTintTexel), 0, kTintSide - 1);
  };
  const glm::ivec2 first = texelOf(centre - radius), last = texelOf(centre + radius);
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column) {
      Color32& texel = m_terrain->tint.At(column, row);
      texel = texel.ToColor() * factorAt(TexelCentre(column, row));
    }
  }
}

void Landscape::Darken(Vec2 centre, float radius) {
  ForTint(centre, radius, [&](Vec2 point) {
    // The edges run backwards: no shade at `radius`, full shade from a third of it inwards.
    return Lerp(kWhite, Color{0.72f, 0.77f, 0.82f}, SmoothStep(radius, radius / 3, Distance(point, centre)));
  });
}

void Landscape::Stain(const Area& area, Color factor) {
  // Half the diagonal reaches the corners at any heading, and the extra texel leaves room for the
  // soft edge. On the border itself the factor has half its strength.
  ForTint(area.centre, Length(area.size) / 2 + kTintTexel, [&](Vec2 point) {
    return Lerp(kWhite, factor, InverseLerp(kTintTexel / 2, -kTintTexel / 2, area.DistanceTo(point)));
  });
}

void Landscape::AlongRoad(const Road& road, float spacing, float offset,
                          const std::function<void(const Roadside&)>& visit) {
  const float first = layout.junctions[road.from].reach + 2;
  const float room = road.line.Length() - layout.junctions[road.to].reach - 2 - first;
  // Half the remainder goes to each end, which centres the row: 100 m of room at a spacing of 30
  // gives spots at 5, 35, 65 and 95. A road too short for its junctions has negative room and gets
  // none.
  for (float along = std::fmod(room, spacing) / 2; along <= room; along += spacing) {
    const float heading = HeadingOf(road.line.DirectionAt(first + along));
    for (const float side : {1.f, -1.f}) {
      const Vec2 at = OnMap(road.line.PointAt(first + along, side * (road.width / 2 + offset)));
      // Side 1 is the right, where traffic follows the line, so facing it means turning by 180. On
      // the left the cars already come towards the line's heading. The headings are not wrapped to
      // 0 to 360.
      visit({at, heading - 90 * side, side > 0 ? heading + 180 : heading});
    }
  }
}

void Landscape::AlongRoadsIn(const Area& area, float spacing, float offset,
                             const std::function<void(const Roadside&)>& visit) {
  const auto isInside = [&](Vec3 point) { return area.DistanceTo(OnMap(point)) < 0; };
  for (const Road& road : layout.roads) {
    if (std::ranges::none_of(road.line.Points(), isInside)) continue;
    // Spots are spaced along the whole road and then filtered, so their places do not depend on
    // the area.
    AlongRoad(road, spacing, offset, [&](const Roadside& spot) {
      if (area.DistanceTo(spot.at) < 0) visit(spot);
    });
  }
}

void Landscape::Scatter(const Area& area, float spacing, const std::function<void(Vec2)>& visit) {
  // Only whole cells are used. A width of 25 at a spacing of 10 gives two columns and leaves 5 m
  // bare on the far side.
  for (float y = -area.size.y / 2; y + spacing <= area.size.y / 2; y += spacing) {
    for (float x = -area.size.x / 2; x + spacing <= area.size.x / 2; x += spacing) {
      visit(area.ToMap(Vec2{x + random.Float(0, spacing), y + random.Float(0, spacing)}));
    }
  }
}

}  // namespace cs::world
