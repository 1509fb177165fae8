/*
 * Reads heights and normals from a square grid of samples, and passes drawing on to a patch tree
 * built from the same grid. World points are taken relative to the object's position before the
 * grid is read. Waking and submitting both go through one lookup, which makes the tree or replaces
 * it.
 */
#include "engine/render/terrain.h"

#include "engine/render/terrain_patches.h"

namespace cs {

float TerrainData::HeightAt(float x, float z) const {
  if (resolution < 2) return 0;
  const auto last = float(resolution - 1);
  const Vec2 grid{Clamp(x / CellSize(), 0, last), Clamp(z / CellSize(), 0, last)};
  // Truncation floors what the clamp left at zero or more, and reads what it left as not a number as zero.
  const auto cellOf = [&](float at) { return std::min(at >= 1 ? int(at) : 0, resolution - 2); };
  // The far edge belongs to the last cell: with 33 samples, grid 32 gives cell 31 and fraction 1,
  // so the corner reads stay inside.
  const int column = cellOf(grid.x), row = cellOf(grid.y);
  const float* corner = &heights[std::size_t(row) * resolution + column];
  return HeightInCell({corner[0], corner[1], corner[resolution], corner[resolution + 1]}, grid - Vec2(column, row));
}

Vec3 TerrainData::NormalAt(float x, float z) const {
  if (resolution < 2) return kUp;
  const float step = CellSize();
  return Normalized(
      Vec3(HeightAt(x - step, z) - HeightAt(x + step, z), 2 * step, HeightAt(x, z - step) - HeightAt(x, z + step)));
}

Ref<Terrain> Terrain::Active() {
  Terrain* active = nullptr;
  ForEachRunning([&](Terrain& terrain) { active = active ? active : &terrain; });
  return active;
}

float Terrain::HeightAt(Vec3 point) const {
  const Vec3 corner = Object().Position();
  return corner.y + (data ? data->HeightAt(point.x - corner.x, point.z - corner.z) : 0);
}

void Terrain::OnCreate() { Patches(); }

TerrainPatches* Terrain::Patches() {
  if (!data || !TerrainPatches::CanDraw(*data)) return nullptr;
  // Compares addresses, so assigning another data object rebuilds the tree.
  if (!m_patches || !m_patches->IsFor(*data)) m_patches = std::make_shared<TerrainPatches>(data);
  return m_patches.get();
}

void Terrain::Submit(const View& view, DrawQueue& queue) {
  if (TerrainPatches* patches = Patches()) patches->Submit(*this, view, queue);
}

}  // namespace cs
