/*
 * Turns reported input into a steady state for each frame. The InputFeed calls collect changes in
 * Fed, and BeginFrame moves them into the state that the Input functions read. Key and touch
 * changes are queued in order, and a queue stops at a change that would hide an earlier one,
 * leaving the rest for later frames. The pointer is worked out after the touches and the eased
 * axes after the keys, since each builds on the other's result.
 */
#include "engine/input/input.h"

#include <deque>
#include <map>
#include <set>

#include "engine/platform/log.h"
#include "engine/scene/run_state.h"

namespace cs {
namespace {

constexpr float kAxisSpeed = 3;  // full travel a second
constexpr float kMouseScale = 0.1f;

struct KeyChange {
  Key key;
  bool down;
};

struct TouchChange {
  int id;
  Touch::Phase phase;
  Vec2 position;
};

/// What was fed since the last frame.
struct Fed {
  std::deque<KeyChange> keys;
  std::deque<TouchChange> touches;
  std::string text;
  // The latest position replaces earlier ones, while motion and notches add up over the frame.
  std::optional<Vec2> hover;
  Vec2 motion{};
  float notches = 0;
};

struct State {
  Fed fed;
  // A key changes at most once a frame, so `changed` together with `held` tells a press from a
  // release.
  std::set<Key> held, changed;
  std::string text;
  std::vector<Touch> touches;
  Vec2 axes{};
  // Stays set during the frame in which the touch ends, so that its last position still counts;
  // FollowPointer clears it a frame later.
  std::optional<int> pointerId;
  bool pointerPressed = false, pointerReleased = false;
  Vec2 pointer{}, pointerMotion{};
  float notches = 0;
  Vec3 acceleration{};
};
RunState<State> state;

bool HasEnded(const Touch& touch) {
  return touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Canceled;
}

// The pointer leads into the vector of touches and is void once a touch is added or erased.
Touch* FindTouch(int id) {
  const auto found = std::find_if(state->touches.begin(), state->touches.end(), [&](Touch& t) { return t.id == id; });
  return found == state->touches.end() ? nullptr : &*found;
}

// A second change of the same key or finger waits for the next frame, and so does all that came after it.

void ApplyKeys() {
  state->changed.clear();
  for (auto& queue = state->fed.keys; !queue.empty(); queue.pop_front()) {
    const auto [key, down] = queue.front();
    // Drops reports that change nothing, such as a repeated key down or the release of a key that
    // is not held.
    if (state->held.contains(key) == down) continue;
    // Returns before the pop, so the change stays at the front of the queue. With down and up fed
    // together, this frame applies the down and the next one the up.
    if (!state->changed.insert(key).second) return;
    // Toggles the key, which is right because the state is known to differ from the report here.
    if (!state->held.erase(key)) state->held.insert(key);
  }
}

void ApplyTouches() {
  // An ended touch stays listed for one full frame, so that readers can see its last phase, and
  // goes at the start of the next.
  std::erase_if(state->touches, HasEnded);
  // Starts each remaining touch afresh with no delta; the queue below may then move or end it.
  for (Touch& touch : state->touches) touch = {touch.id, Touch::Phase::Stationary, touch.position};
  for (auto& queue = state->fed.touches; !queue.empty(); queue.pop_front()) {
    const auto [id, phase, position] = queue.front();
    Touch* touch = FindTouch(id);
    if (!touch) {
      // Moves and ends of a finger that is not listed are ignored.
      if (phase == Touch::Phase::Began) state->touches.push_back({id, phase, position});
      continue;
    }
    // Began and the end phases must each be seen for a whole frame, so whatever follows them in
    // the queue waits. Moves do not stop the queue and merge instead.
    if (touch->phase == Touch::Phase::Began || HasEnded(*touch)) return;
    // A second Began for a finger that is already down counts as a move. Deltas add up: from x =
    // 100 to 110 and then to 125 gives 10 + 15 = 25.
    const Touch::Phase next = phase == Touch::Phase::Began ? Touch::Phase::Moved : phase;
    *touch = {id, next, position, touch->delta + position - touch->position};
  }
}

void FollowPointer() {
  // Must look at last frame's release before the next line clears the flag.
  if (state->pointerReleased) state->pointerId.reset();
  state->pointerPressed = state->pointerReleased = false;
  // Touches are listed in the order they began, so a finger becomes the pointer only if no older
  // one is still listed. One that was already down when the pointer finger lifted does not take
  // over.
  if (!state->pointerId && !state->touches.empty() && state->touches.front().phase == Touch::Phase::Began) {
    state->pointerId = state->touches.front().id;
    state->pointerPressed = true;
  }
  state->pointerMotion = std::exchange(state->fed.motion, {});
  // Without a new hover the pointer stays where it was.
  if (const auto hover = std::exchange(state->fed.hover, {})) state->pointer = *hover;
  // The touch comes after the hover and overrides its position; the hover's motion stands only
  // while the finger rests.
  if (const Touch* touch = state->pointerId ? FindTouch(*state->pointerId) : nullptr) {
    state->pointer = touch->position;
    if (touch->delta != Vec2()) state->pointerMotion = touch->delta;
    // A canceled touch counts as a release too.
    state->pointerReleased = HasEnded(*touch);
  }
}

bool AnyHeld(auto... keys) { return (Input::IsHeld(keys) || ...); }

void EaseAxis(float& axis, bool negative, bool positive, float seconds) {
  const float target = float(positive) - float(negative);
  // On reversal the axis drops to the centre at once. From 0.6 with the target at -1 and a frame
  // of 0.1 seconds, it goes to 0 and then to -0.3. With both directions held, the target is 0 and
  // the axis eases back.
  if (axis * target < 0) axis = 0;
  axis = MoveTowards(axis, target, kAxisSpeed * seconds);
}

/// Letters and digits are their own names.
constexpr std::pair<Key, std::string_view> kKeyNames[] = {
    {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},
    {Key::Return, "Return"},
    {Key::Escape, "Escape"},
    {Key::Space, "Space"},
    {Key::Delete, "Delete"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Right, "Right"},
    {Key::Left, "Left"},
    {Key::RightShift, "Right Shift"},
    {Key::LeftShift, "Left Shift"},
    {Key::RightControl, "Right Ctrl"},
    {Key::LeftControl, "Left Ctrl"},
    {Key::RightAlt, "Right Alt"},
    {Key::LeftAlt, "Left Alt"},
};

std::string Lowered(std::string_view text) {
  std::string lower(text);
  // The cast matters: std::tolower is undefined for negative values, which a plain char may hold.
  for (char& letter : lower) letter = char(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  const std::string lower = Lowered(name);
  // The codes of letters and digits are their lower-case ASCII characters, so "W" becomes 'w' =
  // 119 = Key::W.
  if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0]))) return Key(lower[0]);
  for (const auto& [key, keyName] : kKeyNames) {
    if (Lowered(keyName) == lower) return key;
  }
  return {};
}

std::string NameOf(Key key) {
  for (const auto& [named, keyName] : kKeyNames) {
    if (named == key) return std::string(keyName);
  }
  // The table holds the other named keys, so what is left here is a letter or a digit.
  return key == Key::None ? "None" : std::string(1, char(std::toupper(int(key))));
}

bool Input::IsHeld(Key key) { return state->held.contains(key); }
bool Input::WasPressed(Key key) { return state->changed.contains(key) && IsHeld(key); }
bool Input::WasReleased(Key key) { return state->changed.contains(key) && !IsHeld(key); }
const std::string& Input::TypedText() { return state->text; }
const std::vector<Touch>& Input::Touches() { return state->touches; }
Vec2 Input::PointerPosition() { return state->pointer; }
// Already false in the frame of the release, although the pointer's touch is still listed.
bool Input::IsPointerHeld() { return state->pointerId && !state->pointerReleased; }
bool Input::WasPointerPressed() { return state->pointerPressed; }
bool Input::WasPointerReleased() { return state->pointerReleased; }
float Input::WheelNotches() { return state->notches; }
Vec3 Input::Acceleration() { return state->acceleration; }

float Input::Axis(std::string_view name) {
  if (name == "Horizontal") return state->axes.x;
  if (name == "Vertical") return state->axes.y;
  // Keys used as buttons give 0 or 1 without easing.
  if (name == "Brake") return AnyHeld(Key::Space);
  if (name == "Jump") return AnyHeld(Key::LeftShift, Key::RightShift, Key::N);
  if (name == "Mouse X") return state->pointerMotion.x * kMouseScale;
  if (name == "Mouse Y") return state->pointerMotion.y * kMouseScale;
  if (name == "Mouse ScrollWheel") return state->notches * kMouseScale;
  Log::Error("Unknown input axis \"", name, "\"");
  return 0;
}

float Input::AxisRaw(std::string_view name) {
  const auto between = [](bool negative, bool positive) { return float(positive) - float(negative); };
  if (name == "Horizontal") return between(AnyHeld(Key::Left, Key::A), AnyHeld(Key::Right, Key::D));
  if (name == "Vertical") return between(AnyHeld(Key::Down, Key::S), AnyHeld(Key::Up, Key::W));
  return Axis(name);
}

bool Input::WasButtonPressed(std::string_view name) {
  if (name == "Brake") return WasPressed(Key::Space);
  if (name == "Jump") return WasPressed(Key::LeftShift) || WasPressed(Key::RightShift) || WasPressed(Key::N);
  Log::Error("Unknown input button \"", name, "\"");
  return false;
}

void InputFeed::SetKey(Key key, bool down) { state->fed.keys.push_back({key, down}); }
// Clears the change but not the hold: IsHeld stays true, and the later release is still reported.
void InputFeed::Swallow(Key key) { state->changed.erase(key); }
void InputFeed::Type(std::string_view text) { state->fed.text += text; }
void InputFeed::TouchDown(int id, Vec2 position) { state->fed.touches.push_back({id, Touch::Phase::Began, position}); }
void InputFeed::TouchMove(int id, Vec2 position) { state->fed.touches.push_back({id, Touch::Phase::Moved, position}); }
void InputFeed::TouchUp(int id, Vec2 position) { state->fed.touches.push_back({id, Touch::Phase::Ended, position}); }
void InputFeed::Scroll(float notches) { state->fed.notches += notches; }
// Writes to the state directly, so a reading shows at once and lasts until the next one.
void InputFeed::Tilt(Vec3 acceleration) {
  // A sensor can report garbage; the last sound reading stands.
  if (IsFinite(acceleration)) state->acceleration = acceleration;
}

void InputFeed::Hover(Vec2 position, Vec2 motion) {
  state->fed.hover = position;
  state->fed.motion += motion;
}

void InputFeed::ReleaseAll() {
  // Waiting changes go first, or a queued press could come back after the releases. The releases
  // are queued like others and take effect at the next BeginFrame, where readers see them as
  // ordinary releases and canceled touches.
  state->fed = {};
  for (Key key : state->held) SetKey(key, false);
  for (const Touch& touch : state->touches) {
    state->fed.touches.push_back({touch.id, Touch::Phase::Canceled, touch.position});
  }
}

void InputFeed::BeginFrame(float seconds) {
  // Keys and touches come first: FollowPointer reads the new touches, and the axes read the keys
  // now held.
  ApplyKeys();
  ApplyTouches();
  FollowPointer();
  state->text = std::exchange(state->fed.text, {});
  state->notches = std::exchange(state->fed.notches, 0);
  EaseAxis(state->axes.x, AnyHeld(Key::Left, Key::A), AnyHeld(Key::Right, Key::D), seconds);
  EaseAxis(state->axes.y, AnyHeld(Key::Down, Key::S), AnyHeld(Key::Up, Key::W), seconds);
}

}  // namespace cs
