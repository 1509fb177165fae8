/*
 * Derives a mesh's normals and bounds from its positions and indices.
 */
#include "engine/render/mesh.h"

namespace cs {

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3());
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // The cross product is twice the triangle's area long, so larger triangles weigh more in a
    // shared corner's normal.
    const Vec3 areaNormal = Cross(positions[b] - positions[a], positions[c] - positions[a]);
    for (const std::uint32_t corner : {a, b, c}) normals[corner] += areaNormal;
  }
  for (Vec3& normal : normals) {
    const float length = Length(normal);
    // Positions that no triangle uses get kUp.
    normal = length > 0 ? normal / length : kUp;
  }
  Changed();
}

void Mesh::RecalculateBounds() {
  bounds = {};
  for (const Vec3& position : positions) bounds.Add(position);
}

}  // namespace cs
