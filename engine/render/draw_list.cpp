/*
 * Appends triangles to one vertex array and cuts it into batches, with a new one wherever the
 * texture or clip changes.
 */
#include "engine/render/draw_list.h"

namespace cs {

void DrawList::AddTriangle(const TexturePtr& texture, const std::array<Vertex, 3>& corners) {
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
    batches.push_back({texture, clip, vertices.size(), 0});
  }
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  batches.back().vertexCount += corners.size();
}

void DrawList::AddQuad(const TexturePtr& texture, const std::array<Vertex, 4>& corners) {
  // The diagonal from corner 0 to corner 2 serves both halves, so the corners must go round.
  AddTriangle(texture, {corners[0], corners[1], corners[2]});
  AddTriangle(texture, {corners[0], corners[2], corners[3]});
}

void DrawList::Clear() {
  vertices.clear();
  batches.clear();
  clip = DrawList().clip;
}

}  // namespace cs
