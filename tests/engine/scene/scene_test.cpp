/*
 * Checks the life of scene objects and components: the order of their calls, finding, routines,
 * tweens, events, scene changes and motion. The tests attach a Witness, which records each call,
 * or a Script, which runs whatever function a test gives it, and then advance time with RunFrames
 * or RunFor. Much of what is checked takes effect only as frames run, such as destruction or a
 * scene load. Callbacks write into locals of the test, which must therefore outlive the frames
 * that call them.
 */
#include "engine/animation/tween.h"
#include "engine/scene/event.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace cs {
namespace {

using Scene = EngineTest;

/// Writes each call it gets into a diary.
class Witness : public Component {
 public:
  Witness(std::string& diary, std::string name, int order = 0) : m_diary(diary), m_name(name), m_order(order) {}

  int Order() const override { return m_order; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  // The trailing space parts the entries, so expected texts end in one too.
  void Note(const char* call) { m_diary += m_name + "." + call + " "; }

  std::string& m_diary;
  std::string m_name;
  int m_order;
};

class Script : public Component {
 public:
  // Both start as functions that do nothing, because calling an empty std::function throws. A test
  // sets only the one it needs.
  std::function<void()> onFrame = [] {}, onStep = [] {};

  void OnFrame() override { onFrame(); }
  void OnPhysicsStep() override { onStep(); }
};

TEST_F(Scene, ComponentsAreCalledByOrderThenAgeFromWakingToDestruction) {
  std::string diary;
  Scenes::Build([&] {
    SceneObject& root = SceneObject::Create("Root");
    root.Add<Witness>(diary, "b");
    root.AddChild("Child").Add<Witness>(diary, "a", -1);
    SceneObject& hidden = root.AddChild("Hidden");
    hidden.Add<Witness>(diary, "never");
    hidden.SetActive(false);
    // Nothing is called while the scene is still being built, so Hidden can be switched off before
    // it ever wakes.
    EXPECT_EQ(diary, "");
  });
  // The child's order of -1 puts it ahead of its older parent. The exchange empties the diary for
  // the next part.
  EXPECT_EQ(std::exchange(diary, ""), "a.create a.enable b.create b.enable ");

  const Ref<SceneObject> child = FindObject("Root/Child");
  FindObject("Root")->Destroy();
  // Destroy only marks the object. It lives through one more full frame, and all components are
  // disabled before the first is destroyed.
  EXPECT_TRUE(child);
  RunFrames(1);
  EXPECT_EQ(diary,
            "a.first b.first a.step b.step a.frame b.frame a.late b.late a.disable b.disable a.destroy b.destroy ");
  EXPECT_FALSE(child);
}

TEST_F(Scene, NamesFindInactiveObjectsButTagsAndTypesDoNot) {
  SceneObject& older = SceneObject::Create("Twin").SetTag("Mark");
  older.Add<Script>();
  older.SetActive(false);
  EXPECT_EQ(FindObject("Twin"), &older);
  EXPECT_FALSE(FindWithTag("Mark"));
  EXPECT_FALSE(FindOfType<Script>());

  SceneObject& younger = SceneObject::Create("Twin");
  const Script& script = younger.Add<Script>();
  // An active object is preferred to an older inactive one of the same name.
  EXPECT_EQ(FindObject("Twin"), &younger);
  EXPECT_EQ(FindOfType<Component>(), &script);
}

TEST_F(Scene, AnEmptyReferenceIsLoggedWithItsClassAndTheGameGoesOn) {
  int frames = 0;
  SceneObject::Create("Clumsy").Add<Script>().onFrame = [] { Ref<SceneObject>()->Destroy(); };
  SceneObject::Create("Careful").Add<Script>().onFrame = [&] { ++frames; };
  RunFrames(2);
  // The error in the other script cost this one neither of its two frames.
  EXPECT_EQ(frames, 2);
  EXPECT_TRUE(errors.Take("Script on \"Clumsy\""));
}

Routine CountTwice(int* count) {
  for (int i = 0; i < 2; ++i) {
    co_await Wait(1);
    ++*count;
  }
}

Routine CountForever(int* count) {
  for (;;) co_await CountTwice(count);
}

TEST_F(Scene, DeactivationStopsRoutinesButNotDelayedCalls) {
  int ticks = 0, calls = 0;
  Script& script = SceneObject::Create("Timed").Add<Script>();
  script.Start(CountForever(&ticks));
  script.Every(1, 1, [&] { ++calls; });
  Clock::SetScale(0.5f);
  // At half speed 6.1 s make 3.05 s of game time, so both counters reach 3, clear of the exact
  // second.
  RunFor(6.1f);
  EXPECT_EQ(std::pair(ticks, calls), std::pair(3, 3));

  script.Object().SetActive(false);
  // Game time passes 4 s while the object is inactive. The delayed call still fires, but the
  // routine has ended and does not resume when the object returns.
  RunFor(2);
  script.Object().SetActive(true);
  script.CancelCalls();
  RunFor(4);
  EXPECT_EQ(std::pair(ticks, calls), std::pair(3, 4));
}

TEST_F(Scene, TweensAndListenersGoWithTheirOwners) {
  Event<int> event;
  int heard = 0, counted = 0;
  Script& script = SceneObject::Create("Owner").Add<Script>();
  event.Add(script, [&](int value) { heard += value; });
  // Floats this large are 128 apart, so the end value comes out exact only if it is not rounded
  // through one.
  TweenCount(script, 0, 2'000'000'001, 1, [&](int value) { counted = value; });
  event.Raise(1);
  RunFor(1.1f);
  EXPECT_EQ(counted, 2'000'000'001);

  TweenCount(script, 0, 100, 1, [&](int value) { counted = value; });
  script.Remove();
  RunFor(2);
  event.Raise(1);
  EXPECT_EQ(heard, 1);
  // The first tween left two thousand million here, so a small value shows that the second one
  // began and then stopped with its owner.
  EXPECT_LT(counted, 10);
}

TEST_F(Scene, AHeldLoadWaitsAndANewSceneKeepsOnlyKeptObjects) {
  Scenes::Register({.name = "Next", .index = 3, .build = [] { SceneObject::Create("New"); }});
  SceneObject::Create("Old");
  SceneObject::Create("Kept").KeepAcrossScenes();
  // Loading has to go on even while game time stands still, and the new scene starts at normal
  // speed again.
  Clock::SetScale(0);
  const auto load = Scenes::LoadAsync(3);
  load->held = true;
  RunFrames(3);
  // A held load stops at 0.9 and leaves the old scene in place until it is released.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(FindObject("Old"));

  load->held = false;
  RunFrames(1);
  EXPECT_TRUE(load->done && FindObject("New") && FindObject("Kept") && !FindObject("Old"));
  EXPECT_EQ(Clock::Scale(), 1);

  Scenes::Load("Nowhere");
  EXPECT_TRUE(errors.Take("Nowhere"));
  EXPECT_FALSE(Resources::LoadTemplate("no/thing"));
  EXPECT_TRUE(errors.Take("no/thing"));
}

TEST_F(Scene, SteppedMotionIsEvenAtAnyFrameRateAndAJumpIsNotSmoothed) {
  SceneObject& mover = SceneObject::Create("Mover");
  mover.SetInterpolated(true);
  mover.Add<Script>().onStep = [&] { mover.Translate(kForward * Clock::Delta()); };
  for (const float frame : {1 / 45.f, 1 / 60.f}) {
    // Lets the motion settle at the new frame rate before it is measured. At one metre a second,
    // each frame must then move the object by its own length in time.
    RunFrames(3, frame);
    for (int i = 0; i < 20; ++i) {
      const float before = mover.Position().z;
      RunFrames(1, frame);
      EXPECT_NEAR(mover.Position().z - before, frame, 1e-4);
    }
  }
  mover.SetPosition({5, 0, 0});
  // A frame this short would leave a smoothed object near its old place, so exactly 5 means that
  // the jump was not blended.
  RunFrames(1, 0.001f);
  EXPECT_EQ(mover.Position().x, 5);
}

TEST_F(Scene, ANewParentKeepsTheWorldPoseAndNoPoseIsEverNonFinite) {
  SceneObject& parent = SceneObject::Create("Parent", {1, 2, 3}, Euler(0, 90, 0));
  parent.SetLocalScale(Vec3(2));
  SceneObject& child = SceneObject::Create("Child", {5, 2, 3});
  child.SetParent(parent);
  // The child is 4 m towards +X of its parent. A quarter turn makes that the parent's +Z, and the
  // scale of 2 halves it to 2.
  EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 2}), 1e-5);
  parent.Translate(kUp);
  child.SetPosition(Vec3(NAN));
  EXPECT_TRUE(errors.Take("not finite"));
  // The refused position changed nothing, so the child has only risen by the metre its parent
  // moved.
  EXPECT_LT(Distance(child.Position(), {5, 3, 3}), 1e-5);
}

}  // namespace
}  // namespace cs
