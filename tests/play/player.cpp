/*
 * Gives the driver patience and eyes: waits, gestures and questions about the screen and the car.
 * The waits all go through `WaitUntil`, which runs the game frame by frame and puts
 * `DescribeScreen` in its failure message. Time here is therefore game time, counted in frames,
 * and does not depend on how fast the machine runs.
 */
#include "tests/play/player.h"

#include "engine/physics/body.h"
#include "game/core/config.h"

namespace cs {

// The condition is checked before the first frame and again after each one, so one that already
// holds costs no frame, and a wait of 0 seconds is a single check. At 0.02 s a frame, 20 s allow
// 1000 frames. Callers may act inside the condition, as `Pilot` does.
testing::AssertionResult Player::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (int framesLeft = RoundToInt(seconds / FrameSeconds()); !condition(); --framesLeft) {
    if (framesLeft <= 0)
      return testing::AssertionFailure() << "waited " << seconds << " s in vain. " << DescribeScreen();
    RunFrame();
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult Player::WaitForScene(std::string_view scene, float seconds) {
  return WaitUntil([&] { return Scene() == scene; }, seconds);
}

testing::AssertionResult Player::WaitToSee(std::string_view text, float seconds) {
  return WaitUntil([&] { return Shows(text); }, seconds);
}

void Player::TapWhenReady(std::string_view nameOrLabel, float seconds) {
  // A control that is still sliding in would slip from under the finger.
  std::optional<Vec2> lastSeen;
  const auto hasSettled = [&] {
    const auto control = FindControl(nameOrLabel);
    // Settled means seen in two checks running, with the centre moved by less than 2. Centres at
    // 100, 110 and 111 along a line settle on the third check; a control that vanishes clears
    // `lastSeen` and has to be seen twice anew.
    const auto before = std::exchange(lastSeen, control ? std::optional(control->rect.Center()) : std::nullopt);
    return before && lastSeen && Distance(*before, *lastSeen) < 2;
  };
  EXPECT_TRUE(WaitUntil(hasSettled, seconds)) << "for the control " << nameOrLabel;
  Tap(nameOrLabel);
}

void Player::Hold(Key key, float seconds) {
  KeyDown(key);
  Wait(seconds);
  KeyUp(key);
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
  constexpr int kFinger = 98;
  // At least one step, so that a very short drag still moves and the division below is by no zero.
  // The last step lands exactly on `to`, and press and release each get a frame of their own.
  const int steps = std::max(1, RoundToInt(seconds / FrameSeconds()));
  FingerDown(kFinger, from);
  RunFrame();
  for (int step = 1; step <= steps; ++step) {
    FingerMove(kFinger, Lerp(from, to, float(step) / float(steps)));
    RunFrame();
  }
  FingerUp(kFinger, to);
  RunFrame();
}

testing::AssertionResult Player::Sees(std::string_view text) const {
  return testing::AssertionResult(Shows(text)) << DescribeScreen();
}

bool Player::Shows(std::string_view text) const {
  // Matches part of a single text, with case counting; words spread over two texts are not found.
  return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

float Player::TurnTo(Vec3 point) const {
  const Vec3 to = point - Position();
  // A heading of 0 looks along +z and grows towards +x. The remainder takes the short way round:
  // heading 350 to a point at 10 gives -340, which becomes 20 to the right.
  return std::remainder(std::atan2(to.x, to.z) * kRadToDeg - Heading(), 360.f);
}

float Player::YawRate() const {
  const Ref<Body> body = VehicleObject() ? VehicleObject()->Get<Body>() : nullptr;
  return body ? body->AngularVelocity().y * kRadToDeg : 0;
}

std::string Player::DescribeScreen() const {
  std::string description = Concat("Scene ", Scene(), ", step ", Config::Step, "/", Config::MissionStep, ".\nTexts:");
  for (const std::string& text : Texts()) description += " [" + text + "]";
  description += "\nControls:";
  for (const auto& control : UiInspection::TappableControls()) description += " [" + control.name + "]";
  return description;
}

}  // namespace cs
