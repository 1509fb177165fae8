/*
 * Plays small clips on a figure with one moving child and checks the child's transform at chosen
 * times. Each test adds states made of straight ramps, so the expected value at any moment is
 * simple arithmetic. They cover a single clip, a cross-fade between two states, and a looping
 * default state.
 */
#include "engine/animation/animator.h"

#include "tests/support/engine_test.h"

namespace cs {
namespace {

using Channel = AnimationClip::Channel;

class Animating : public EngineTest {
 protected:
  void AddState(std::string name, AnimationClip clip) {
    animator.AddState(std::move(name), std::make_shared<AnimationClip>(std::move(clip)));
  }
  // The value runs from one end to the other in exactly one second of clip time. The track finds
  // its target by the child's name.
  static AnimationClip::Track Ramp(Channel channel, float from, float to) {
    return {"Arm", channel, Curve::Linear({{0, from}, {1, to}})};
  }

  SceneObject& figure = SceneObject::Create("Figure");
  SceneObject& arm = figure.AddChild("Arm", {1, 2, 3});
  Animator& animator = figure.Add<Animator>();
};

TEST_F(Animating, AClipPlaysToItsEndAndLeavesOtherValuesToTheGame) {
  int cues = 0;
  AddState("raise", {.tracks = {Ramp(Channel::Y, 0, 10), Ramp(Channel::Pitch, 0, 160)},
                     .cues = {{1, [&](SceneObject&) { ++cues; }}}});
  animator.SetStateSpeed("raise", 2);
  animator.Play("raise");
  // The clip has no track for X, so the 7 must survive, while Y is overwritten. At double speed
  // 0.2 seconds are 0.4 of the clip, which gives Y = 4.
  arm.SetLocalPosition({7, 0, 3});
  RunFor(0.2f);
  EXPECT_LT(Distance(arm.LocalPosition(), {7, 4, 3}), 1e-3f);
  RunFor(1);
  EXPECT_FALSE(animator.IsPlaying("raise"));
  EXPECT_EQ(arm.LocalPosition().y, 10);
  // Compared as an angle between rotations, because a pitch beyond 90 degrees has more than one
  // set of Euler angles.
  EXPECT_LT(AngleBetween(arm.LocalRotation(), Euler(160, 0, 0)), 0.1f);
  EXPECT_EQ(cues, 1);

  animator.Play("dance");
  EXPECT_TRUE(errors.Take("dance"));
}

TEST_F(Animating, ACrossFadeBlendsAndReturnsWhatIsLetGoToRest) {
  AddState("up", {.loop = true, .tracks = {Ramp(Channel::Y, 10, 10)}});
  AddState("out", {.loop = true, .tracks = {Ramp(Channel::X, 5, 5)}});
  animator.chooseState = [](const Animator& self) { return self.GetBool("out") ? "out" : "up"; };
  // Lets "up" take hold first, so that there is a state to fade from.
  RunFrames(1);
  animator.SetBool("out", true);
  RunFor(0.1f);
  // Halfway from (1, 10) to (5, 2) in X and Y, so a fade lasts 0.2 seconds. X starts from the
  // arm's rest value of 1, and Y returns to its rest value of 2.
  EXPECT_LT(Distance(arm.LocalPosition(), {3, 6, 3}), 1e-3f);
  RunFor(0.2f);
  EXPECT_LT(Distance(arm.LocalPosition(), {5, 2, 3}), 1e-3f);
}

TEST_F(Animating, TheDefaultStateLoopsAndStartsOverWhenShownAgain) {
  int rounds = 0;
  animator.defaultState = "wave";
  AddState("wave",
           {.loop = true, .tracks = {Ramp(Channel::Scale, 1, 2)}, .cues = {{0, [&](SceneObject&) { ++rounds; }}}});
  RunFor(2.5f);
  // The cue at time 0 fires at 0, 1 and 2 seconds.
  EXPECT_EQ(rounds, 3);
  EXPECT_NEAR(arm.LocalScale().z, 1.5f, 1e-3f);
  figure.SetActive(false);
  figure.SetActive(true);
  // No frame is run in between, so the first pose must be applied at the moment of showing.
  EXPECT_EQ(arm.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace cs
