#pragma once

#include "content/world/layout/centre_line.h"
#include "tests/play/player.h"

namespace cs {

/// Drifts the player's car round a track with the arrow keys and the handbrake, as a good player does: one long drift
/// linked from bend to bend, the nose held inside each bend and swung from side to side on the straights, so that
/// the multiplier keeps climbing.
class DriftDriver {
 public:
  /// Along the node path of the track that the car is on.
  explicit DriftDriver(Player& player);

  /// Drives on while `keepGoing` holds, for at most that much time.
  void Drive(float seconds, const std::function<bool()>& keepGoing);
  void LetGo();

  bool HasTrack() const { return m_line.Length() > 0; }
  const world::CentreLine& Line() const { return m_line; }

  float topSpeed = 45;                              // km/h
  float minSlip = 4, maxSlip = 55;                  // degrees of the nose inside the car's path
  float courseGain = 2, maxRate = 70;               // degrees a second of turn for each degree off course, and at most
  float weaveSeconds = 2, weaveReach = 1;           // on a straight, at most from one side to the other; metres
  float handbrakeFlick = 0.15f, handbrakeRest = 2;  // seconds
  float lookAheadMetres = 5, lookAheadSeconds = 0.5f, overTurn = 40;
  float halfWidth = 8;  // metres from the middle that the car may use

 private:
  void Decide();
  void SetKey(Key key, bool down);

  Player& m_player;
  world::CentreLine m_line;
  float m_lastHeading = 0, m_lastCourse = 0, m_yawRate = 0, m_courseRate = 0;  // degrees, per second
  float m_weaveClock = 0, m_handbrake = 0;
  int m_side = 1;
  bool m_hasMoved = false;
  std::map<Key, bool> m_down;
};

}  // namespace cs
