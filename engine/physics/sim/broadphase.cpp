/*
 * Keeps fixtures in two Bullet bounding-volume trees, one for scenery and one for those on bodies,
 * and lists the ones whose reach may meet a box or a cast. The searches share one result list, so
 * a caller must finish with an answer, or copy it, before asking again.
 */
#include "engine/physics/sim/broadphase.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/sim/fixture.h"
#include "engine/physics/sim/geometry.h"

namespace cs::sim {
namespace {

constexpr int kFewLeaves = 64;
constexpr int kLeavesPairedByHand = 4;
constexpr float kShortCast = 3;

void Collect(const btDbvtNode& node, const auto& meets, std::vector<Fixture*>& found) {
  if (!meets(Bounds{FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())})) return;
  if (node.isleaf()) return found.push_back(static_cast<Fixture*>(node.data));
  Collect(*node.childs[0], meets, found);
  Collect(*node.childs[1], meets, found);
}

}  // namespace

Broadphase::Broadphase() : m_scenery(std::make_unique<btDbvt>()), m_bodies(std::make_unique<btDbvt>()) {}
Broadphase::~Broadphase() = default;

void Broadphase::Place(Fixture& fixture) {
  btDbvt* tree = fixture.rigid ? m_bodies.get() : m_scenery.get();
  auto volume = btDbvtVolume::FromMM(ToBullet(fixture.reach.min), ToBullet(fixture.reach.max));
  // A fixture that has gained or lost a body belongs in the other tree, so it is removed and
  // inserted there instead of updated.
  if (fixture.tree == tree) return tree->update(fixture.leaf, volume);
  Remove(fixture);
  fixture.tree = tree;
  fixture.leaf = tree->insert(volume, &fixture);
  if (!fixture.rigid) ++m_addedScenery;
}

void Broadphase::Remove(Fixture& fixture) {
  if (fixture.tree) fixture.tree->remove(fixture.leaf);
  fixture.tree = nullptr;
}

void Broadphase::Balance() {
  // With 100 leaves it takes 64 additions to rebuild, with 1000 it takes 500. Rebuilding reuses
  // the leaf nodes, so each fixture's `leaf` stays valid.
  if (m_addedScenery < std::max(kFewLeaves, m_scenery->m_leaves / 2)) return;
  m_scenery->optimizeTopDown(kLeavesPairedByHand);
  m_addedScenery = 0;
}

const std::vector<Fixture*>& Broadphase::Search(std::initializer_list<const btDbvt*> trees, const auto& meets) {
  m_found.clear();
  for (const btDbvt* tree : trees) {
    if (tree->m_root) Collect(*tree->m_root, meets, m_found);
  }
  // Tree order depends on how the tree grew; sorting by serial makes the answer independent of
  // that.
  std::ranges::sort(m_found, {}, &Fixture::serial);
  return m_found;
}

const std::vector<Fixture*>& Broadphase::Within(const Bounds& box) {
  return Search({m_scenery.get(), m_bodies.get()}, [&](const Bounds& node) { return Overlap(node, box); });
}

const std::vector<Fixture*>& Broadphase::OnBodiesWithin(const Bounds& box) {
  return Search({m_bodies.get()}, [&](const Bounds& node) { return Overlap(node, box); });
}

const std::vector<Fixture*>& Broadphase::Along(const Ray& ray, float distance, float radius) {
  const Vec3 end = ray.At(distance);
  const Bounds box = Grown({glm::min(ray.origin, end), glm::max(ray.origin, end)}, radius);
  // For a short cast the box alone is selective enough. Longer ones also test the ray against each
  // node, grown by the radius to allow for the sphere's width.
  if (distance < kShortCast) return Within(box);
  return Search({m_scenery.get(), m_bodies.get()}, [&](const Bounds& node) {
    return Overlap(node, box) && PassageThrough(Grown(node, radius), ray, distance);
  });
}

}  // namespace cs::sim
