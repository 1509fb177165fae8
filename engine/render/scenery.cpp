#include "engine/render/scenery.h"

#include <span>

#include "engine/render/draw_queue.h"
#include "engine/render/view.h"

namespace cs {
namespace {

constexpr float kCellSize = 64;
constexpr float kSmallestPixels = 4;  // across the diagonal
// Occluders further than this, or smaller in the picture, hide too little to be worth the tests.
constexpr float kFarthestOccluder = 250;  // metres
constexpr float kSmallestOccluder = 48;   // pixels across its narrowest side
constexpr std::size_t kMostOccluders = 24;
constexpr float kConeMargin = 1.01f;         // widens the cone round an occluder against rounding
constexpr float kConeOutsideMargin = 1e-3f;  // of a cosine, that a cell must lie further out of a cone to pass it by

/// Casters take the level that they would show this many times further off, as their outline is all that the
/// shadow map keeps of them.
constexpr float kCasterCoarsening = 2;

enum class Use { Plain, Shadowed, Caster };

constexpr int kUses = 3;

/// The placements of one level of one model that share a draw call.
struct Batch {
  DrawItem item;
  Use use;
  std::size_t slot;  // in the batches' index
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

/// The level that casts the shadow at a distance: a coarser one than shows there, the coarsest where none would.
const SceneryModel::Level* CasterAt(const SceneryModel& model, float distance, float detail) {
  if (const SceneryModel::Level* level = LevelAt(model, distance * kCasterCoarsening, detail)) return level;
  for (auto level = model.levels.rbegin(); level != model.levels.rend(); ++level) {
    if (level->mesh) return &*level;
  }
  return nullptr;
}

}  // namespace

/// Gathers what a view draws into as few calls as will do, in the order that each call is first met.
class Scenery::Batches {
 public:
  /// Readies a view of `kinds` kinds of scenery, of at most `levels` levels each.
  void Begin(std::size_t kinds, int levels) {
    m_levels = std::size_t(levels);
    m_indices.resize(std::max(m_indices.size(), kinds * kUses * m_levels), kNone);
  }

  void Add(int kind, const SceneryModel& model, bool mirrored, const SceneryModel::Level& level, Use use,
           float distance, const Bounds& bounds, Instance placement) {
    const std::size_t slot =
        (std::size_t(kind) * kUses + std::size_t(use)) * m_levels + std::size_t(&level - model.levels.data());
    std::size_t& index = m_indices[slot];
    if (index == kNone) {
      index = m_used;
      if (m_used == m_batches.size()) m_batches.emplace_back();
      Batch& batch = m_batches[m_used++];
      batch.item = {.mesh = level.mesh.get(),
                    .material = model.material.get(),
                    .distance = distance,
                    .layer = model.layer,
                    .mirrored = mirrored,
                    .shadowed = use == Use::Shadowed};
      batch.use = use;
      batch.slot = slot;
      batch.instances.clear();
    }
    Batch& batch = m_batches[index];
    batch.item.bounds.Add(bounds);
    batch.instances.push_back(placement);
  }

  /// Sends what was gathered and forgets it, keeping the room it took.
  void Submit(DrawQueue& queue) {
    for (Batch& batch : std::span(m_batches).first(m_used)) {
      queue.Place(batch.item, batch.instances);
      batch.use == Use::Caster ? queue.CastStillShadow(batch.item) : queue.Show(batch.item);
      m_indices[batch.slot] = kNone;
    }
    m_used = 0;
  }

 private:
  static constexpr std::size_t kNone = -1;

  std::vector<Batch> m_batches;  // the first `m_used` gathered, the rest kept for their room
  std::size_t m_used = 0;
  std::vector<std::size_t> m_indices;  // into `m_batches`, by kind, use and level
  std::size_t m_levels = 0;
};

Scenery::Scenery() : m_batches(std::make_unique<Batches>()) {}

Scenery::~Scenery() { ++s_changes; }

void Scenery::Add(const SceneryModelPtr& model, const Mat4& placement, Color tint) {
  const int kind = KindOf(model, IsMirrored(placement));
  if (m_kinds[kind].bounds.IsEmpty() || !model->material) return;
  const Bounds bounds = m_kinds[kind].bounds.Transformed(placement);
  ++s_changes;
  m_cellsMoved = true;
  Cell& cell = m_cells[{FloorToInt(bounds.Center().x / kCellSize), FloorToInt(bounds.Center().z / kCellSize)}];
  cell.bounds.Add(bounds);
  cell.things.push_back({bounds, Instance::RowsOf(placement), tint, kind});
}

void Scenery::Add(MeshPtr mesh, MaterialPtr material, bool castShadows, float until) {
  Add(std::make_shared<SceneryModel>(
          SceneryModel{{{std::move(mesh), until}}, std::move(material), castShadows, Object().Layer()}),
      Mat4(1));
}

void Scenery::AddOccluder(const Pose& pose, Vec3 size, int layer, float until) {
  Bounds bounds;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    bounds.Add(pose.position + pose.rotation * (sign * size / 2.f));
  }
  m_occluders.push_back({pose, size / 2.f, bounds, layer, until});
}

void Scenery::FindOccludersInSight(const View& view) {
  std::vector<Sighted>& near = m_sighted;
  near.clear();
  for (const Occluder& occluder : m_occluders) {
    const float distance = Distance(occluder.bounds, view.eye);
    // One with the eye inside it, or all but, would hide everything.
    if (distance < 1 || distance > kFarthestOccluder || !view.Sees(occluder.bounds, occluder.layer)) continue;
    if (distance >= occluder.until * std::lerp(1.f, view.layers[occluder.layer].detail, 0.5f)) continue;
    const float narrowest = 2 * std::min({occluder.half.x, occluder.half.y, occluder.half.z});
    if (view.Pixels(narrowest, distance) >= kSmallestOccluder) near.push_back({&occluder, distance});
  }
  std::ranges::sort(near, {}, &Sighted::distance);
  near.resize(std::min(near.size(), kMostOccluders));
  for (Sighted& sighted : near) {
    const Pose& pose = sighted.occluder->pose;
    sighted.toLocal = Inverse(pose.rotation);
    sighted.eye = sighted.toLocal * (view.eye - pose.position);
    const float apart = Distance(pose.position, view.eye), radius = kConeMargin * Length(sighted.occluder->half);
    sighted.ahead = (pose.position - view.eye) / std::max(apart, 1e-6f);
    sighted.cone = apart > radius ? std::sqrt(1 - Square(radius / apart)) : -1;
  }
}

bool Scenery::Hides(const Sighted& sighted, const Bounds& box, Vec3 eye) {
  const Occluder& occluder = *sighted.occluder;
  const Bounds& around = occluder.bounds;
  if (glm::all(glm::lessThanEqual(around.min, box.max)) && glm::all(glm::lessThanEqual(box.min, around.max)))
    return false;
  // The line to the middle of a hidden box goes through the occluder, so it lies in any cone that holds that.
  const Vec3 toMiddle = box.Center() - eye;
  if (Dot(toMiddle, sighted.ahead) < sighted.cone * Length(toMiddle)) return false;
  // Whether the line from the eye to a point goes through the occluder.
  const auto through = [&](Vec3 point) {
    const Vec3 way = sighted.toLocal * (point - occluder.pose.position) - sighted.eye;
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3 && enter <= leave; ++axis) {
      if (std::abs(way[axis]) < 1e-6f) {
        if (std::abs(sighted.eye[axis]) > occluder.half[axis]) return false;
        continue;
      }
      float near = (-occluder.half[axis] - sighted.eye[axis]) / way[axis],
            far = (occluder.half[axis] - sighted.eye[axis]) / way[axis];
      if (near > far) std::swap(near, far);
      enter = std::max(enter, near);
      leave = std::min(leave, far);
    }
    return enter <= leave;
  };
  // Each line from the eye to a corner of the box goes through the occluder, and as both are convex and apart,
  // so does every line to the box. Most boxes are not hidden, and the middle tells that of them sooner.
  if (!through(box.Center())) return false;
  for (int corner = 0; corner < 8; ++corner) {
    if (!through({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                  corner & 4 ? box.max.z : box.min.z}))
      return false;
  }
  return true;
}

void Scenery::FindOccludersAround(const Bounds& cell, Vec3 eye) {
  m_aroundCell.clear();
  const Vec3 toMiddle = cell.Center() - eye;
  const float apart = Length(toMiddle), radius = Length(cell.Size()) / 2;
  // A ball round the cell, seen from the eye, spans `spread` on each side of the line to its middle.
  const float sinSpread = radius / std::max(apart, 1e-6f), cosSpread = std::sqrt(std::max(1 - Square(sinSpread), 0.f));
  for (const Sighted& sighted : m_sighted) {
    const float cosOff = Dot(toMiddle, sighted.ahead) / std::max(apart, 1e-6f);
    // Whether the ball lies wholly outside the cone round the occluder, in which no hidden thing's middle can.
    const bool outside = sinSpread < 1 && cosOff < cosSpread &&
                         cosOff * cosSpread + std::sqrt(std::max(1 - Square(cosOff), 0.f)) * sinSpread <
                             sighted.cone - kConeOutsideMargin;
    if (!outside) m_aroundCell.push_back(&sighted);
  }
}

int Scenery::KindOf(const SceneryModelPtr& model, bool mirrored) {
  const auto [entry, isNew] = m_kindIndices.try_emplace({model.get(), mirrored}, int(m_kinds.size()));
  if (isNew) {
    m_mostLevels = std::max(m_mostLevels, int(model->levels.size()));
    Kind& kind = m_kinds.emplace_back(Kind{model, {}, mirrored});
    for (const SceneryModel::Level& level : model->levels) {
      if (level.mesh && level.mesh->bounds.IsEmpty()) level.mesh->RecalculateBounds();
      if (level.mesh) kind.bounds.Add(level.mesh->bounds);
    }
  }
  return entry->second;
}

const std::vector<Scenery::Placed>& Scenery::CellsInOrder() {
  if (m_cellsMoved) {
    m_cellsInOrder.clear();
    for (const auto& [place, cell] : m_cells) m_cellsInOrder.push_back({cell.bounds, &cell});
    m_cellsMoved = false;
  }
  return m_cellsInOrder;
}

void Scenery::FindCellsInSight(const View& view) {
  std::vector<std::pair<float, const Cell*>>& cells = m_cellsInSight;
  cells.clear();
  for (const Placed& placed : CellsInOrder()) {
    const float distance = Distance(placed.bounds, view.eye);
    if (distance < view.range && view.InSight(placed.bounds)) {
      cells.emplace_back(distance, placed.cell);
    }
  }
  std::ranges::stable_sort(cells, {}, [](const auto& entry) { return entry.first; });
}

void Scenery::OnEnable() {
  Listed::OnEnable();
  ++s_changes;
}

void Scenery::OnDisable() {
  Listed::OnDisable();
  ++s_changes;
}

void Scenery::Submit(const View& view, DrawQueue& queue) {
  if (view.shadows && view.shadows->stillRedrawn) SubmitCasters(view, queue);
  Batches& batches = *m_batches;
  batches.Begin(m_kinds.size(), m_mostLevels);
  FindOccludersInSight(view);
  const auto hidden = [&](const Thing& thing, float distance) {
    for (const Sighted* occluder : m_aroundCell) {
      if (occluder->distance >= distance) return false;
      if (Hides(*occluder, thing.bounds, view.eye)) return true;
    }
    return false;
  };

  FindCellsInSight(view);
  for (const auto& [cellDistance, cell] : m_cellsInSight) {
    FindOccludersAround(cell->bounds, view.eye);
    for (const Thing& thing : cell->things) {
      const Kind& kind = m_kinds[thing.kind];
      const View::LayerRule& rule = view.layers[kind.model->layer];
      const float distance = Distance(thing.bounds, view.eye);
      if (distance >= rule.range || !view.Shows(kind.model->layer)) continue;
      const SceneryModel::Level* level = LevelAt(*kind.model, distance, rule.detail);
      if (!level || view.Pixels(Length(thing.bounds.Size()), distance) < kSmallestPixels) continue;
      if (view.InSight(thing.bounds) && !hidden(thing, distance)) {
        batches.Add(thing.kind, *kind.model, kind.mirrored, *level,
                    view.HasShadowsOn(thing.bounds, distance) ? Use::Shadowed : Use::Plain, distance, thing.bounds,
                    {thing.rows, thing.tint});
      }
    }
  }
  batches.Submit(queue);
}

void Scenery::SubmitCasters(const View& view, DrawQueue& queue) {
  const View::ShadowVolume& shadows = *view.shadows;
  const auto casts = [&](const Bounds& box) {
    return Length(box.Size()) >= View::kSmallestCasterTexels * shadows.texel && shadows.wholeMap.Touches(box);
  };
  Batches& batches = *m_batches;
  batches.Begin(m_kinds.size(), m_mostLevels);
  for (const Placed& placed : CellsInOrder()) {
    if (Distance(placed.bounds, view.eye) - shadows.approach >= view.range || !casts(placed.bounds)) continue;
    for (const Thing& thing : placed.cell->things) {
      const Kind& kind = m_kinds[thing.kind];
      const View::LayerRule& rule = view.layers[kind.model->layer];
      // As near as the eye may come while the map lasts.
      const float distance = std::max(Distance(thing.bounds, view.eye) - shadows.approach, 0.f);
      if (!kind.model->castShadows || distance >= rule.range || !view.Shows(kind.model->layer)) continue;
      if (!LevelAt(*kind.model, distance, rule.detail) ||
          view.Pixels(Length(thing.bounds.Size()), distance) < kSmallestPixels || !casts(thing.bounds))
        continue;
      batches.Add(thing.kind, *kind.model, kind.mirrored, *CasterAt(*kind.model, distance, rule.detail), Use::Caster,
                  distance, thing.bounds, {thing.rows, thing.tint});
    }
  }
  batches.Submit(queue);
}

}  // namespace cs
