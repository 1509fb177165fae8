#pragma once

#include "engine/scene/component.h"

namespace cs {

class Body;
class WaypointCircuit;

/// Drives the body on its object round a circuit by plain forces, with no wheels. The body should slide freely and
/// have its pitch and roll frozen; the model leans to the road in its place.
class ArcadeDriver : public Component {
 public:
  Ref<WaypointCircuit> circuit;
  Ref<SceneObject> model;  // optional
  float topSpeed = 18;     // metres a second
  float acceleration = 7;
  float cornering = 6;   // the sideways acceleration that bends are taken at
  float grip = 4;        // how fast a slide dies, a second
  float lookAhead = 12;  // metres

  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  float WantedSpeed() const;
  void Steer(Vec3 towards);
  void Push();
  void LeanModel();

  Ref<Body> m_body;
  int m_waypoint = 0;
};

}  // namespace cs
