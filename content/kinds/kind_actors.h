#pragma once

#include <functional>
#include <vector>

#include "content/cars/car_layout.h"
#include "engine/scene/component.h"

namespace cs {

class AIChecks;
class Body;
class AIMain;
class SimpleCarPhysic;
class SanglierOne;

namespace kinds {

/// Steers a mission car towards the point its AIMain aims at, while that tracks its route; otherwise it brakes.
class RouteDriver : public Component {
 public:
  float cruiseSpeed = 16;  // m/s
  float fullLock = 35;     // degrees of turn for full steering

  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  Ref<AIMain> m_route;
  Ref<SimpleCarPhysic> m_car;
  Ref<Body> m_body;
};

/// A route of checkpoints along `points`, every `spacing` metres, each with one candidate on the road.
Ref<AIChecks> AddRoute(SceneObject& parent, const std::vector<Vec3>& points, float spacing);

/// A mission AI car on a SimpleCarPhysic, tracked along its route and steered by a RouteDriver.
AIMain& AddRouteCar(SceneObject& parent, const Pose& pose, cars::Kind kind, int paint, const Ref<AIChecks>& route);

/// Three gangsters flee round the speedway in `gang`, one after the other, each dressed by `dress`; their hideout, a
/// red column of light where each route ends, stands in `piece`.
void AddGangsters(SceneObject& piece, SceneObject& gang, const std::function<void(AIMain&)>& dress);

/// Calls back each time the car runs into the player's vehicle.
void WhenAiTouchesPlayer(AIMain& car, std::function<void()> call);
/// Calls back once when the car, in play, reaches its route's end rather than being stopped on the way.
void WhenAiGetsAway(AIMain& car, std::function<void()> call);

/// A wild boar that idles, and walks or runs off turning when the player comes near.
SanglierOne& AddBoar(SceneObject& parent, Vec3 ground, float heading, int id);

}  // namespace kinds
}  // namespace cs
