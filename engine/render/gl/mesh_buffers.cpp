/*
 * Copies meshes into GPU buffers and draws slots of them, instanced. MeshBuffers::Of is the way
 * in: it makes buffers when there are none or the context has changed, refills them when the mesh
 * is marked stale, and hands them back for Draw. The vertex array remembers the mesh's own
 * attributes, while Draw points the placement attributes at the caller's instance buffer each
 * time.
 */
#include "engine/render/gl/mesh_buffers.h"

#include "engine/platform/log.h"

namespace cs::gl {
namespace {

float LongestEdgeOf(const Mesh& mesh) {
  float longest = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
               c = mesh.positions[mesh.indices[i + 2]];
    longest = std::max({longest, LengthSquared(b - a), LengthSquared(c - b), LengthSquared(a - c)});
  }
  return std::sqrt(longest);
}

}  // namespace

void PointAttribute(int attribute, int components, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, GLsizei(stride),
                        reinterpret_cast<void*>(offset));
}

MeshBuffers& MeshBuffers::Of(const Mesh& mesh) {
  MeshCache& cache = mesh.gpu;
  if (!cache.buffers || cache.buffers->m_layout.IsLost()) {
    cache.buffers = std::make_shared<MeshBuffers>();
    // New buffers are empty, so the mesh counts as changed even if it was not.
    cache.stale = true;
  }
  if (std::exchange(cache.stale, false)) cache.buffers->Fill(mesh);
  return *cache.buffers;
}

void MeshBuffers::Fill(const Mesh& mesh) {
  const std::size_t count = mesh.positions.size();
  // Zeroed first, so that an empty or rejected mesh leaves Draw nothing to do.
  m_indexCount = 0;
  if (mesh.indices.empty()) return;
  if (std::ranges::max(mesh.indices) >= count) return Log::Error("A mesh has an index beyond its vertices");
  m_indexCount = std::uint32_t(mesh.indices.size());
  m_longestEdge = LongestEdgeOf(mesh);

  const GLenum usage = mesh.dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  // An array whose length differs from the vertex count is taken as absent: it gets no space, and
  // its attribute is off.
  const auto bytesOf = [count](const auto& values) {
    return values.size() == count ? std::span(values).size_bytes() : 0;
  };
  // Bound before the index buffer, since the vertex array records that binding.
  glBindVertexArray(m_layout);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), usage);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
  glBufferData(GL_ARRAY_BUFFER,
               bytesOf(mesh.positions) + bytesOf(mesh.normals) + bytesOf(mesh.uvs) + bytesOf(mesh.colors), nullptr,
               usage);

  // The arrays lie one after another: with 4 vertices and all four arrays, normals start at byte
  // 48, uvs at 96 and colors at 128.
  std::size_t offset = 0;
  const auto append = [&](Attribute attribute, const auto& values, int components, GLenum type) {
    if (bytesOf(values) == 0) return glDisableVertexAttribArray(attribute);
    glBufferSubData(GL_ARRAY_BUFFER, offset, bytesOf(values), values.data());
    PointAttribute(attribute, components, type, 0, offset);
    offset += bytesOf(values);
  };
  append(kPosition, mesh.positions, 3, GL_FLOAT);
  append(kNormal, mesh.normals, 3, GL_FLOAT);
  append(kUv, mesh.uvs, 2, GL_FLOAT);
  append(kColor, mesh.colors, 4, GL_UNSIGNED_BYTE);
  for (const Attribute attribute : {kRow0, kRow1, kRow2, kTint}) glVertexAttribDivisor(attribute, 1);
}

int MeshBuffers::Draw(const DrawItem& item, GLuint instances) const {
  const std::vector<std::uint32_t>& starts = item.mesh->slotStarts;
  const bool toTheEnd = item.slot == DrawItem::kAllSlots || item.slot >= int(starts.size());
  // `starts` holds where slot 1 and later ones begin: with {30, 90} and 120 indices, slot 0 is 0
  // to 30, slot 1 is 30 to 90 and slot 2 is the rest.
  const std::uint32_t first = item.slot > 0 ? starts[item.slot - 1] : 0;
  const std::uint32_t end = toTheEnd ? m_indexCount : std::min(starts[item.slot], m_indexCount);
  if (end <= first) return 0;

  glBindVertexArray(m_layout);
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  // OpenGL ES 3.0 has no base instance, so the first placement is chosen by byte offset.
  const std::size_t base = item.firstInstance * sizeof(Instance);
  for (int row = 0; row < 3; ++row)
    PointAttribute(kRow0 + row, 4, GL_FLOAT, sizeof(Instance), base + row * sizeof(Vec4));
  PointAttribute(kTint, 4, GL_UNSIGNED_BYTE, sizeof(Instance), base + offsetof(Instance, tint));
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(end - first), GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(first * sizeof(std::uint32_t)), item.instanceCount);
  return int(end - first) / 3 * item.instanceCount;
}

}  // namespace cs::gl
