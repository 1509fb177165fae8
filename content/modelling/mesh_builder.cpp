/*
 * Keeps the current brush and frame, collects vertices and indices for each material slot, and
 * turns them into a Mesh. AddVertex and AddTriangle apply the frame as geometry comes in, so
 * stored vertices are already in the builder's own space. Edit and Weld, and the shading and
 * mapping built on Edit, therefore work in that space and affect only what was made before the
 * call. Build copies the lists, so the builder can go on afterwards.
 */
#include "content/modelling/mesh_builder.h"

#include <array>
#include <map>
#include <utility>

namespace cs {

// Remembers the frame that holds now before replacing it, so nested frames combine and must end in
// reverse order, as scopes do.
MeshBuilder::Frame::Frame(MeshBuilder& builder, const Mat4& placement) : m_builder(builder), m_outer(builder.m_frame) {
  builder.SetFrame(m_outer * placement);
}

MeshBuilder::Frame::~Frame() { m_builder.SetFrame(m_outer); }

void MeshBuilder::SetFrame(const Mat4& frame) {
  const glm::mat3 axes(frame);
  m_frame = frame;
  // The inverse transpose keeps normals at right angles to their faces under uneven scale: with
  // scale (2, 1, 1), the direction (1, 1, 0) becomes (0.5, 1, 0). A scale of zero on any axis has
  // no inverse.
  m_normalFrame = glm::transpose(glm::inverse(axes));
  m_mirrored = glm::determinant(axes) < 0;
}

MeshBuilder& MeshBuilder::Tint(Color color) {
  m_color = color;
  return *this;
}

MeshBuilder& MeshBuilder::Slot(int materialSlot) {
  m_slot = materialSlot;
  // Only ever grows. Going straight to slot 2 leaves slot 1 empty but present, so slot numbers
  // hold in the built mesh. The slot must not be negative.
  if (m_slot >= std::ssize(m_slots)) m_slots.resize(m_slot + 1);
  return *this;
}

MeshBuilder& MeshBuilder::Smooth(float creaseDegrees) {
  m_creaseDegrees = creaseDegrees;
  return *this;
}

MeshBuilder::Frame MeshBuilder::At(Vec3 position, Quat rotation, Vec3 scale) {
  return {*this, Placement(position, rotation, scale)};
}

MeshBuilder& MeshBuilder::BothSides(const std::function<void()>& buildOneSide) {
  // The callback may change colour, slot or crease, so the second run starts from the same brush
  // as the first. Afterwards the brush stays as that run left it.
  const auto brush = std::tuple(m_color, m_slot, m_creaseDegrees);
  buildOneSide();
  std::tie(m_color, m_slot, m_creaseDegrees) = brush;
  const Frame mirror = At({}, {}, {-1, 1, 1});
  buildOneSide();
  return *this;
}

std::uint32_t MeshBuilder::AddVertex(const Vertex& local) {
  m_vertices.push_back(
      {TransformPoint(m_frame, local.position), Normalized(m_normalFrame * local.normal), local.uv, local.color});
  return std::uint32_t(m_vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // Mirroring reverses the winding, and swapping two corners turns the face outwards again.
  if (m_mirrored) std::swap(b, c);
  m_slots[m_slot].insert(m_slots[m_slot].end(), {a, b, c});
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
  const auto first = std::uint32_t(m_vertices.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    AddVertex({mesh.positions[i], mesh.normals.empty() ? kUp : mesh.normals[i], mesh.uvs.empty() ? Vec2() : mesh.uvs[i],
               mesh.colors.empty() ? kWhite : mesh.colors[i].ToColor()});
  }
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    AddTriangle(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
  }
  return *this;
}

MeshBuilder& MeshBuilder::Edit(const std::function<void(Vertex&)>& change) {
  for (Vertex& vertex : m_vertices) change(vertex);
  return *this;
}

MeshBuilder& MeshBuilder::DarkenTowardsGround(float height, float darkest) {
  return Edit(
      [=](Vertex& vertex) { vertex.color = vertex.color.Shaded(Lerp(darkest, 1, vertex.position.y / height)); });
}

MeshBuilder& MeshBuilder::MapByMetres(float metresPerRepeat) {
  return Edit([=](Vertex& vertex) {
    const Vec3 facing = glm::abs(vertex.normal);
    const Vec3 at = vertex.position / metresPerRepeat;
    // A tie goes to the level projection. At 2 metres per repeat, a point at x = 3 gets 1.5, so
    // the texture has to repeat.
    if (facing.y >= std::max(facing.x, facing.z)) {
      vertex.uv = {at.x, at.z};
    } else {
      vertex.uv = {facing.x > facing.z ? at.z : at.x, at.y};
    }
  });
}

// Keys are rounded to steps of 1/4096, so 1.00001 and 1 merge, though close values on either side
// of a rounding border stay apart. The first of each group is kept. Slots share the search, and
// vertices that no triangle uses drop out.
MeshBuilder& MeshBuilder::Weld() {
  const auto keyOf = [](const Vertex& vertex) {
    constexpr float kSteps = 4096;
    const auto& [at, normal, uv, color] = vertex;
    std::array key{at.x, at.y, at.z, normal.x, normal.y, normal.z, uv.x, uv.y, color.r, color.g, color.b, color.a};
    for (float& value : key) value = std::round(value * kSteps);
    return key;
  };
  std::map<std::array<float, 12>, std::uint32_t> known;
  std::vector<Vertex> kept;
  for (auto& indices : m_slots) {
    for (std::uint32_t& index : indices) {
      const auto [entry, isNew] = known.emplace(keyOf(m_vertices[index]), std::uint32_t(kept.size()));
      if (isNew) kept.push_back(m_vertices[index]);
      index = entry->second;
    }
  }
  m_vertices = std::move(kept);
  return *this;
}

int MeshBuilder::TriangleCount() const {
  std::size_t indexCount = 0;
  for (const auto& indices : m_slots) indexCount += indices.size();
  return int(indexCount / 3);
}

MeshPtr MeshBuilder::Build() const {
  auto mesh = std::make_shared<Mesh>();
  for (const Vertex& vertex : m_vertices) {
    mesh->positions.push_back(vertex.position);
    mesh->normals.push_back(vertex.normal);
    mesh->uvs.push_back(vertex.uv);
    mesh->colors.push_back(vertex.color);
    mesh->bounds.Add(vertex.position);
  }
  for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
    // Slot 0 has no entry because it starts at 0. Two slots with 6 and 3 indices give the single
    // start 6.
    if (slot > 0) mesh->slotStarts.push_back(std::uint32_t(mesh->indices.size()));
    mesh->indices.insert(mesh->indices.end(), m_slots[slot].begin(), m_slots[slot].end());
  }
  return mesh;
}

}  // namespace cs
