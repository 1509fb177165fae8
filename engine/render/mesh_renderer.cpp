/*
 * Turns meshes, sprites and trails into draws for one view. A mesh is first tested by distance,
 * size on screen and sight, then queued slot by slot, with its shadow decided separately. Sprites
 * and trails have no lasting mesh: their quads and ribbons are built in the queue's scratch meshes
 * at each submission. A trail's points are laid in OnLateFrame, and Submit only reads them.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/render/view.h"

namespace cs {
namespace {

constexpr float kSmallestPixels = 1.5f;
constexpr float kTrailSpacing = 0.25f;  // metres

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
  if (material) materials.push_back(std::move(material));
}

// A slot counts as this renderer's own only while it holds the very material recorded here. One
// assigned from outside fails that test and is copied on the next call. Slot 0 of an empty list is
// created; any other slot past the end makes at() throw.
Material& MeshRenderer::OwnMaterial(int slot) {
  if (slot == 0 && materials.empty()) materials.emplace_back();
  MaterialPtr& material = materials.at(slot);
  // Callers may have resized `materials` directly, so the record is brought to the same length
  // before it is indexed.
  m_ownMaterials.resize(materials.size());
  if (!material || material != m_ownMaterials[slot].lock()) {
    material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
    m_ownMaterials[slot] = material;
  }
  return *material;
}

Mesh& MeshRenderer::OwnMesh() {
  if (!mesh || mesh != m_ownMesh.lock()) {
    mesh = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
    m_ownMesh = mesh;
  }
  return *mesh;
}

Bounds MeshRenderer::WorldBounds() const {
  // Bounds are computed only while empty. Code that moves the positions afterwards must call
  // RecalculateBounds itself, or culling goes on using the old box.
  if (mesh && mesh->bounds.IsEmpty()) mesh->RecalculateBounds();
  if (!mesh || mesh->bounds.IsEmpty()) return Bounds::Around(Object().Position(), {});
  return mesh->bounds.Transformed(Object().WorldMatrix());
}

void MeshRenderer::CopyTo(SceneObject& copy) const {
  auto& twin = copy.Add<MeshRenderer>(mesh);
  twin.materials = materials;
  twin.castShadows = castShadows;
  twin.shadowMesh = shadowMesh;
  twin.receiveShadows = receiveShadows;
  twin.minDistance = minDistance;
  twin.maxDistance = maxDistance;
  twin.SetEnabled(IsEnabled());
  // What was this renderer's own is shared from now on.
  m_ownMaterials.clear();
  m_ownMesh.reset();
}

void MeshRenderer::Submit(const View& view, DrawQueue& queue) const {
  const int layer = Object().Layer();
  if (!mesh || mesh->indices.empty() || !view.Shows(layer)) return;
  const float pivotDistance = Distance(Object().Position(), view.eye);
  // The range includes its start and not its end: with levels 0 to 50 and 50 onwards, exactly 50
  // draws the second alone. Measuring to the pivot lets levels of different shapes switch
  // together.
  if (pivotDistance < minDistance || pivotDistance >= maxDistance) return;

  const Bounds bounds = WorldBounds();
  const float distance = Distance(bounds, view.eye);
  if (distance >= view.layers[layer].range || view.Pixels(Length(bounds.Size()), distance) < kSmallestPixels) return;
  const bool seen = view.InSight(bounds);
  // A mesh outside the picture can still throw a shadow into it, so sight alone does not rule it
  // out.
  const bool casts = castShadows && view.SeesShadowOf(bounds);
  if (!seen && !casts) return;

  const Mat4 placement = Object().WorldMatrix();
  DrawItem item{.mesh = mesh.get(),
                .bounds = bounds,
                .distance = distance,
                .layer = layer,
                .mirrored = IsMirrored(placement),
                .shadowed = receiveShadows && view.HasShadowsOn(bounds, distance),
                .object = &Object()};
  queue.Place(item, std::array{Instance{Instance::RowsOf(placement)}});
  // `slotStarts` omits the first slot, so two entries mean slots 0, 1 and 2. Slots beyond the
  // materials reuse the last one: with two materials, slot 2 takes materials[1]. A null material
  // leaves its slot undrawn.
  for (std::size_t slot = 0; slot <= mesh->slotStarts.size() && !materials.empty(); ++slot) {
    item.slot = int(slot);
    item.material = materials[std::min(slot, materials.size() - 1)].get();
    if (!item.material) continue;
    if (seen) queue.Show(item);
    if (casts && !shadowMesh) queue.CastShadow(item);
  }
  if (casts && shadowMesh && !materials.empty() && materials.front()) {
    item.mesh = shadowMesh.get();
    item.slot = DrawItem::kAllSlots;
    item.material = materials.front().get();
    queue.CastShadow(item);
  }
}

void SpriteRenderer::SubmitAll(const View& view, DrawQueue& queue) {
  std::vector<SpriteRenderer*> all =
      Running([&](const SpriteRenderer& one) { return one.sprite && view.Shows(one.Object().Layer()); });
  // Running returns oldest first, and a stable sort keeps that among equal orders.
  std::ranges::stable_sort(all, {}, &SpriteRenderer::order);

  // Neighbours with the same picture share a draw.
  for (auto next = all.begin(); next != all.end();) {
    Material material(Shaders::kUnlitTransparent, kWhite, (*next)->sprite.texture);
    material.drawOrder = (*next)->order;
    material.fog = false;
    Mesh& quads = queue.ScratchMesh();
    // `first` stays on the sprite that opened the group while `next` moves on. Only neighbours
    // join, so textures A, A, B, A of one order make three draws and keep their layering.
    for (const SpriteRenderer& first = **next;
         next != all.end() && (*next)->sprite.texture == first.sprite.texture && (*next)->order == first.order;
         ++next) {
      const SpriteRenderer& one = **next;
      const SceneObject& object = one.Object();
      const Vec2 half = one.sprite.Size() / one.texelsPerUnit * 0.5f * Vec2(object.WorldScale());
      // The box is sized by the quad's diagonal, so it covers the quad at any rotation.
      if (!view.Sees(Bounds::Around(object.Position(), Vec3(2 * Length(half))), object.Layer())) continue;
      AddQuad(quads, object.Position(), object.Right() * half.x, object.Up() * half.y, one.color, one.sprite.uv);
    }
    queue.ShowScratch(quads, queue.Keep(std::move(material)), 0);
  }
}

void TrailRenderer::OnLateFrame() {
  while (!m_points.empty() && Clock::Now() - m_points.front().laidAt > time) m_points.pop_front();
  // The first point after a pause is not joined, which leaves a gap in the ribbon there.
  const bool joined = std::exchange(m_wasEmitting, emitting);
  if (!emitting) return;

  // The newest point follows the object until it is far enough from the one before.
  const bool headIsClose = m_points.size() >= 2 && m_points.back().joined &&
                           Distance(m_points.back().position, m_points.end()[-2].position) < kTrailSpacing;
  // At 0.1 m a frame from a point at 0, the head goes to 0.1, 0.2, then 0.3; that is past the
  // spacing, so it stays and a new head starts at 0.4.
  if (joined && headIsClose) m_points.pop_back();
  m_points.push_back({Object().Position(), Clock::Now(), joined});
}

void TrailRenderer::OnDisable() {
  Listed::OnDisable();
  m_points.clear();
}

void TrailRenderer::Submit(const View& view, DrawQueue& queue) const {
  static const Material plain(Shaders::kUnlitTransparent);
  if (m_points.size() < 2 || !view.Shows(Object().Layer())) return;

  Mesh& ribbon = queue.ScratchMesh();
  for (std::size_t i = 0; i < m_points.size(); ++i) {
    const Point& point = m_points[i];
    const float age = InverseLerp(0, time, Clock::Now() - point.laidAt);
    const Vec3 along = m_points[std::min(i + 1, m_points.size() - 1)].position - m_points[i > 0 ? i - 1 : 0].position;
    // Crossing the direction of travel with the line of sight turns the ribbon's flat side to the
    // camera.
    const Vec3 toEdge = Normalized(Cross(along, point.position - view.eye)) * Lerp(startWidth, endWidth, age) * 0.5f;
    const auto left = std::uint32_t(ribbon.positions.size());
    ribbon.positions.insert(ribbon.positions.end(), {point.position - toEdge, point.position + toEdge});
    ribbon.uvs.insert(ribbon.uvs.end(), {{age, 0}, {age, 1}});
    ribbon.colors.insert(ribbon.colors.end(), 2, Lerp(startColor, endColor, age));
    // Each point adds two vertices, so left - 2 and left - 1 are the previous point's edge. The
    // oldest point may be marked joined to one that has expired, hence the test of i.
    if (i > 0 && point.joined)
      ribbon.indices.insert(ribbon.indices.end(), {left - 2, left - 1, left, left, left - 1, left + 1});
  }
  queue.ShowScratch(ribbon, material ? *material : plain, Distance(Object().Position(), view.eye));
}

}  // namespace cs
