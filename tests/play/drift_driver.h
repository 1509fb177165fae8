#pragma once

#include "content/world/layout.h"
#include "tests/play/held_keys.h"
#include "tests/play/player.h"

namespace cs {

/// Drifts the player's car round a track with the arrow keys and the handbrake, as a good player does: one long drift
/// linked from bend to bend, the nose held inside each bend and swung from side to side on the straights, so that
/// the multiplier keeps climbing. It eases off where the car's course runs out of road, not at a set speed.
class DriftDriver {
 public:
  /// Along the track that the car is on, in the drivable world or the mountains.
  explicit DriftDriver(Player& player);

  /// Drives on while `keepGoing` holds, for at most that much time.
  void Drive(float seconds, const std::function<bool()>& keepGoing);
  void LetGo();

  bool HasTrack() const { return m_track != nullptr; }
  const world::CentreLine& Line() const { return m_track->line; }

  float gripBelow = 30;  // km/h; slower, the car is steered, not drifted
  /// km/h of the speed that the road ahead allows: `slowest` with 20 m of road along the car's course, and
  /// `speedPerMetre` more or less for each metre more or less, down to `lowest` where the course meets the kerb.
  float lowest = 35, slowest = 55, fastest = 80;
  float speedPerMetre = 1;
  float slip = 35;  // degrees of the nose inside a full turn
  /// Given the time for the laps, the slip grows towards `slipWhenAhead` while the car is ahead of the pace needed, and
  /// shrinks towards `slipWhenBehind` while it is behind, so that it runs straighter and faster.
  float lapsSeconds = 0, slipWhenAhead = 42, slipWhenBehind = 15;
  int laps = 1;
  float leastSlip = 20;                               // degrees of the nose inside, however straight the course
  float slipTurn = 3;                                 // degrees a second of turn that take the whole slip
  float slipGain = 12;                                // degrees a second of turn for each degree of slip wanted
  float catchMargin = 5;                              // degrees of slip beyond the one wanted before countersteer
  float slipPrediction = 0.2f, yawPrediction = 0.1f;  // seconds ahead that the slip and the turn are judged
  float yawDeadBand = 3;                              // degrees a second
  float keyHold = 0.1f;  // seconds that a steering key, once pressed in a drift, stays down at the least
  float weaveSeconds = 2.6f, weaveReach = 3;  // on a straight, at most from one side to the other; metres
  float lookAheadMetres = 6, lookAheadSeconds = 0.6f;
  float wallMargin = 2;  // metres inside the kerbs

 private:
  void Decide();
  /// Keeps a steering key down for `keyHold` once pressed: a quicker tap only rocks the car on its tyres.
  void HoldKey(bool& right, bool& left);
  float RoadAhead(Vec3 from, Vec3 direction) const;
  float SlipForPace(float along);

  Player& m_player;
  const world::Track* m_track = nullptr;
  float m_lastHeading = 0, m_lastCourse = 0;                     // degrees
  float m_yawRate = 0, m_courseRate = 0, m_yawAcceleration = 0;  // degrees a second, and a second again
  float m_weaveClock = 0;
  float m_pressedFor = 0;  // seconds
  int m_pressedSide = 0;   // of the steering key pressed in the drift: -1 left, 1 right, 0 none
  float m_clock = 0, m_covered = 0, m_lastAlong = -1;  // seconds and metres since the first decision
  int m_side = 1;
  bool m_hasMoved = false;
  HeldKeys m_keys{m_player};
};

}  // namespace cs
