/*
 * Builds a car's wheel colliders from its wheel models, taking each one's name, position and size
 * from the model. All four main models must be set before anything is changed. The car is turned
 * to no rotation while the models are measured and turned back at the end, so an early return
 * between the two would leave it facing the wrong way.
 */
#include "engine/platform/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/wheels/wheel_collider.h"

namespace cs {
namespace {

/// Half the height of the model's longest mesh.
float RadiusOf(const SceneObject& model) {
  Vec3 largest;
  model.ForEach<MeshRenderer>([&](const MeshRenderer& renderer) {
    const Vec3 size = renderer.WorldBounds().Size();
    // Length along z picks the mesh, so a smaller part such as a hub does not decide the radius. A
    // longest mesh 0.7 high gives 0.35.
    if (size.z > largest.z) largest = size;
  });
  return largest.y / 2;
}

Quorv1_WheelCollider& AddWheel(SceneObject& folder, const SceneObject& model) {
  SceneObject& object = folder.AddChild(model.Name(), folder.PointToLocal(model.Position()));
  auto& collider = object.Add<WheelCollider>();
  // The bounds are in world units but the radius is local: 0.35 under a scale of 2 becomes 0.175.
  collider.radius = RadiusOf(model) / folder.WorldScale().y;
  collider.spring = 40000;
  collider.damper = 1500;
  collider.targetPosition = 0.5f;
  collider.suspensionDistance = 0.2f;
  collider.forceAppPointDistance = 0.1f;
  // A starting value, which Quorv1_WheelCollider::OnCreate replaces with a share of the body's
  // mass.
  collider.mass = 40;
  collider.dampingRate = 1;
  collider.forwardFriction = {0.3f, 1, 0.8f, 0.6f, 1.5f};
  collider.sidewaysFriction = {0.3f, 1, 0.5f, 0.8f, 1.5f};
  return object.Add<Quorv1_WheelCollider>();
}

}  // namespace

void Quorv1_CarControllerV3::CreateWheelColliders() {
  if (!FrontLeftWheelTransform || !FrontRightWheelTransform || !RearLeftWheelTransform || !RearRightWheelTransform) {
    Log::Error(
        "You haven't choose your Wheel Models. Please select all of your Wheel Models before creating Wheel Colliders. "
        "Script needs to know their sizes and positions, aye?");
    return;
  }
  // The models are measured along the world's axes.
  const Quat rotation = Object().Rotation();
  // World bounds grow when a model is turned against the world's axes, which would make the wheels
  // too large.
  Object().SetRotation({});

  SceneObject& folder = Object().AddChild("Wheel Colliders");
  FrontLeftWheelCollider = AddWheel(folder, *FrontLeftWheelTransform);
  FrontRightWheelCollider = AddWheel(folder, *FrontRightWheelTransform);
  RearLeftWheelCollider = AddWheel(folder, *RearLeftWheelTransform);
  RearRightWheelCollider = AddWheel(folder, *RearRightWheelTransform);
  ExtraRearWheelsCollider.clear();
  for (const Ref<SceneObject>& model : ExtraRearWheelsTransform) {
    // The first empty entry ends the list; models after it get no collider.
    if (!model) break;
    ExtraRearWheelsCollider.emplace_back(AddWheel(folder, *model));
  }

  Object().SetRotation(rotation);
}

}  // namespace cs
