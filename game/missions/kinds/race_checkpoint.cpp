/*
 * Runs a lap race along a chain of rings. validCheckPoint moves currentCheck to the next ring,
 * back to the first for a new lap, or ends the race after the last one. OnFrame meanwhile works
 * out the player's place from the current ring and the laps done, and loses the race once the AI
 * cars have all finished.
 */
#include "game/missions/kinds/race_checkpoint.h"

#include "engine/audio/audio.h"
#include "game/core/helpers/utils.h"
#include "game/core/player/my_player_manager.h"
#include "game/missions/actors/ai_car_controller.h"
#include "game/missions/kinds/check_warn.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kDecorSeconds = 5;
constexpr float kPositionBeforeStart = 4;

}  // namespace

void RaceCheckpoint::OnCreate() {
  OlderMission::OnCreate();
  StepIntro = false;
  Config::winScore = "0";
  Config::currentScore = 0;  // laps completed
  Config::currentScore2 = kPositionBeforeStart;
  currentCheck = firstCheck;
  myAudioOk = Get<AudioSource>();
}

void RaceCheckpoint::OnFirstFrame() {
  currentCheck->startClignote();
  Objective("Don't miss the checkpoints", Write::kInkWhite, true);
  PointAt(currentCheck->Object());
}

void RaceCheckpoint::OnFrame() {
  if (!InGame()) return;
  // The exchange lets this run on the first frame in play only. The decor is tested again when the
  // delay is over, as it may be gone by then.
  if (!std::exchange(destroyOnce, true) && HideDecor) {
    After(kDecorSeconds, [decor = HideDecor] {
      if (decor) decor->Destroy();
    });
  }
  Config::currentScore2 = float(Position());
  // AIcars must not be empty: all_of is true for an empty list, and the race would be lost on the
  // first frame in play.
  const bool allDone = std::ranges::all_of(AIcars, [](const Ref<AICarController>& car) { return car->IsFinnished; });
  if (allDone) missionFailed();
}

// Cars ahead on this lap: those past the current ring, and those between the previous ring and it that are nearer.
int RaceCheckpoint::Position() const {
  const int lap = int(Config::currentScore);
  const Vec3 player = Config::MyPlayer->Object().Position();
  const Vec3 ring = currentCheck->Object().Position();
  const float distance = Utils::DistanceFast(player, ring);
  int ahead = 0;
  for (const Ref<AICarController>& car : AIcars) {
    // A ring with no previous one has nothing to pass first, so distance alone decides there.
    const bool passedPrevious = !currentCheck->previousCheck || currentCheck->previousCheck->HasPassed(*car, lap);
    if (!currentCheck->HasPassed(*car, lap) && passedPrevious &&
        Utils::DistanceFast(car->Object().Position(), ring) < distance)
      ++ahead;
  }
  // With two cars past the ring and one nearer to it than the player, this gives 1 + 2 + 1 = 4th.
  return ahead + currentCheck->PassedOn(lap) + 1;
}

void RaceCheckpoint::missionFailed() { Fail("You lost the race"); }

void RaceCheckpoint::MoveTo(const Ref<CheckWarn>& ring) {
  if (myAudioOk) myAudioOk->Play();
  currentCheck = ring;
  ring->startClignote();
  PointAt(ring->Object());
}

void RaceCheckpoint::validCheckPoint() {
  if (!InGame()) return;
  // The old ring must stop before MoveTo replaces currentCheck.
  currentCheck->stopClignote(false);
  if (currentCheck->nextCheck) {
    MoveTo(currentCheck->nextCheck);
  } else if (Config::currentScore < Row().opt1 - 1) {
    // A lap counts only when the chain wraps. With opt1 = 3 the score goes 0, 1, 2, and the third
    // time round falls through to the finish.
    MoveTo(firstCheck);
    Config::currentScore += 1;
  } else {
    // Starts from last place and moves up one for each AI car still racing: with opt2 = 4 and two
    // of three AI cars unfinished, the player is 2nd.
    int position = int(Row().opt2);
    for (const Ref<AICarController>& car : AIcars) position -= car->IsFinnished ? 0 : 1;
    // Here the star columns are the worst places allowed, so lower is better: with star3 = 1 and
    // star2 = 2, second place earns two stars.
    const int stars = Row().star3 >= float(position) ? 3 : Row().star2 >= float(position) ? 2 : 1;
    Succeed(stars, ToText(position));
  }
}

}  // namespace cs
