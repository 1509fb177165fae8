/*
 * Defines the static fields of Config, each through one macro that also registers a reset to the
 * same value. The few functions at the end change or read those fields and keep no state of their
 * own.
 */
#include "game/core/config.h"

#include "engine/scene/run_state.h"

namespace cs {

// Defines a field that every run of the game finds at its starting value.
#define CONFIG_FIELD(name, ...)                     \
  decltype(Config::name) Config::name{__VA_ARGS__}; \
  static const RunReset kReset##name([] { Config::name = decltype(Config::name){__VA_ARGS__}; })

// The macro writes the initialiser twice, once in the definition and once in the reset, so it must
// be an expression that can be evaluated again. A field defined without the macro would carry its
// value into the next run.
CONFIG_FIELD(Step, Config::stepRotation);
CONFIG_FIELD(LastStep, Config::stepRotation);
CONFIG_FIELD(MissionStep, Config::mstepNone);
CONFIG_FIELD(isInitailzed, false);
CONFIG_FIELD(MODE_DRIFT, false);
CONFIG_FIELD(showIntro, true);
CONFIG_FIELD(comeFromOpengl, false);
CONFIG_FIELD(PauseBecauseInterstitial, false);
CONFIG_FIELD(DEBUG, false);
CONFIG_FIELD(BundleID, "");
CONFIG_FIELD(GameName, "");

CONFIG_FIELD(CAR, 0);
CONFIG_FIELD(TIRE, 0);
CONFIG_FIELD(RENDERER, 0);
CONFIG_FIELD(COLORSMOKE, kClear);
CONFIG_FIELD(PadMode, Config::padTilt);
CONFIG_FIELD(Pad, 1);
CONFIG_FIELD(leftHand, false);
CONFIG_FIELD(muteAll, false);
CONFIG_FIELD(muteMusic, false);
CONFIG_FIELD(Quality, Config::qualityNormal);
CONFIG_FIELD(checkLowFps, true);
CONFIG_FIELD(DistanceKM, 0);
CONFIG_FIELD(MaxSpeed, 0);
CONFIG_FIELD(AudioTime, 0);

// The reset clears these references too, so a new run does not reach the previous run's objects
// through them.
CONFIG_FIELD(MyPlayer, nullptr);
CONFIG_FIELD(AllControl, nullptr);
CONFIG_FIELD(myMissionManager, nullptr);
CONFIG_FIELD(myMissionManagerTrack, nullptr);
CONFIG_FIELD(mDemolitionCar, nullptr);
CONFIG_FIELD(myToast, nullptr);

// An empty argument becomes empty braces, so the list starts with no rows.
CONFIG_FIELD(AllMissions, );
CONFIG_FIELD(currentMISSION, nullptr);
CONFIG_FIELD(currentScore, 0);
CONFIG_FIELD(currentScore2, 0);
CONFIG_FIELD(currentScore3, 0);
CONFIG_FIELD(winNbStar, 0);
CONFIG_FIELD(winScore, "");
CONFIG_FIELD(failedExplication, "");
CONFIG_FIELD(ShowCarDamage, false);
CONFIG_FIELD(CarDamage, 1);
CONFIG_FIELD(ForcePositionCopter, );
CONFIG_FIELD(ForceRotationCopter, );

CONFIG_FIELD(refreshObjectQuality, false);
CONFIG_FIELD(refreshObjectQualityTime, 0);
CONFIG_FIELD(ObjectDistance, 0);

CONFIG_FIELD(Tablette, false);
CONFIG_FIELD(MiniTablette, false);
CONFIG_FIELD(Mini, false);
CONFIG_FIELD(screenDPI, 1);
CONFIG_FIELD(FictifWidth, 800);
CONFIG_FIELD(FictifHeight, 480);
CONFIG_FIELD(WidthRatio, 1);
CONFIG_FIELD(HeightRatio, 1);
CONFIG_FIELD(HeightRealRatio, 480);
CONFIG_FIELD(guiskin, nullptr);
CONFIG_FIELD(showGUI, false);

CONFIG_FIELD(PubProvider, 0);
CONFIG_FIELD(PubHz, 2);
CONFIG_FIELD(nbMissionMenu, 0);
CONFIG_FIELD(nbMissionJouer, 0);
CONFIG_FIELD(nbMissionRefuel, 0);

// The copy is complete before the old pointer is let go, so the current row itself may be passed.
// Later changes to AllMissions do not reach the running mission.
void Config::SelectMission(const OneMission& row) { currentMISSION = std::make_shared<OneMission>(row); }

int Config::CurrentMissionType() { return currentMISSION ? currentMISSION->Type : typeFreeFlight; }

// Only the time is moved on; refreshObjectQuality keeps its value, so nothing is judged again
// within this call.
void Config::ForceQualityRefresh() { refreshObjectQualityTime = 999; }

}  // namespace cs
