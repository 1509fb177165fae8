/*
 * Connects scene colliders to the fixtures that simulate them. Enabling, moving or editing a
 * collider only leaves a note on its fixture, to be read at a later sync, whereas disabling takes
 * the fixture out at once. Copying adds a like component to another object and then hands over the
 * shared fields.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/sim/fixture.h"

namespace cs {

Collider::Collider() : m_fixture(std::make_unique<sim::Fixture>(*this)) {}
Collider::~Collider() = default;

void Collider::OnEnable() { Changed(); }
void Collider::OnDisable() { m_fixture->Leave(); }
void Collider::OnPlacementChanged() { m_fixture->NotePlacement(); }
void Collider::Changed() { m_fixture->NoteChange(); }

// The nearest enabled body wins; a disabled one is passed over and the search goes on through its
// parents.
Ref<Body> Collider::AttachedBody() const {
  for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
    if (const Ref<Body> body = object->Get<Body>(); body && body->IsEnabled()) return body;
  }
  return {};
}

// Builds a temporary shape from the present fields, so the result does not wait for a sync.
Bounds Collider::WorldBounds() const {
  const sim::Shape shape(*this, Object().WorldScale(), false);
  return shape.BoundsAt(shape.PoseOn(Object().WorldPose()));
}

void Collider::CopySurfaceTo(Collider& copy) const {
  copy.isTrigger = isTrigger;
  copy.material = material;
  copy.SetEnabled(IsEnabled());
}

void BoxCollider::CopyTo(SceneObject& copy) const { CopySurfaceTo(copy.Add<BoxCollider>(size, center)); }
void SphereCollider::CopyTo(SceneObject& copy) const { CopySurfaceTo(copy.Add<SphereCollider>(radius, center)); }
void TerrainCollider::CopyTo(SceneObject& copy) const { CopySurfaceTo(copy.Add<TerrainCollider>(data)); }

void CapsuleCollider::CopyTo(SceneObject& copy) const {
  auto& capsule = copy.Add<CapsuleCollider>(radius, height, center);
  capsule.axis = axis;
  CopySurfaceTo(capsule);
}

void MeshCollider::CopyTo(SceneObject& copy) const {
  auto& triangles = copy.Add<MeshCollider>(mesh);
  triangles.convex = convex;
  CopySurfaceTo(triangles);
}

SceneObject& Collision::OtherObject() const {
  const Ref<Body> body = other->AttachedBody();
  return body ? body->Object() : other->Object();
}

}  // namespace cs
