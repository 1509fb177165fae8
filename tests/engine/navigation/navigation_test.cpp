/*
 * Builds a road mesh by hand, sets an agent on it and moves the agent's object by the velocity it
 * asks for until it nears the goal. The loop runs no frames, so the agent has to answer from the
 * current position at each call. Afterwards the object is put off the mesh to see what the agent
 * still asks for.
 */
#include "engine/navigation/navigation.h"

#include "engine/render/mesh.h"
#include "tests/support/engine_test.h"

namespace cs {
namespace {

using Navigation = EngineTest;

TEST_F(Navigation, AnAgentIsLedRoundAGapAndKeepsItsCourseOffTheMesh) {
  // A horseshoe of road whose bend lies well outside the box between its two ends.
  const Rect roads[] = {{0, 0, 12, 150}, {0, 138, 100, 12}, {88, 0, 12, 150}};
  auto ground = std::make_shared<Mesh>();
  for (const Rect& road : roads) {
    // Corner numbers count from zero within a road, so they are shifted by the vertices already
    // there. The roads overlap at the bends but share no vertices, and the mesh has to join them
    // all the same.
    const auto first = std::uint32_t(ground->positions.size());
    for (const float x : {road.Min().x, road.Max().x}) {
      for (const float z : {road.Min().y, road.Max().y}) ground->positions.emplace_back(x, 40, z);
    }
    for (const int corner : {0, 1, 2, 2, 1, 3}) ground->indices.push_back(first + corner);
  }

  SceneObject& car = SceneObject::Create("Car", {6, 40.4f, 6});
  auto& agent = car.Add<NavigationAgent>();
  agent.speed = 0.5f;
  // The agent exists before any mesh does, and must find the one added below by itself.
  EXPECT_FALSE(agent.IsOnMesh());
  auto& mesh = SceneObject::Create("Ground").Add<NavigationMesh>();
  mesh.ground = ground;
  mesh.agentRadius = 2;

  const Vec3 goal(94, 40, 6);
  agent.SetDestination(goal);
  int steps = 0;
  for (; steps < 1000 && Distance(car.Position(), goal) > 2; ++steps) {
    const Vec2 place(car.Position().x, car.Position().z);
    ASSERT_TRUE(agent.IsOnMesh());
    ASSERT_TRUE(std::ranges::any_of(roads, [&](const Rect& road) { return road.Contains(place); })) << steps;
    // The velocity is used as the step itself, so a speed of 0.5 means 0.5 units a step.
    car.Translate(agent.DesiredVelocity());
  }
  // With a margin of 2 the shortest way bends at (10, 140) and (90, 140): 134 + 80 + 134 = 348
  // units, or about 696 steps. The limit leaves little room for detours.
  EXPECT_LT(steps, 720);

  const Vec3 course = agent.DesiredVelocity();
  car.SetPosition({50, 40, 50});
  EXPECT_FALSE(agent.IsOnMesh());
  // This place lies between the two arms of the road. The last course is kept rather than dropped
  // to zero.
  EXPECT_EQ(agent.DesiredVelocity(), course);
}

}  // namespace
}  // namespace cs
