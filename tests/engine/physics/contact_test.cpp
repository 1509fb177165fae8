/*
 * Checks what physics reports, in two groups. The Contacts tests put a Witness on objects, let the
 * scene run and compare the calls it wrote down, in order, as one line of text. The Casts tests
 * ask rays, spheres and overlaps about scenes directly, mostly without running a frame, so the
 * answers must follow the objects as they stand at that moment. Pieces made by Block, Floor and
 * Crate are all named "Block", which is the name that the stories show.
 */
#include "tests/engine/physics/physics_test.h"

namespace cs {
namespace {

/// Writes down the calls that it gets; a run of stays counts once.
struct Witness : Component {
  void OnCollisionEnter(const Collision& collision) override {
    first = collision;
    Note("hit", *collision.other);
  }
  void OnCollisionExit(const Collision& collision) override { Note("left", *collision.other); }
  void OnTriggerEnter(Collider& other) override { Note("in", other); }
  void OnTriggerStay(Collider& other) override {
    // A stay comes again while the overlap lasts, so it is written down only if the story does not
    // already end with the same one. That keeps the text independent of the number of steps.
    if (!story.ends_with("stay " + other.Object().Name() + ", ")) Note("stay", other);
  }
  void OnTriggerExit(Collider& other) override { Note("out", other); }
  void Note(const std::string& what, const Collider& other) {
    story += what + " " + other.Object().Name() + ", ";
    // Comes last because a reaction may destroy the object that this witness sits on; nothing of
    // the witness is used after it.
    if (reaction) reaction();
  }

  std::string story;
  Collision first;
  std::function<void()> reaction;
};

using Contacts = PhysicsTest;

// The collider belongs to a child while the body sits on the parent. The other side is told the
// child's name but reaches the parent through OtherObject, and witnesses on both parent and child
// get the calls.
TEST_F(Contacts, NameTheChildColliderAndReachBothObjects) {
  auto& floor = Floor().Object().Add<Witness>();
  SceneObject& helicopter = SceneObject::Create("Helicopter", {0, 3, 0});
  Body& body = helicopter.Add<Body>();
  auto& skid = helicopter.AddChild("Skid", {0, -1, 0}).Add<BoxCollider>();
  auto& onBody = helicopter.Add<Witness>();
  auto& onSkid = skid.Object().Add<Witness>();
  RunFor(3);
  // Throws the helicopter upwards to end the contact and bring on the exit calls.
  body.SetVelocity({0, 5, 0});
  RunFor(0.2f);

  EXPECT_EQ(floor.story, "hit Skid, left Skid, ");
  EXPECT_EQ(onBody.story, "hit Block, left Block, ");
  EXPECT_EQ(onSkid.story, onBody.story);
  EXPECT_EQ(&floor.first.OtherObject(), &helicopter);
  // The skid's underside starts 1.5 above the floor, so it lands at the root of 2 * 9.81 * 1.5,
  // about 5.4. With a mass of 1 the impulse has the same value.
  EXPECT_NEAR(onBody.first.relativeVelocity.y, 5.4f, 0.3f);
  EXPECT_NEAR(onBody.first.impulse.y, 5.4f, 0.4f);
  // The normal points towards the one who gets the call: up for the body, down for the floor.
  EXPECT_NEAR(onBody.first.contacts.at(0).normal.y, 1, 1e-3f);
  EXPECT_NEAR(floor.first.contacts.at(0).normal.y, -1, 1e-3f);
}

TEST_F(Contacts, AThinTriggerSeesAFastBodyOnceAndNotANearMiss) {
  auto& gate = Block({0, 0, 20}, {4, 4, 0.05f});
  // The near miss: the crate's edge passes 0.9 from the centre on both axes, so about 1.27 away
  // and outside the radius of 1, although their bounding boxes overlap.
  auto& ball = SceneObject::Create("Ball", {1.4f, 1.4f, 30}).Add<SphereCollider>(1.f);
  gate.isTrigger = ball.isTrigger = true;
  Body& crate = Crate({});
  crate.useGravity = false;
  // At 70 the crate moves 1.4 in a step, while it overlaps the thin gate over only 1.05 of its
  // way.
  crate.SetVelocity({0, 0, 70});
  auto& witness = crate.Object().Add<Witness>();
  RunFor(1);
  EXPECT_EQ(witness.story, "in Block, stay Block, out Block, ");
}

TEST_F(Contacts, ATriggerPutOnASleeperReportsUntilItIsSwitchedOff) {
  Floor();
  Body& crate = Crate({0, 0.5f, 0});
  auto& witness = crate.Object().Add<Witness>();
  // Long enough for the crate to fall asleep before the zone appears around it.
  RunFor(2);
  auto& zone = SceneObject::Create("Zone").Add<CapsuleCollider>(3.f, 10.f);
  zone.isTrigger = true;
  RunFor(1);
  zone.Object().SetActive(false);
  RunFor(1);
  EXPECT_EQ(witness.story, "hit Block, in Zone, stay Zone, out Zone, ");
  // Neither the coming nor the going of a trigger may wake the sleeper.
  EXPECT_TRUE(crate.IsSleeping());
}

TEST_F(Contacts, LayersThatDoNotMeetPassThrough) {
  Floor().Object().SetLayer(9);
  Body& crate = Crate({0, 0.5f, 0});
  Physics::SetLayersCollide(16, 9, false);
  RunFor(2);
  // The crate has been resting on the floor for a while, so the change of layer must end a contact
  // that already exists.
  crate.Object().SetLayer(16);
  RunFor(1);
  EXPECT_LT(crate.Object().Position().y, -1);
}

// Each crate changes the scene from inside its own collision call, while physics is still handing
// out calls: it is switched off, destroyed, stripped of its body, made kinematic, made a trigger,
// given a new parent or moved.
TEST_F(Contacts, ACallMayChangeAnything) {
  Floor();
  const std::function<void(Body&)> changes[] = {
      [](Body& body) { body.Object().SetActive(false); },
      [](Body& body) { body.Object().Destroy(); },
      [](Body& body) { body.Remove(); },
      [](Body& body) { body.kinematic = true; },
      [](Body& body) { body.Get<Collider>()->isTrigger = true, body.Get<Collider>()->Changed(); },
      [](Body& body) {
        // Creates a further body during the call as well.
        body.Object().SetParent(Crate({100, 5, 0}).Object());
      },
      [](Body& body) {
        // Also asks a question of physics right after the move, in the middle of the call.
        body.Object().SetPosition({0, 9, 0}), Physics::Raycast({}, 5);
      },
  };
  float x = 0;
  for (const auto& change : changes) {
    Body& crate = Crate({x += 1, 1, 0});
    // Held through a Ref because the reaction can come again after the body is gone; the test
    // below then skips the change.
    crate.Object().Add<Witness>().reaction = [&, body = Ref<Body>(crate)] {
      if (body) change(*body);
    };
  }
  RunFor(4);
  // The first crate, which was switched off, stood around this place. It must no longer be found.
  EXPECT_TRUE(Physics::OverlapSphere({1.2f, 0.5f, 0}, 0.2f).empty());
}

using Casts = PhysicsTest;

TEST_F(Casts, HitEveryShapeWhereItStandsNow) {
  SceneObject& capsule = SceneObject::Create("Capsule");
  capsule.Add<CapsuleCollider>(0.5f, 4.f);
  SceneObject& ball = SceneObject::Create("Ball");
  ball.Add<SphereCollider>(1.f);
  ball.SetLocalScale(Vec3(2));
  // All four shapes reach 2 above their centre: half of the heights of 4, and the ball's radius of
  // 1 doubled by its scale.
  for (SceneObject* object : {&capsule, &ball, &Crate({}, Vec3(4)).Object(), &Block({}, {900, 4, 900}).Object()}) {
    // No frame runs between this move and the casts, so they must see the new place at once.
    object->SetPosition({1000, 0, 0});
    // The direction has length 3, yet distances must come out in world units: from 10 down to 2 is
    // 8, and 7 for a sphere of radius 1.
    const Ray down{{1000, 10, 0}, {0, -3, 0}};
    const auto hit = Physics::Raycast(down, kInfinity);
    ASSERT_TRUE(hit) << object->Name();
    EXPECT_NEAR(hit->distance, 8, 0.01f);
    EXPECT_NEAR(hit->normal.y, 1, 0.01f);
    EXPECT_NEAR(Physics::SphereCast(down, 1, 20).value().distance, 7, 0.02f);
    EXPECT_FALSE(Physics::Raycast({{1000, 0.1f, 0}, -kUp}, 10)) << "from inside " << object->Name();
    // The sphere's lowest point is at 1.9 here, just inside the shape, and at 2.1 in the next
    // line, just outside.
    EXPECT_EQ(Physics::OverlapSphere({1000, 2.9f, 0}, 1).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({1000, 3.1f, 0}, 1).size(), 0u);
    // Out of the way, so that the next shape is tested alone.
    object->SetPosition({0, -50, 0});
  }
}

TEST_F(Casts, FollowTheGroundAndGiveTextureCoordinates) {
  HeightField(Hills).Object().SetLayer(1);
  TriangleField(Hills).Object().SetLayer(2);
  // The first place lies exactly on a grid corner, where several triangles meet; a ray must not
  // slip through there.
  for (const Vec3& place : {Vec3(64, 5, 128), Vec3(31.3f, 5, 7.9f), Vec3(200, 5, 33)}) {
    for (const Vec3& direction : {-kUp, Vec3(2, -1, 3)}) {
      const RayHit terrain = Physics::Raycast({place, direction}, 100, MaskOf(1)).value();
      const RayHit mesh = Physics::Raycast({place, direction}, 100, MaskOf(2)).value();
      EXPECT_NEAR(terrain.point.y, Hills(terrain.point.x, terrain.point.z), 0.01f);
      EXPECT_NEAR(terrain.distance, mesh.distance, 1e-3f);
      // TriangleField spreads the coordinates from 0 to 1 over its 256 units, so scaling them back
      // gives the place that was hit.
      EXPECT_LT(Distance(mesh.uv * 256.f, Vec2(mesh.point.x, mesh.point.z)), 0.01f);
    }
  }
  // Ground is not hit from below, neither as terrain nor as a mesh.
  EXPECT_FALSE(Physics::Raycast({{50, -5, 50}, kUp}, 100));
}

TEST_F(Casts, ListNearestFirstAndSkipTriggers) {
  // The far block is made first, so the order of the hits cannot merely be the order of creation.
  Collider& far = Block({0, 0, 9}, Vec3(1));
  Collider& near = Block({0, 0, 3}, Vec3(1));
  Block({0, 0, 6}, Vec3(1)).isTrigger = true;
  const auto hits = Physics::RaycastAll({}, 20);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_TRUE(hits[0].collider == &near && hits[1].collider == &far);
  EXPECT_EQ(Physics::SphereCastAll({}, 0.2f, 20, kAllLayers, Triggers::Hit).size(), 3u);
}

}  // namespace
}  // namespace cs
