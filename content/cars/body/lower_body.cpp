/*
 * Builds the right half of the body below the cabin as a skin stretched over cross-sections.
 * Stations are chosen along the car where the shape changes, and each becomes a rib of points from
 * the floor up to the middle of the deck. The first and last ribs then serve as rims for closing
 * the tail and the nose. Full detail adds the underside and the arch lips. Ribs have to run from
 * tail to nose, and m_levels from floor to spine, because the later steps find points by their
 * index.
 */
#include "content/cars/body/shell.h"

namespace cs::cars {
namespace {

using Level = BodySurface::Level;
using enum BodySurface::Level;

constexpr float kWellDepth = 0.36f;  // from the side inwards
constexpr float kTubWall = 0.03f;
constexpr int kFlareSteps = 12;
constexpr float kFlareCrease = 80;  // degrees

/// Where the body has a cross-section, and how high the wheel arch cuts into it there.
struct Station {
  float z = 0, archTop = 0;
};

/// Lofts the lower body from tail to nose and closes both ends.
class LowerBody {
 public:
  LowerBody(Shell& shell, const BodySurface& surface, Detail detail)
      : m_shell(shell), m_surface(surface), m_shape(surface.Shape()), m_full(detail == Detail::Full) {
    m_levels = {kFloor, kShoulder, kBelt, kSpine};
    // A tub needs the outer deck level even at coarse detail, since that point forms the foot of
    // its inner wall.
    if (m_shape.tub) m_levels = {kFloor, kShoulder, kBelt, kOuterDeck, kSpine};
    if (m_full) m_levels = {kFloor, kSill, kBumper, kLedge, kShoulder, kEdge, kBelt, kOuterDeck, kInnerDeck, kSpine};
  }

  void Build() {
    const std::vector<Station> stations = Stations();
    std::vector<Shell::Rib> ribs, underside;
    for (const Station& station : stations) {
      const Shell::Rib& rib = ribs.emplace_back(RibAt(station));
      const Vec3 sill = rib.front().position;
      // Runs from the sill to 0.05 past the wells' inner end, so it overlaps the edge of the floor
      // panel that Underbody adds.
      underside.push_back({{{m_shape.halfWidth - kWellDepth - 0.05f, sill.y, sill.z}}, {sill}});
    }
    m_shell.Skin(ribs, [&](int rib, int step) {
      // The stations at the tub's ends do not count as inside it, so testing both ribs also makes
      // the strips of its front and rear walls plastic.
      const bool inTub = IsInTub(stations[rib].z) || IsInTub(stations[rib + 1].z);
      return inTub && m_levels[step] >= kBelt ? kPlastic : kPaint;
    });
    CloseEnd(ribs.front(), m_shape.tail);
    CloseEnd(ribs.back(), m_shape.nose);
    if (!m_full) return;
    m_shell.Skin(underside, [](int, int) { return kVoid; });
    AddFlare(-m_shape.wheelbase / 2, 0.15f);
    // A flare takes 0.2 of the sheet across, so offsets of 0.15 and 0.55 keep the two apart.
    AddFlare(m_shape.wheelbase / 2, 0.55f);
  }

 private:
  bool IsInTub(float z) const { return m_shape.tub && z > m_shape.tub->rear && z < m_shape.tub->front; }

  /// (z, y) round the arch, from its rear foot to its front one.
  std::vector<Vec2> ArchLine(float axle, float radius, int steps) const {
    std::vector<Vec2> line;
    for (int step = 0; step <= steps; ++step) {
      const float angle = kPi * float(step) / float(steps);
      const bool isFoot = step == 0 || step == steps;
      // The feet drop straight to the floor instead of stopping at hub height. For an axle at 1.3
      // and a radius of 0.4 the line runs from 0.9 to 1.7 and peaks at 0.4 above the hub.
      line.push_back(
          {axle - radius * std::cos(angle), isFoot ? m_shape.floor : m_shape.wheelRadius + radius * std::sin(angle)});
    }
    return line;
  }

  std::vector<Station> Stations() const {
    const float archEdge = m_shape.wheelbase / 2 + m_surface.ArchRadius();
    const float archRadius = m_surface.ArchRadius() * (m_full ? 1 : 1.1f);  // three sides need more room
    std::vector<Station> stations;
    for (const float end : {m_shape.tail.z, m_shape.nose.z}) {
      const float way = Sign(end);
      stations.push_back({end});
      for (const Vec2& point : ArchLine(way * m_shape.wheelbase / 2, archRadius, m_full ? 8 : 3)) {
        // These are the only stations with an arch height; the others keep 0, which cuts nothing
        // away.
        stations.push_back({point.x, point.y});
      }
      if (!m_full) continue;
      for (const float z : {end - way * 0.05f, Lerp(way * archEdge, end, 0.5f), way * 0.55f, way * 0.18f}) {
        stations.push_back({z});
      }
    }
    if (const auto& tub = m_shape.tub) {
      // Pairs of stations 0.03 apart make the tub's end walls steep: the outer one keeps the
      // deck's height and the inner one drops to the tub's floor.
      for (const float z : {tub->rear, tub->rear + kTubWall, tub->front - kTubWall, tub->front})
        stations.push_back({z});
    }
    // Stations were gathered end by end and out of order, but neighbouring ribs must be neighbours
    // along the car.
    std::ranges::sort(stations, {}, &Station::z);
    return stations;
  }

  Shell::Rib RibAt(const Station& station) const {
    BodySurface::Section section = m_surface.SectionAt(station.z);
    if (IsInTub(station.z)) {
      section[kOuterDeck].x = section[kBelt].x - kTubWall;
      for (const Level level : {kOuterDeck, kInnerDeck, kSpine}) section[level].y = m_shape.tub->floor;
    }
    // Capped at the edge level, so that an arch never cuts into the deck.
    const float archTop = std::min(station.archTop, section[kEdge].y);
    Shell::Rib rib;
    for (const Level level : m_levels) {
      Vec2 point = section[level];
      // Points below the arch are raised to its line, where they all meet in one spot. The rib
      // keeps its number of points, as Skin joins ribs step by step.
      if (level < kEdge && point.y < archTop) point = {m_surface.SideAt(station.z, archTop), archTop};
      // Unfolded, each side hangs straight out from the deck.
      const float across = level >= kBelt ? point.x : section[kBelt].x + Distance(point, section[kBelt]);
      rib.push_back({m_surface.Rounded({point, station.z}, level),
                     {unwrap::kSheetSize / 2 + station.z, unwrap::kBodyLine + across}});
    }
    return rib;
  }

  /// Fills an end with upright ribs, one below each point of the deck.
  void CloseEnd(const Shell::Rib& rim, const BodyEnd& end) {
    // The rim's point where side turns into deck. Rows below it shape the end, and points from it
    // to the spine become columns.
    const int corner = int(std::ranges::find(m_levels, m_full ? kEdge : kBelt) - m_levels.begin());
    const Vec3 cornerPoint = rim[corner].position;
    std::vector<Shell::Rib> ribs;
    for (int column = corner; column < std::ssize(rim); ++column) {
      const Shell::Point& top = rim[column];
      Shell::Rib& rib = ribs.emplace_back();
      for (int row = 0; row <= corner; ++row) {
        const Vec3 side = rim[row].position;
        // Shares out the deck's rise above the corner: the top row takes all of it and so meets
        // the rim, the shoulder takes 0.4 and lower rows stay level.
        const float rise = row == corner ? 1 : m_levels[row] == kShoulder ? 0.4f : 0;
        // Widths shrink in proportion: with the corner at 0.7 and the deck point at 0.35, each
        // side point moves to half its width. At the spine the column lies on the middle line.
        const Vec3 point(side.x * top.position.x / cornerPoint.x, side.y + (top.position.y - cornerPoint.y) * rise,
                         end.z);
        const Vec2 sheet = top.sheet + Vec2(Sign(end.z) * (top.position.y - point.y), 0);
        rib.push_back({m_surface.Rounded(point, m_levels[row]), sheet});
      }
    }
    // Seen from outside, the tail's columns run the other way, so they are reversed to keep its
    // faces outwards.
    if (end.z < 0) std::ranges::reverse(ribs);
    m_shell.Skin(ribs, [](int, int) { return kPaint; });
  }

  /// The lip round a wheel arch.
  void AddFlare(float axle, float sheetOffset) {
    const float radius = m_surface.ArchRadius(), crest = m_shape.halfWidth + m_shape.flare;
    const std::vector<Vec2> inner = ArchLine(axle, radius - 0.012f, kFlareSteps),
                            lip = ArchLine(axle, radius + 0.02f, kFlareSteps);
    const std::vector<Vec2> outer = ArchLine(axle, radius + 0.05f + m_shape.flare, kFlareSteps);
    std::vector<Shell::Rib> ribs;
    for (std::size_t i = 0; i < inner.size(); ++i) {
      const Vec2 sheet(unwrap::kArchesStart + float(i) / kFlareSteps, unwrap::kCabinLine + sheetOffset);
      // Stays at least 0.02 below the belt, so that a tall arch does not push its lip onto the
      // deck.
      const float rootHeight = std::min(outer[i].y, m_surface.SectionAt(outer[i].x)[kBelt].y - 0.02f);
      // Set 0.008 inside the body's side, so that no gap shows where the lip meets it.
      const Vec3 root(m_surface.SideAt(outer[i].x, rootHeight) - 0.008f, rootHeight, outer[i].x);
      ribs.push_back({{{crest - 0.1f, inner[i].y, inner[i].x}, sheet},
                      {{crest, inner[i].y, inner[i].x}, sheet + Vec2(0, 0.1f)},
                      {{crest, lip[i].y, lip[i].x}, sheet + Vec2(0, 0.13f)},
                      {m_surface.Rounded(root, kShoulder), sheet + Vec2(0, 0.2f)}});
    }
    m_shell.Skin(
        ribs, [&](int, int step) { return step == 0               ? kVoid
                                          : m_shape.plasticArches ? kPlastic
                                                                  : kPaint; },
        kFlareCrease);
  }

  Shell& m_shell;
  const BodySurface& m_surface;
  const BodyShape& m_shape;
  bool m_full;
  std::vector<Level> m_levels;
};

}  // namespace

void AddLowerBody(Shell& shell, const BodySurface& surface, Detail detail) {
  LowerBody(shell, surface, detail).Build();
}

}  // namespace cs::cars
