/*
 * Steers agents over the navigation mesh that was enabled last. Active builds that mesh's walkable
 * ground at the first query, and an agent asks it for the next corner, then heads there until one
 * end of its way has moved too far.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/walkable_ground.h"
#include "engine/render/mesh.h"

namespace cs {
namespace {

constexpr float kReplanDistance = 1;

Ref<NavigationMesh> activeMesh;

}  // namespace

NavigationMesh::NavigationMesh() = default;
NavigationMesh::~NavigationMesh() = default;

void NavigationMesh::OnEnable() { activeMesh = this; }

void NavigationMesh::OnDisable() {
  // Another mesh may have been enabled since, and it must stay active.
  if (activeMesh == this) activeMesh = nullptr;
}

WalkableGround* NavigationMesh::Active() {
  if (!activeMesh || !activeMesh->ground || activeMesh->ground->indices.empty()) return nullptr;
  if (!activeMesh->m_walkable) activeMesh->m_walkable = std::make_unique<WalkableGround>(*activeMesh);
  return activeMesh->m_walkable.get();
}

bool NavigationAgent::IsOnMesh() const {
  WalkableGround* ground = NavigationMesh::Active();
  return ground && ground->IsNear(Object().Position());
}

void NavigationAgent::SetDestination(Vec3 destination) {
  if (IsFinite(destination)) m_destination = destination;
}

Vec3 NavigationAgent::DesiredVelocity() const {
  if (!m_destination || !IsOnMesh()) return m_direction * speed;
  const Vec3 position = Object().Position();
  if (!m_corner || Distance(position, m_plannedFrom) > kReplanDistance ||
      Distance(*m_destination, m_plannedTo) > kReplanDistance) {
    // The corner is kept for up to 1 m of movement, so it must lie further off than that. With a
    // radius of 0.5, corners within 1.5 m are passed over, and the agent cannot overrun the one it
    // heads for before planning again.
    m_corner = NavigationMesh::Active()->NextCorner(position, *m_destination, radius + kReplanDistance);
    m_plannedFrom = position;
    m_plannedTo = *m_destination;
  }
  m_direction = Normalized(*m_corner - position);
  return m_direction * speed;
}

}  // namespace cs
