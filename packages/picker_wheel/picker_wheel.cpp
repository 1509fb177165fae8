/*
 * Draws the winner first, then tweens the wheel to a random spot within that piece; the tween's
 * end frees the wheel and reports the piece. DrawPiece relies on the indices that OnCreate writes.
 */
#include "packages/picker_wheel/picker_wheel.h"

#include "engine/animation/tween.h"
#include "engine/math/random.h"

namespace cs {
namespace {

constexpr float kLandingSpread = 0.35f;  // of a piece, either side of its middle

}  // namespace

void PickerWheel::OnCreate() {
  for (int index = 0; index < int(pieces.size()); ++index) pieces[index].index = index;
}

int PickerWheel::DrawPiece() const {
  float total = 0;
  for (const WheelPiece& piece : pieces) total += piece.chance;
  float draw = Random::Shared().Float(0, total);
  for (const WheelPiece& piece : pieces) {
    // Chances act as weights and need not add up to 100: with 50, 30 and 20, a draw of 60 leaves
    // 10, then -20, so piece 1 wins.
    draw -= piece.chance;
    if (draw < 0) return piece.index;
  }
  return 0;
}

void PickerWheel::Spin(std::function<void(const WheelPiece&)> onEnd) {
  if (pieces.empty() || std::exchange(m_spinning, true)) return;
  const int winner = DrawPiece();
  const float landing = (winner + Random::Shared().Float(-kLandingSpread, kLandingSpread)) * DegreesPerPiece();
  const auto finish = [this, winner, onEnd] {
    // Cleared before the callback, which may thus spin again.
    m_spinning = false;
    onEnd(pieces[winner]);
  };
  TweenValue(*this, Repeat(m_degrees, 360), landing - 360 * fullTurns, spinSeconds,
             [this](float degrees) { TurnTo(degrees); }, {.onDone = finish});
}

void PickerWheel::TurnTo(float degrees) {
  const auto pieceAt = [this](float angle) { return RoundToInt(angle / DegreesPerPiece()); };
  if (tick && pieceAt(degrees) != pieceAt(m_degrees)) tick->Play();
  m_degrees = degrees;
  circle->SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace cs
