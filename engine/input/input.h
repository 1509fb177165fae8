#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace cs {

// clang-format off
enum class Key {
  None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
  Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127, Up = 273, Down, Right, Left,
  RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
};
// clang-format on
inline constexpr Key kBackKey = Key::Escape;

/// "Up", "Space", "Left Shift", "W", "1"..., in any case.
std::optional<Key> KeyFromName(std::string_view name);
std::string NameOf(Key key);

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Canceled };
  int id = 0;
  Phase phase = Phase::Began;
  Vec2 position{};
  Vec2 delta{};  // since the last frame
};

/// The state of the controls in this frame.
namespace Input {

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// UTF-8 typed since the last frame.
const std::string& TypedText();

/// "Horizontal" and "Vertical" (arrows and WASD, eased), "Brake" (Space), "Jump" (Shift or N), "Mouse X",
/// "Mouse Y" (a tenth of the pointer's pixels this frame) and "Mouse ScrollWheel" (a tenth a notch).
float Axis(std::string_view name);
/// The same without easing: -1, 0 or 1 for keys.
float AxisRaw(std::string_view name);
/// "Brake" or "Jump" went down this frame.
bool WasButtonPressed(std::string_view name);

const std::vector<Touch>& Touches();

// The pointer is the first touch, or the hovering mouse.
Vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
float WheelNotches();

/// In g.
Vec3 Acceleration();

}  // namespace Input

/// Where the window, or a script, reports what the player does. It shows in the next frame; a press and its release
/// never fall into the same one.
namespace InputFeed {

void SetKey(Key key, bool down);
void Type(std::string_view text);
void TouchDown(int id, Vec2 position);
void TouchMove(int id, Vec2 position);
void TouchUp(int id, Vec2 position);
/// `motion` is given apart because a locked cursor moves without changing place.
void Hover(Vec2 position, Vec2 motion);
void Scroll(float notches);
void Tilt(Vec3 acceleration);
/// Lets go of every key and finger, as on losing focus.
void ReleaseAll();
/// Hides this frame's press of the key from those who have not seen it yet.
void Swallow(Key key);
/// For the engine: makes what was fed the state of a new frame.
void BeginFrame(float seconds);

}  // namespace InputFeed
}  // namespace cs
