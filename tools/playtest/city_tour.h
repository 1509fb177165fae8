#pragma once

#include <vector>

#include "tools/playtest/driver.h"

namespace cs {

/// Drives the player's car round the city's streets with the arrow keys, as a player out for a look would, and turns
/// down whatever the game offers on the way.
class CityTour {
 public:
  static constexpr const char* kFirstStop = "City 0 0";

  explicit CityTour(Driver& driver);

  /// Sets the keys for the next frame.
  void Steer();

  float topSpeed = 60, bendSpeed = 28;  // km/h

 private:
  void Hold(Key key, bool down);
  /// Taps away an offer or a result on the screen; whether there was one.
  bool TurnDownOffer();

  Driver& m_driver;
  std::vector<Vec3> m_route;
  std::size_t m_next = 0;
  int m_frame = 0;
  float m_stuck = 0, m_backing = 0, m_sinceGlance = 0;  // seconds
  std::vector<Key> m_held;
};

}  // namespace cs
