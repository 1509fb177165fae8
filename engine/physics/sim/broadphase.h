#pragma once

#include <memory>
#include <vector>

#include "engine/math/shapes.h"

struct btDbvt;

namespace cs::sim {

class Fixture;

/// Finds fixtures by their `reach`. Each answer is oldest first, and holds until the next question.
class Broadphase {
 public:
  Broadphase();
  ~Broadphase();

  /// Adds the fixture, or moves it to its new reach.
  void Place(Fixture& fixture);
  void Remove(Fixture& fixture);
  /// Rebuilds the scenery's tree when much of it is new: scenery comes row by row, which grows a lopsided one.
  void Balance();

  const std::vector<Fixture*>& Within(const Bounds& box);
  const std::vector<Fixture*>& OnBodiesWithin(const Bounds& box);
  const std::vector<Fixture*>& Along(const Ray& ray, float distance, float radius);

 private:
  const std::vector<Fixture*>& Search(std::initializer_list<const btDbvt*> trees, const auto& meets);

  std::unique_ptr<btDbvt> m_scenery;
  std::unique_ptr<btDbvt> m_bodies;
  int m_addedScenery = 0;
  std::vector<Fixture*> m_found;
};

}  // namespace cs::sim
