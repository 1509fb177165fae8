/*
 * Bakes ground triangles into Detour tiles on demand and searches them for ways. The constructor
 * lays a grid over the ground and gives every tile the triangles that reach into it. IsNear and
 * NextCorner first bake the tiles around their points, which adds polygons to m_mesh, and then
 * query them through m_query. Baking uses up a tile's triangle list, so an empty list means that
 * there is nothing left to do.
 */
#include "engine/navigation/walkable_ground.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <bit>

#include "engine/navigation/navigation.h"
#include "engine/platform/log.h"
#include "engine/render/mesh.h"

namespace cs {
namespace {

constexpr int kTileCells = 96;
constexpr float kCellHeight = 0.25f;
constexpr int kHeadroomCells = 8, kClimbCells = 2;
constexpr float kEdgeError = 1.3f, kDetailSpacing = 8, kDetailError = 0.5f;
// Detour's 32-bit references also hold a salt, for which init demands at least 10 bits; 22 is the
// most that leaves them.
constexpr int kReferenceBits = 22;  // shared by a tile's number and a polygon's

constexpr int kSearchNodes = 4096, kLongestWay = 512, kCornersAhead = 8;
constexpr float kWidestDetour = 4;  // tiles
// Detour takes these as half extents: 3 to either side and 4 up and down.
const Vec3 kStandingReach{3, 4, 3};
const Vec3 kDestinationReach{40, 20, 40};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Turns a tile's walkable spans into polygons and the heights over them.
bool BuildPolygons(rcContext& log, rcHeightfield& solid, int erosion, int borderCells, rcPolyMesh& polygons,
                   rcPolyMeshDetail& detail) {
  const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  // Each step reads what the one before it made, and the first failure ends the chain. Erosion has
  // to come before the regions, as these grow only over spans that are still walkable.
  return rcBuildCompactHeightfield(&log, kHeadroomCells, kClimbCells, solid, *open) &&
         rcErodeWalkableArea(&log, erosion, *open) && rcBuildLayerRegions(&log, *open, borderCells, 0) &&
         rcBuildContours(&log, *open, kEdgeError, 0, *outlines) &&
         rcBuildPolyMesh(&log, *outlines, DT_VERTS_PER_POLYGON, polygons) &&
         rcBuildPolyMeshDetail(&log, polygons, *open, kDetailSpacing, kDetailError, detail);
}

// The result points into `polygons` and `detail`, so both must outlive its use.
dtNavMeshCreateParams TileParams(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail, int x, int z,
                                 float agentRadius, float cellSize) {
  dtNavMeshCreateParams tile{.verts = polygons.verts,
                             .vertCount = polygons.nverts,
                             .polys = polygons.polys,
                             .polyFlags = polygons.flags,
                             .polyAreas = polygons.areas,
                             .polyCount = polygons.npolys,
                             .nvp = polygons.nvp,
                             .detailMeshes = detail.meshes,
                             .detailVerts = detail.verts,
                             .detailVertsCount = detail.nverts,
                             .detailTris = detail.tris,
                             .detailTriCount = detail.ntris,
                             .tileX = x,
                             .tileY = z,
                             .walkableHeight = kHeadroomCells * kCellHeight,
                             .walkableRadius = agentRadius,
                             .walkableClimb = kClimbCells * kCellHeight,
                             .cs = cellSize,
                             .ch = kCellHeight};
  rcVcopy(tile.bmin, polygons.bmin);
  rcVcopy(tile.bmax, polygons.bmax);
  return tile;
}

}  // namespace

// The members are set in the order of their declaration, and the later ones rely on it. With cells
// of 0.5 and a radius of 1, a tile is 48 wide and its border is 2 + 3 = 5 cells. The query keeps a
// pointer to the mesh; being declared after it, it is destroyed first.
WalkableGround::WalkableGround(const NavigationMesh& source)
    : m_ground(source.ground),
      m_cellSize(source.cellSize),
      m_agentRadius(source.agentRadius),
      m_maxSlope(source.maxSlope),
      m_tileSize(kTileCells * m_cellSize),
      m_borderCells(int(std::ceil(m_agentRadius / m_cellSize)) + 3),
      m_mesh(std::make_unique<dtNavMesh>()),
      m_query(std::make_unique<dtNavMeshQuery>()) {
  for (const Vec3& position : m_ground->positions) m_bounds.Add(position);
  // The extra column takes in the far edge: a width of 96 with tiles of 48 gives 3, and a point at
  // 96 falls into the last.
  m_columns = int(m_bounds.Size().x / m_tileSize) + 1;
  m_rows = int(m_bounds.Size().z / m_tileSize) + 1;
  SortIntoTiles();

  // Only tiles with triangles can ever be added, so only they need numbers; SortIntoTiles must
  // have run by now. Five such tiles take 3 bits, which leaves 19 for the polygons of each.
  const auto used = unsigned(std::ranges::count_if(m_tiles, [](const Tile& tile) { return !tile.corners.empty(); }));
  const int tileBits = int(std::bit_width(used));
  const dtNavMeshParams layout{.orig = {m_bounds.min.x, m_bounds.min.y, m_bounds.min.z},
                               .tileWidth = m_tileSize,
                               .tileHeight = m_tileSize,
                               .maxTiles = 1 << tileBits,
                               .maxPolys = 1 << (kReferenceBits - tileBits)};
  m_mesh->init(&layout);
  m_query->init(m_mesh.get(), kSearchNodes);
}

WalkableGround::~WalkableGround() = default;

// Visits the tiles that the box touches once it is widened by `margin`, clipped to the grid; a box
// wholly outside visits none. With tiles of 48, x from 50 to 60 and a margin of 24 reach from 26
// to 84, which is columns 0 and 1.
void WalkableGround::ForTilesIn(const Bounds& box, float margin, const auto& visit) {
  const Vec3 low = (box.min - margin - m_bounds.min) / m_tileSize;
  const Vec3 high = (box.max + margin - m_bounds.min) / m_tileSize;
  for (int z = std::max(FloorToInt(low.z), 0); z <= std::min(FloorToInt(high.z), m_rows - 1); ++z) {
    for (int x = std::max(FloorToInt(low.x), 0); x <= std::min(FloorToInt(high.x), m_columns - 1); ++x) {
      visit(x, z, m_tiles[z * m_columns + x]);
    }
  }
}

void WalkableGround::SortIntoTiles() {
  m_tiles.resize(m_columns * m_rows);
  for (int triangle = 0; triangle < m_ground->TriangleCount(); ++triangle) {
    const std::uint32_t* corners = &m_ground->indices[3 * triangle];
    Bounds box;
    for (int i = 0; i < 3; ++i) box.Add(m_ground->positions[corners[i]]);
    // A triangle also goes to tiles that it only touches with their border, because Bake
    // rasterizes the border too. Corners are added in threes, which Bake counts on.
    ForTilesIn(box, float(m_borderCells) * m_cellSize,
               [&](int, int, Tile& tile) { tile.corners.insert(tile.corners.end(), corners, corners + 3); });
  }
}

void WalkableGround::BakeAround(const Bounds& box, float margin) {
  ForTilesIn(box, margin, [this](int x, int z, Tile& tile) {
    // The list is emptied before the bake, so a tile is tried once, even if it fails.
    if (!tile.corners.empty()) Bake(x, z, std::exchange(tile.corners, {}));
  });
}

void WalkableGround::Bake(int x, int z, const std::vector<int>& corners) {
  const float border = float(m_borderCells) * m_cellSize;
  // The baked area is wider than the tile by the border on each side, so that erosion and regions
  // at the tile's edge see the ground beyond it. Recast takes the border off again when it builds
  // the contours. Above and below, 1 unit is added.
  const Vec3 low = m_bounds.min + Vec3(x, 0, z) * m_tileSize - Vec3(border, 1, border);
  const Vec3 high = low + Vec3(m_tileSize + 2 * border, m_bounds.Size().y + 2, m_tileSize + 2 * border);
  const int cells = kTileCells + 2 * m_borderCells;
  const float* vertices = &m_ground->positions[0].x;
  const int vertexCount = int(m_ground->positions.size());
  const int triangleCount = int(corners.size() / 3);

  rcContext log(false);
  // Starts as zeros, Recast's mark for unwalkable. Marking writes only the triangles that are flat
  // enough; steep ones are still rasterized, as obstacles.
  std::vector<unsigned char> areas(triangleCount);
  const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  rcMarkWalkableTriangles(&log, m_maxSlope, vertices, vertexCount, corners.data(), triangleCount, areas.data());
  bool baked = rcCreateHeightfield(&log, *solid, cells, cells, &low.x, &high.x, m_cellSize, kCellHeight) &&
               rcRasterizeTriangles(&log, vertices, vertexCount, corners.data(), areas.data(), triangleCount, *solid);
  // Spans with less than 8 cells of 0.25, or 2 units, above them stop being walkable.
  if (baked) rcFilterWalkableLowHeightSpans(&log, kHeadroomCells, *solid);

  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  // Rounded up, so that the polygons keep at least the agent's radius from walls: 1.2 over cells
  // of 0.5 gives 3 cells.
  const int erosion = int(std::ceil(m_agentRadius / m_cellSize));
  baked = baked && BuildPolygons(log, *solid, erosion, m_borderCells, *polygons, *detail);
  if (!baked) return Log::Error("A tile of the navigation mesh could not be baked");
  // A tile without walkable ground is no failure, but dtCreateNavMeshData would report it as one.
  if (polygons->npolys == 0) return;
  // A default dtQueryFilter passes only polygons with some flag set, and Recast leaves the flags
  // at zero.
  std::fill_n(polygons->flags, polygons->npolys, 1);

  dtNavMeshCreateParams tile = TileParams(*polygons, *detail, x, z, m_agentRadius, m_cellSize);
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&tile, &data, &size) ||
      dtStatusFailed(m_mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
    // With DT_TILE_FREE_DATA the mesh owns the data only once addTile succeeds; until then it is
    // ours to free. It is still null if the data was never made.
    dtFree(data);
    Log::Error("A tile of the navigation mesh could not be added");
  }
}

bool WalkableGround::IsNear(Vec3 point) {
  if (!IsFinite(point)) return false;
  BakeAround({point, point}, kStandingReach.x);
  const dtQueryFilter anywhere;
  dtPolyRef polygon = 0;
  Vec3 nearest;
  m_query->findNearestPoly(&point.x, &kStandingReach.x, &anywhere, &polygon, &nearest.x);
  // The search covers a box, and this cuts it to a circle: a nearest point 2.5 off along both x
  // and z is 3.5 away and does not count.
  return polygon != 0 && Length(Flat(nearest - point)) <= kStandingReach.x;
}

WalkableGround::Way WalkableGround::Search(Vec3 from, Vec3 to) const {
  const dtQueryFilter anywhere;
  dtPolyRef first = 0, last = 0;
  Vec3 start, end;
  m_query->findNearestPoly(&from.x, &kStandingReach.x, &anywhere, &first, &start.x);
  m_query->findNearestPoly(&to.x, &kDestinationReach.x, &anywhere, &last, &end.x);
  // Without a polygon at both ends the way is a straight line to `to`. It counts as arriving,
  // which ends the widening in NextCorner.
  if (!first || !last) return {{to}, true};

  std::array<dtPolyRef, kLongestWay> corridor;
  int length = 0, cornerCount = 0;
  m_query->findPath(first, last, &start.x, &end.x, &anywhere, corridor.data(), &length, kLongestWay);
  if (length == 0) return {{to}, true};
  // When `last` cannot be reached, findPath gives the corridor to the polygon nearest to it. The
  // corridor then ends elsewhere, and `arrives` stays false.
  Way way{std::vector<Vec3>(kCornersAhead), corridor[length - 1] == last};
  m_query->findStraightPath(&start.x, &end.x, corridor.data(), length, &way.corners[0].x, nullptr, nullptr,
                            &cornerCount, kCornersAhead);
  way.corners.resize(std::max(cornerCount, 1), start);
  return way;
}

Vec3 WalkableGround::NextCorner(Vec3 from, Vec3 to, float reached) {
  const Bounds ends{glm::min(from, to), glm::max(from, to)};
  Way way;
  // Bakes ever wider surroundings until a way arrives: 0.5, 1, 2 and then 4 tiles around both
  // ends. Short ways thus bake little, and long detours are still found. If none arrives, the last
  // partial way is used.
  for (float detour = 0.5f; detour <= kWidestDetour && !way.arrives; detour *= 2) {
    BakeAround(ends, detour * m_tileSize);
    way = Search(from, to);
  }
  // The first corner is the start itself, so it is skipped if others follow. With `reached` at 1.5
  // and corners 0, 1 and 6 away, the one at 6 is chosen; if all are within reach, the last is.
  const auto ahead = std::find_if(way.corners.begin() + (way.corners.size() > 1), way.corners.end(),
                                  [&](Vec3 corner) { return Length(Flat(corner - from)) > reached; });
  return ahead == way.corners.end() ? way.corners.back() : *ahead;
}

}  // namespace cs
