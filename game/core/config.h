#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/ref.h"
#include "game/missions/one_mission.h"

namespace cs {

class DemolitionCar;
class ManageMission;
class ManageMissionTrack;
class MyPlayerManager;
class SceneObject;
class Toast;
struct GuiSkin;

/// The process-wide state of the open-world game. Components test it; nothing is told of a change.
/// The starting values are in config.cpp.
struct Config {
  Config() = delete;

  enum GameStep : int {
    stepRotation = 0,
    stepInGame = 1,
    stepFin = 2,
    stepPause = 3,
    stepSlowMotion = 4,
    stepInGameButNotReady = 5,  // placed, with live controls; the first input starts play
    stepFinFailed = 6,
    stepIntroCam = 7,
    stepLoadingMission = 8,
    stepWinMission = 9,
    stepRefuel = 10,
    stepShowMissions = 11,
    stepPauseLowFps = 33,
  };
  enum MissionStage : int { mstepNone, mstepLoading, mstepInGame, mstepEnd };
  enum TouchStatus : int { touchNone, touchDown, touchMove, touchUpIn, touchUpOut, touchUp };
  enum MissionType : int {
    typeFreeFlight = 0,
    typeParking = 2,
    typeCheckpoint = 5,
    typeFollowMe = 8,
    typeBirds = 19,
    typeParcours = 22,
    typeRace = 24,
    typeNoEscape = 25,
    typeDemolition = 26,
    typePedestrian = 27,
    typeSurvive = 28,
    typeDodge = 29,
    typeDemolitionCount = 30,
    typeRescue = 31,
    typeRadar = 32,
    typeTutorial = 33,
    typeRescueHeli = 34,
    typeCanadair = 35,
    typeTruck = 36,
    typeWreck = 37,
    typeTempest = 38,
    typeDockerBoat = 39,
    typeNoEscapeRocket = 40,
    typeNoEscapeMagnet = 41,
    typeMeeting = 42,
    typeShakeOff = 43,
    typeArrest = 44,
    typeFollowMeCopter = 45,
    typeDriveBoss = 46,
    typeTrackDrift = 47,
  };
  enum SecondButton : int { typeSBNone, typeSBCanadair };
  enum ControlMode : int { padTilt, padButtons, padWheel };
  enum QualityLevel : int { qualityLow = -1, qualityNormal, qualityHigh };

  static constexpr float TwoPi = 6.2831855f;
  static constexpr float SpeedAdjust = 4;  // from the car's speed to the km/h that is shown
  static constexpr int constLowFps = 25;

  // The game's state.
  static int Step, LastStep, MissionStep;
  static bool isInitailzed;
  static bool MODE_DRIFT;
  static bool showIntro, comeFromOpengl, PauseBecauseInterstitial;
  static bool DEBUG;
  static std::string BundleID, GameName;

  // The player's choices and records.
  static int CAR, TIRE, RENDERER;  // of the showroom
  static Color COLORSMOKE;
  static int PadMode;
  static int Pad;  // the older helicopter's control mode
  static bool leftHand, muteAll, muteMusic;
  static int Quality;
  static bool checkLowFps;
  static float DistanceKM, MaxSpeed;
  static float AudioTime;  // where the menu music was left

  // The scene's singletons.
  static Ref<MyPlayerManager> MyPlayer;
  static Ref<SceneObject> AllControl;
  static Ref<ManageMission> myMissionManager;
  static Ref<ManageMissionTrack> myMissionManagerTrack;
  static Ref<DemolitionCar> mDemolitionCar;
  static Ref<Toast> myToast;

  // Missions.
  static std::vector<OneMission> AllMissions;
  static std::shared_ptr<const OneMission> currentMISSION;  // null until one is picked
  static float currentScore, currentScore2, currentScore3;
  static int winNbStar;
  static std::string winScore, failedExplication;
  static bool ShowCarDamage;
  static float CarDamage;           // 1 is intact
  static Vec3 ForcePositionCopter;  // where closing a won mission puts the player; zero to stay
  static Quat ForceRotationCopter;  // identity to keep the heading
  /// Makes a copy of the row the running mission.
  static void SelectMission(const OneMission& row);
  /// typeFreeFlight until a mission is picked.
  static int CurrentMissionType();

  // Level of detail.
  static bool refreshObjectQuality;  // set for one frame when distances are to be judged again
  static float refreshObjectQualityTime;
  static float ObjectDistance;
  static void ForceQualityRefresh();

  // The screen, and the virtual one that the immediate-mode GUI is designed on.
  static bool Tablette, MiniTablette, Mini;
  static float screenDPI;
  static float FictifWidth, FictifHeight;
  static float WidthRatio, HeightRatio, HeightRealRatio;
  static std::shared_ptr<GuiSkin> guiskin;
  static bool showGUI;

  // Advert pacing.
  static int PubProvider, PubHz;
  static int nbMissionMenu, nbMissionJouer, nbMissionRefuel;
};

}  // namespace cs
