/*
 * Rebuilds the global mission list from a fixed table. Each row joins a track, which carries the
 * spot number and display name, to the figures for one mission, and setAllMissions turns the rows
 * into Config entries in table order.
 */
#include "game/missions/init_missions.h"

#include "game/core/config.h"

namespace cs {
namespace {

struct Track {
  int spot;
  const char* name;
};
// Spot numbers are independent of the order of play: kSuburb is spot 6 but comes second in the
// table.
constexpr Track kDocks{1, "Docker Track"};
constexpr Track kSpeedway{2, "Speed Track"};
constexpr Track kMountain{3, "Mountain Track"};
constexpr Track kCarPark{4, "Parking Track"};
constexpr Track kChurch{5, "Church Track"};
constexpr Track kSuburb{6, "Home Track"};
constexpr Track kForest{7, "Forest Track"};
constexpr Track kBridge{8, "Bridge Track"};

struct Row {
  Track track;
  float goal, seconds;
  int prize;
  bool damage;
};

// clang-format off
constexpr Row kRows[] = {
    {kDocks,     1500,  80,  500, false},
    {kSuburb,    3600, 110,  500, false},
    {kForest,    4600, 120,  500, false},
    {kMountain,  5800, 130,  500, false},
    {kCarPark,   2400, 105,  500, false},
    {kSpeedway,  7500, 160, 1000, false},
    {kBridge,    6000, 155, 1000, false},
    {kChurch,    4300, 110, 1000, false},
    {kDocks,     4100,  65, 1000, false},
    {kSuburb,    7200, 100, 1000, false},
    {kForest,    7400, 110, 1600, false},
    {kMountain, 11500, 120, 1600, false},
    {kCarPark,   5700,  95, 1600, false},
    {kSpeedway, 12400, 150, 1600, false},
    {kBridge,    9500, 145, 1600, false},
    {kChurch,    7500, 100, 2500, false},
    {kDocks,     6900,  65, 2500, true},
    {kSuburb,   10900, 100, 2500, true},
    {kForest,   10300, 110, 2500, true},
    {kMountain, 18100, 120, 2500, true},
    {kCarPark,   9300,  95, 3500, true},
    {kSpeedway, 18700, 150, 3500, true},
    {kBridge,   14300, 145, 3500, true},
    {kChurch,   11800, 100, 3500, true},
};
// clang-format on

}  // namespace

void InitMissions::setAllMissions() {
  // Clearing first keeps a repeated call from appending a second set with ids from 25 up.
  Config::AllMissions.clear();
  for (const Row& row : kRows) {
    // The id is the list's size before the push, plus one, so inserting or moving a row renumbers
    // the missions after it. The 17th row, for example, gives Id 17, star1 6900, opt2 65, opt3 1,
    // coin 2500 and spotId 1.
    Config::AllMissions.push_back({.Id = int(Config::AllMissions.size()) + 1,
                                   .Type = Config::typeTrackDrift,
                                   .star3 = 20,
                                   .star2 = 10,
                                   .star1 = row.goal,
                                   .opt1 = 1,
                                   .opt2 = row.seconds,
                                   .opt3 = row.damage ? 1.f : 0.f,
                                   .line1 = row.track.name,
                                   .coin = row.prize,
                                   .spotId = row.track.spot});
  }
}

}  // namespace cs
