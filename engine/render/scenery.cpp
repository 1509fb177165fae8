#include "engine/render/scenery.h"

#include <unordered_map>

#include "engine/render/draw_queue.h"
#include "engine/render/view.h"

namespace cs {
namespace {

constexpr float kCellSize = 64;
constexpr float kSmallestPixels = 4;  // across the diagonal

enum class Use { Plain, Shadowed, Caster };

/// The placements of one level of one model that share a draw call.
struct Batch {
  DrawItem item;
  Use use;
  std::vector<Instance> instances;
};

/// The level that shows at a distance, or none. Lower detail shortens the last level only half as much.
const SceneryModel::Level* LevelAt(const SceneryModel& model, float distance, float detail) {
  for (const SceneryModel::Level& level : model.levels) {
    const bool last = &level == &model.levels.back();
    if (distance < level.until * (last ? std::lerp(1.f, detail, 0.5f) : detail)) return level.mesh ? &level : nullptr;
  }
  return nullptr;
}

}  // namespace

void Scenery::Add(const SceneryModelPtr& model, const Mat4& placement, Color tint) {
  const int kind = KindOf(model, IsMirrored(placement));
  if (m_kinds[kind].bounds.IsEmpty() || !model->material) return;
  const Bounds bounds = m_kinds[kind].bounds.Transformed(placement);
  Cell& cell = m_cells[{FloorToInt(bounds.Center().x / kCellSize), FloorToInt(bounds.Center().z / kCellSize)}];
  cell.bounds.Add(bounds);
  cell.things.push_back({bounds, Instance::RowsOf(placement), tint, kind});
}

void Scenery::Add(MeshPtr mesh, MaterialPtr material, bool castShadows, float until) {
  Add(std::make_shared<SceneryModel>(
          SceneryModel{{{std::move(mesh), until}}, std::move(material), castShadows, Object().Layer()}),
      Mat4(1));
}

int Scenery::KindOf(const SceneryModelPtr& model, bool mirrored) {
  const auto [entry, isNew] = m_kindIndices.try_emplace({model.get(), mirrored}, int(m_kinds.size()));
  if (isNew) {
    Kind& kind = m_kinds.emplace_back(Kind{model, {}, mirrored});
    for (const SceneryModel::Level& level : model->levels) {
      if (level.mesh && level.mesh->bounds.IsEmpty()) level.mesh->RecalculateBounds();
      if (level.mesh) kind.bounds.Add(level.mesh->bounds);
    }
  }
  return entry->second;
}

std::vector<std::pair<float, const Scenery::Cell*>> Scenery::CellsInSight(const View& view) const {
  std::vector<std::pair<float, const Cell*>> cells;
  for (const auto& [place, cell] : m_cells) {
    const float distance = Distance(cell.bounds, view.eye);
    if (distance < view.range && (view.InSight(cell.bounds) || view.SeesShadowOf(cell.bounds))) {
      cells.emplace_back(distance, &cell);
    }
  }
  std::ranges::stable_sort(cells, {}, [](const auto& entry) { return entry.first; });
  return cells;
}

void Scenery::Submit(const View& view, DrawQueue& queue) {
  std::vector<Batch> batches;
  std::unordered_map<std::uint64_t, std::size_t> batchIndices;
  const auto addToBatch = [&](const Thing& thing, const SceneryModel::Level& level, Use use, float distance) {
    const Kind& kind = m_kinds[thing.kind];
    const std::uint64_t key = std::uint64_t(thing.kind) << 16 | (&level - kind.model->levels.data()) << 2 | int(use);
    const auto [entry, isNew] = batchIndices.try_emplace(key, batches.size());
    if (isNew) {
      batches.push_back({{.mesh = level.mesh.get(),
                          .material = kind.model->material.get(),
                          .distance = distance,
                          .layer = kind.model->layer,
                          .mirrored = kind.mirrored,
                          .shadowed = use == Use::Shadowed},
                         use});
    }
    Batch& batch = batches[entry->second];
    batch.item.bounds.Add(thing.bounds);
    batch.instances.push_back({thing.rows, thing.tint});
  };

  for (const auto& [cellDistance, cell] : CellsInSight(view)) {
    const bool cellCasts = view.SeesShadowOf(cell->bounds);
    for (const Thing& thing : cell->things) {
      const SceneryModel& model = *m_kinds[thing.kind].model;
      const View::LayerRule& rule = view.layers[model.layer];
      const float distance = Distance(thing.bounds, view.eye);
      if (distance >= rule.range || !view.Shows(model.layer)) continue;
      const SceneryModel::Level* level = LevelAt(model, distance, rule.detail);
      if (!level || view.Pixels(Length(thing.bounds.Size()), distance) < kSmallestPixels) continue;
      if (view.InSight(thing.bounds)) {
        addToBatch(thing, *level, view.HasShadowsAt(distance) ? Use::Shadowed : Use::Plain, distance);
      }
      if (cellCasts && model.castShadows && view.SeesShadowOf(thing.bounds))
        addToBatch(thing, *level, Use::Caster, distance);
    }
  }

  for (Batch& batch : batches) {
    queue.Place(batch.item, batch.instances);
    batch.use == Use::Caster ? queue.CastShadow(batch.item) : queue.Show(batch.item);
  }
}

}  // namespace cs
