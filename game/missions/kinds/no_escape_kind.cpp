/*
 * Tallies the fleeing cars: Config::currentScore holds the stopped ones and Config::currentScore2
 * all that are done, stopped or escaped. Reaching opt2 ends the mission.
 */
#include "game/missions/kinds/no_escape_kind.h"

#include "engine/math/format.h"

namespace cs {

bool NoEscapeKind::Counts() {
  return Config::Step == Config::stepInGame || Config::Step == Config::stepInGameButNotReady;
}

void NoEscapeKind::isOUT(bool playMusic) {
  if (!Counts() || isFinnished) return;
  // Called before the count goes up, so an override still sees the old score.
  OnOpponentStopped();
  Config::currentScore += 1;
  if (playMusic) PlayOwnSound();
  CountDone();
}

void NoEscapeKind::finishOK() {
  if (!Counts() || isFinnished) return;
  CountDone();
}

void NoEscapeKind::CountDone() {
  Config::currentScore2 += 1;
  if (Config::currentScore2 >= Row().opt2) missionFin();
}

void NoEscapeKind::missionFin() {
  // Set first, so later reports change nothing. With opt2 = 5, three stopped and two escaped, the
  // kind gets 3; with five escaped it loses.
  isFinnished = true;
  if (Config::currentScore == 0) {
    Fail("All opponents are escaped...");
    return;
  }
  const int stopped = int(Config::currentScore);
  const int stars = StarsFor(float(stopped), Passes::kAtLeast, Row().star2, Row().star3);
  Config::winNbStar = stars;
  Config::winScore = ToText(stopped);
  OnAllDone(stars, stopped);
}

}  // namespace cs
