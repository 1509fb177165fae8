/*
 * Plays at random and watches for trouble. Play repeats Act, which rolls for one action; the
 * action writes itself into the recent list, sends its input to the player and lets time pass
 * through Run. Run is where frames advance and the checks are made, and the first fault found
 * stays in m_fault, which stops the current action and then the play. Failure turns that fault
 * into a report with the seed, the last actions and the screen.
 */
#include "tests/play/random_player.h"

#include "engine/physics/body.h"
#include "engine/platform/platform.h"
#include "engine/scene/find.h"

namespace cs {
namespace {

constexpr std::array kKeys{Key::Up, Key::Down,      Key::Left,        Key::Right,  Key::Space,  Key::Return,
                           Key::W,  Key::A,         Key::S,           Key::D,      Key::E,      Key::F,
                           Key::Q,  Key::R,         Key::C,           Key::N,      Key::M,      Key::Tab,
                           Key::Z,  Key::LeftShift, Key::LeftControl, Key::Digit1, Key::Digit2, Key::Digit3};
constexpr std::array kFrameRates{7, 13, 24, 30, 45, 59, 97, 144, 240};
constexpr std::array<std::string_view, 6> kTexts{"a", "Zoë", "      ", "<color=red>", "%s%n{}", "\xff\xfe"};
constexpr std::size_t kRecentActions = 12;
// PutDownFingers numbers its fingers upwards from here.
constexpr int kFirstFinger = 10;  // apart from the driver's own

}  // namespace

// Time adds up over calls, so the end is set from what has been played already. A call may run a
// little over, since the last action is finished. Clearing the signature restarts the wait for a
// dead end, and clearing the fault lets play go on after a failure.
testing::AssertionResult RandomPlayer::Play(float seconds) {
  const float end = m_played + seconds;
  m_fault.reset();
  m_lastSignature.clear();
  while (m_played < end && !m_fault) Act();
  // Keys are let go before the last frame, so that the game also gets to handle their release
  // under the checks.
  ReleaseAll();
  if (!m_fault) Run(1);
  return m_fault ? Failure(*m_fault) : testing::AssertionSuccess();
}

void RandomPlayer::Act() {
  // The limits add up, so the gap between two of them is the chance of that action: 35% taps, 25%
  // held keys, 8% back key, and 13% left over for waiting. A roll of 0.7 lies between 0.68 and
  // 0.76 and puts down several fingers.
  const float roll = m_random.Float();
  if (roll < 0.35f) {
    TapSomething();
  } else if (roll < 0.6f) {
    HoldKeys();
  } else if (roll < 0.68f) {
    PressBackKey();
  } else if (roll < 0.76f) {
    PutDownFingers();
  } else if (roll < 0.79f) {
    PauseAndResume();
  } else if (roll < 0.83f) {
    ChangeFrameRate();
  } else if (roll < 0.85f) {
    TypeSomething();
  } else if (roll < 0.87f) {
    Tilt();
  } else {
    const float wait = m_random.Float(0.1f, 3);
    Note(Concat("wait ", wait));
    // A float picks the overload that counts seconds; the integer in Run(1) elsewhere means a
    // single frame.
    Run(wait);
  }
  // Not after a fault, because a restart would replace the screen that the report describes.
  if (Platform::Requested().quit && !m_fault) {
    Note("start again after the quit");
    m_heldKeys.clear();
    m_player.Restart();
  }
}

void RandomPlayer::TapSomething() {
  const std::vector<UiInspection::Control> controls = UiInspection::TappableControls();
  const bool onControl = !controls.empty() && m_random.Chance(0.8f);
  // Points into the list above, which therefore has to live as long as the pointer is used.
  const UiInspection::Control* control = onControl ? &m_random.Pick(controls) : nullptr;
  const Vec2 point = control ? control->rect.Center() : AnyPoint();
  Note(Concat("tap ", control ? control->name + " " : "", "at ", point.x, " ", point.y));
  const float hold = m_random.Chance(0.2f) ? m_random.Float(0.1f, 2) : 0;
  m_player.FingerDown(kFirstFinger, point);
  // A frame passes between touching and lifting, so the game sees them apart. On a fault the
  // action breaks off here.
  if (!Run(1)) return;
  if (hold > 0 && !Run(hold)) return;
  m_player.FingerUp(kFirstFinger, point);
  Run(1);
}

void RandomPlayer::PressBackKey() {
  Note("back key");
  m_player.KeyDown(kBackKey);
  if (!Run(1)) return;
  m_player.KeyUp(kBackKey);
  Run(1);
}

void RandomPlayer::Tilt() {
  const Vec3 tilt = m_random.Direction() * m_random.Float(0, 20);  // m/s², up to twice gravity
  Note(Concat("tilt ", tilt.x, " ", tilt.y, " ", tilt.z));
  // Nothing sets the device level again afterwards, so later actions are played at this tilt until
  // another one replaces it.
  m_player.Tilt(tilt);
  Run(1);
}

void RandomPlayer::HoldKeys() {
  std::string action = "hold";
  for (int count = m_random.Int(1, 4); count > 0; --count) {
    const Key key = m_random.Pick(kKeys);
    action += " " + NameOf(key);
    m_player.KeyDown(key);
    // The same key may be drawn twice; the set holds it once, so it is released once.
    m_heldKeys.insert(key);
  }
  const float seconds = m_random.Float(0.05f, 4);
  Note(Concat(action, " for ", seconds));
  if (!Run(seconds)) return;
  // Now and then a key stays down into the next action.
  if (m_random.Chance(0.7f)) ReleaseAll();
}

void RandomPlayer::PutDownFingers() {
  const int fingers = m_random.Int(2, 6);
  const std::vector<UiInspection::Control> controls = UiInspection::TappableControls();
  std::vector<Vec2> points;
  for (int finger = 0; finger < fingers; ++finger) {
    // Each finger has an even chance of landing on a control, if there is one; two fingers may
    // share it.
    points.push_back(!controls.empty() && m_random.Chance(0.5f) ? m_random.Pick(controls).rect.Center() : AnyPoint());
  }
  const float seconds = m_random.Float(0.05f, 2);
  Note(Concat(fingers, " fingers for ", seconds, " s, the first at ", points[0].x, " ", points[0].y));
  for (int finger = 0; finger < fingers; ++finger) m_player.FingerDown(kFirstFinger + finger, points[finger]);
  const Vec2 slide = Vec2(m_random.Float(-200, 200), m_random.Float(-200, 200));
  // At least one frame: 0.05 seconds at 7 frames a second is about a third of a frame and would
  // round to none.
  const int frames = std::max(1, RoundToInt(seconds / m_player.FrameSeconds()));
  for (int frame = 1; frame <= frames; ++frame) {
    for (int finger = 0; finger < fingers; ++finger) {
      // The fingers share one slide and move in parallel. At the last frame the fraction is 1, so
      // they lift below exactly where they have arrived.
      m_player.FingerMove(kFirstFinger + finger, points[finger] + slide * (float(frame) / float(frames)));
    }
    if (!Run(1)) return;
  }
  // They lift in any order, some in the same frame.
  for (int finger = fingers - 1; finger >= 0; --finger) {
    m_player.FingerUp(kFirstFinger + finger, points[finger] + slide);
    if (m_random.Chance(0.5f) && !Run(1)) return;
  }
  Run(1);
}

void RandomPlayer::PauseAndResume() {
  // Half of the time the game comes back at once. Otherwise the calendar moves by whole seconds,
  // so 0.3 away counts as 0 and 2.6 as 3.
  const float away = m_random.Chance(0.5f) ? 0 : m_random.Float(0.1f, 5);
  Note(Concat("pause and resume after ", away, " s"));
  m_player.SetPaused(true);
  m_heldKeys.clear();  // the engine lets go of everything
  // The game gets no frames while it is away, so only the clock moves.
  Calendar::Set(Calendar::Now() + RoundToInt(away));
  m_player.SetPaused(false);
  Run(1);
}

void RandomPlayer::ChangeFrameRate() {
  const int fps = m_random.Pick(kFrameRates);
  Note(Concat("frame rate ", fps));
  // Runs no frame itself; the new rate applies from the next action on, and Run turns seconds into
  // frames by it.
  m_player.SetFrameRate(fps);
}

void RandomPlayer::TypeSomething() {
  const std::string_view text = m_random.Pick(kTexts);
  Note(Concat("type ", text));
  m_player.Type(text);
  // Deleting is tried right after typing, whether or not a text field took the text.
  m_player.KeyDown(Key::Backspace);
  if (!Run(1)) return;
  m_player.KeyUp(Key::Backspace);
  Run(1);
}

Vec2 RandomPlayer::AnyPoint() {
  const Vec2 screen = Screen::Size();
  // A few land just outside, as a finger on a screen's edge may.
  return {m_random.Float(-4, screen.x + 4), m_random.Float(-4, screen.y + 4)};
}

// The frame checks run after each frame, the search through the bodies and the watch for a dead
// end once at the end of the run. A fault already found skips the rest, so the first one is
// reported.
bool RandomPlayer::Run(int frames) {
  for (int frame = 0; frame < frames && !m_fault; ++frame) {
    m_player.RunFrame();
    m_played += m_player.FrameSeconds();
    m_fault = FaultInFrame();
  }
  if (!m_fault) m_fault = FaultInWorld();
  if (!m_fault) WatchForDeadEnd();
  return !m_fault;
}

std::optional<std::string> RandomPlayer::FaultInFrame() const {
  if (!m_player.errors.Errors().empty()) return "an error was logged: " + m_player.errors.Errors().front();
  // A scene without a vehicle for the player passes.
  if (const auto vehicle = m_player.PlayerVehicle(); vehicle && !IsFinite(vehicle->position)) {
    return "the position of the player's vehicle is not finite";
  }
  return {};
}

std::optional<std::string> RandomPlayer::FaultInWorld() const {
  for (const Ref<Body>& body : FindAllOfType<Body>()) {
    if (!IsFinite(body->Object().Position()))
      return Concat("the position of ", body->Object().Name(), " is not finite");
  }
  return {};
}

// A changed screen or a single tappable control starts the wait anew. If the last change came at
// 100 s, 190 s is still fine and the next look after it is a fault. Looks come at the end of runs,
// so it is found a few seconds late at most.
void RandomPlayer::WatchForDeadEnd() {
  std::string signature = ScreenSignature();
  if (signature != m_lastSignature || !UiInspection::TappableControls().empty()) {
    m_lastSignature = std::move(signature);
    m_unchangedSince = m_played;
  } else if (m_played - m_unchangedSince > kDeadEnd) {
    m_fault = Concat("a dead end: for ", kDeadEnd, " s nothing on the screen changed and nothing could be tapped");
  }
}

void RandomPlayer::ReleaseAll() {
  for (const Key key : m_heldKeys) m_player.KeyUp(key);
  m_heldKeys.clear();
}

// Called before the action's frames run, so that the action which brings out a fault is in the
// report. At twelve entries the oldest makes room.
void RandomPlayer::Note(std::string action) {
  if (m_recent.size() == kRecentActions) m_recent.erase(m_recent.begin());
  m_recent.push_back(Concat(m_played, " s: ", action));
}

std::string RandomPlayer::ScreenSignature() const {
  std::string signature = m_player.Scene();
  for (const std::string& text : m_player.Texts()) signature += "|" + text;
  if (const auto vehicle = m_player.PlayerVehicle()) {
    const Vec3 at = vehicle->position;
    // Rounded, so that a vehicle trembling on the spot, say between 12.1 and 12.3, does not pass
    // for a changing screen.
    signature += Concat("|", RoundToInt(at.x), ",", RoundToInt(at.y), ",", RoundToInt(at.z));
  }
  return signature;
}

testing::AssertionResult RandomPlayer::Failure(std::string_view what) const {
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << "Seed " << m_seed << ", after " << m_played << " s of play: " << what << ".\nThe last actions:";
  for (const std::string& action : m_recent) failure << "\n  " << action;
  return failure << "\n" << m_player.DescribeScreen();
}

}  // namespace cs
