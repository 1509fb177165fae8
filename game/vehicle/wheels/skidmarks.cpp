/*
 * Draws strips of tyre marks by writing quads into one mesh of fixed size. The caller passes back
 * the index it last got from AddSkidMark, which links the new section to the old one and joins
 * them with a quad. A section and the quad that leads to it share an index, so section 5 owns
 * vertices 20 to 23. Writes during a frame only set meshUpdated, and OnLateFrame then reports them
 * to the mesh once.
 */
#include "game/vehicle/wheels/skidmarks.h"

#include "engine/render/mesh_renderer.h"

namespace cs {
namespace {

constexpr float kBoundsSize = 10000;  // metres: never culled, never measured
constexpr int kCorners = 4;

/// Every quad, still without size.
MeshPtr EmptyMarks(int count) {
  auto mesh = std::make_shared<Mesh>();
  mesh->dynamic = true;
  mesh->bounds = Bounds::Around({}, Vec3(kBoundsSize));
  mesh->positions.resize(count * kCorners);
  mesh->normals.resize(count * kCorners, kUp);
  mesh->colors.resize(count * kCorners, kClear);
  for (std::uint32_t first = 0; first < mesh->positions.size(); first += kCorners) {
    mesh->uvs.insert(mesh->uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    // Corners run from-left, from-right, to-left, to-right, as WriteQuad fills them; the two
    // triangles share the edge between corners 1 and 2.
    mesh->indices.insert(mesh->indices.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
  }
  return mesh;
}

}  // namespace

void Quorv1_Skidmarks::OnCreate() {
  m_mesh = EmptyMarks(MAX_MARKS);
  const Ref<MeshRenderer> own = Get<MeshRenderer>();
  MeshRenderer& renderer = own ? *own : Object().Add<MeshRenderer>();
  renderer.mesh = m_mesh;
  renderer.materials = {skidmarksMaterial};
  renderer.castShadows = false;
  renderer.receiveShadows = false;
}

void Quorv1_Skidmarks::OnLateFrame() {
  if (std::exchange(meshUpdated, false)) m_mesh->Changed();
}

int Quorv1_Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
  if (intensity < 0) return kNoMark;
  // Less than 0.1 m from the last section nothing is added, and the caller keeps its index, so the
  // strip goes on once the wheel has moved far enough.
  if (lastIndex != kNoMark && LengthSquared(pos - skidmarks.at(lastIndex).Pos) < MIN_SQR_DISTANCE) return lastIndex;

  MarkSection section{
      .Pos = pos + normal * GROUND_OFFSET,
      .Normal = normal,
      .Intensity = std::uint8_t(Clamp01(intensity) * 255),
      .LastIndex = lastIndex,
  };
  if (lastIndex != kNoMark) {
    MarkSection& last = skidmarks[lastIndex];
    // The cross product points sideways along the ground. Travel along z on level ground puts the
    // left edge 0.175 m towards negative x and the right edge as far the other way.
    const Vec3 halfWidth = Normalized(Cross(section.Pos - last.Pos, normal)) * (MARK_WIDTH / 2);
    section.Posl = section.Pos + halfWidth;
    section.Posr = section.Pos - halfWidth;
    if (last.LastIndex == kNoMark) {  // a strip's first section had no direction yet
      last.Posl = section.Posl;
      last.Posr = section.Posr;
    }
    // This must follow the correction above, as it copies the last section's edges into the mesh.
    // A strip's first section has no quad of its own.
    WriteQuad(markIndex, last, section);
  }
  skidmarks[markIndex] = section;
  // Returns the slot just filled and moves on to the next; after 127 comes 0.
  return std::exchange(markIndex, (markIndex + 1) % MAX_MARKS);
}

void Quorv1_Skidmarks::WriteQuad(int index, const MarkSection& from, const MarkSection& to) {
  int vertex = index * kCorners;
  for (const MarkSection* section : {&from, &to}) {
    for (const Vec3& edge : {section->Posl, section->Posr}) {
      m_mesh->positions[vertex] = edge;
      m_mesh->normals[vertex] = section->Normal;
      m_mesh->colors[vertex].a = section->Intensity;
      ++vertex;
    }
  }
  meshUpdated = true;
}

}  // namespace cs
