/*
 * Two helicopter versions of the stop-the-gangsters mission, one with rockets and one with a
 * magnet. Each registers itself with the player's helicopter on creation and turns the second
 * button into its own tool's action. The base class counts the cars and calls back here: the
 * rocket kind wins at once, while the magnet kind sends the player to the landing pad first.
 */
#include "game/missions/kinds/no_escape_heli.h"

#include "engine/audio/audio.h"
#include "engine/math/format.h"
#include "engine/scene/find.h"
#include "game/core/player/helicopter/player_move_copter2.h"
#include "game/core/player/helicopter/weapon_system.h"
#include "game/missions/actors/aimant.h"
#include "game/missions/markers/clignote.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kOkDelay = 1;  // seconds

Ref<PlayerMoveCopter2> Copter2() { return FindOn<PlayerMoveCopter2>("Player"); }

void PlayLater(Component& kind, const Ref<AudioSource>& sound) {
  // Queued on the kind itself, with the sound captured by value; a kind without a sound queues
  // nothing.
  if (sound) kind.After(kOkDelay, [sound] { sound->Play(); });
}

}  // namespace

void NoEscapeRocket::OnCreate() {
  NoEscapeKind::OnCreate();
  StepIntro = false;
  ResetScores(true);
  if (const Ref<PlayerMoveCopter2> copter = Copter2()) copter->myEscapeRocket = this;
}

void NoEscapeRocket::OnFirstFrame() {
  ResetScores(true);
  Objective("Push the opponents off the bridge !", Write::kInkWhite, false);
  Story("Gangster are going to escape. Use rockets to push them off the bridge !", 10, 0.5f);
}

void NoEscapeRocket::SecondBT() {
  // Without a weapon system set, the button does nothing.
  if (myRockets) myRockets->Launch();
}

void NoEscapeRocket::OnOpponentStopped() { PlayLater(*this, audioOk); }

void NoEscapeRocket::OnAllDone(int stars, int stopped) { Succeed(stars, ToText(stopped)); }

void NoEscapeMagnet::OnCreate() {
  NoEscapeKind::OnCreate();
  StepIntro = false;
  ResetScores(true);
  if (const Ref<PlayerMoveCopter2> copter = Copter2()) copter->myEscapeMagnet = this;
  myWarn = FindOn<Clignote>("EndMissionCopter");
  // The beacon stays hidden until OnAllDone, so it can't point to the landing too early.
  if (myBeacon) myBeacon->SetActive(false);
}

void NoEscapeMagnet::OnFirstFrame() {
  ResetScores(true);
  Objective("Grab the opponents to stop them !", Write::kInkWhite, false);
  Story("Gangster are going to escape. Grab them to stop their course!", 10, 0.5f);
}

void NoEscapeMagnet::SecondBT() {
  if (myRockets) myRockets->DettachObj();
}

void NoEscapeMagnet::OnOpponentStopped() { PlayLater(*this, audioOk); }

// No win is declared here, as the landing is still to come. The arguments can be ignored because
// missionFin has already put the stars and the score into Config.
void NoEscapeMagnet::OnAllDone(int /*stars*/, int /*stopped*/) {
  if (myBeacon) myBeacon->SetActive(true);
  Objective("Good Work ! Land on the pad", Write::kInkGreen, true);
  Story("Good Work ! Now land on the helipad", 7, 0.5f);
  if (myWarn) {
    PointAt(myWarn->Object());
    myWarn->setWarning(true);
  }
}

}  // namespace cs
