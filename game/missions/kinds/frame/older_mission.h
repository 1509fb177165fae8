#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/config.h"

namespace cs {

class AudioSource;
class CameraMove;
class CarPhysics;
class Clignote;
class ManageMission;
class PlayerVehicle;
class Write;

/// What every older mission script shares: its partners, its start, the fly-by, the star rule, success and failure.
/// A kind derives from it and holds only what sets it apart; its companions (pick-ups, slow zones) call it through
/// the hooks below.
class OlderMission : public Component {
 public:
  /// How a score passes a threshold of the star rule.
  enum class Passes { kAtLeast, kAtMost, kAbove };

  /// The intro fly-by of a kind that has one.
  struct FlyBy {
    Vec3 lookAt{};
    float side = 1;           // the drift along the start point's right axis: 1 or -1
    float minimum = 5;        // seconds before a tap can end it
    float timeOut = 0;        // seconds after which it ends by itself; 0 for never (car kinds)
    bool backKeyEnds = true;  // car kinds
  };

  Ref<SceneObject> CameraFirstPos, CameraFirstLook;  // the fly-by's start and look-at markers
  Ref<SceneObject> ForcePosHeli;                     // optional: where the player is put after a win

  // Partners, found on creation.
  Ref<Write> myWrite;
  Ref<ManageMission> manageMission;
  Ref<CameraMove> myCameraMove;
  Ref<Clignote> myWarn;  // of "EndMission", when the piece has one

  bool StepIntro = true;  // cleared at once by kinds without a fly-by
  float count = 0;        // seconds since the fly-by began
  float mytime = 0;       // the kind's clock in seconds

  void OnCreate() override;

  // Called by the companions.
  /// A star pick-up was taken: the kind's own sound, and one more in `Config.currentScore`.
  virtual void getStar();
  /// The player's vehicle came into, or left, a slow zone.
  virtual void EnterSlowMode(int /*id*/) {}
  virtual void ExitSlowMode() {}
  /// The helicopter's second action button.
  virtual void SecondBT() {}

  /// 3 when the score passes `star3`, else 2 when it passes `star2`, else 1.
  static int StarsFor(float score, Passes passes, float star2, float star3);
  static bool InGame() { return Config::Step == Config::stepInGame; }
  static const OneMission& Row() { return *Config::currentMISSION; }

 protected:
  /// Start, step 1: `winScore` "0" and the running counts zeroed (the second one too when asked).
  static void ResetScores(bool second);
  /// Start, step 1 for kinds with a time limit: `mytime` = the row's `opt1`, shown in `winScore`.
  void StartTimeLimit();
  /// Start, step 2: the objective line, in an ink of Write, with or without the direction arrow.
  void Objective(std::string text, int ink, bool radar);
  /// Points the direction arrow at an object.
  void PointAt(const Ref<SceneObject>& target);
  /// Start, step 3: the story text; 0 seconds keeps it until it is replaced or ended.
  void Story(std::string text, float seconds, float letterDelay);

  /// Starts the fly-by, which puts the game in the intro camera's state and hides the controls.
  void StartCameraIntro(const FlyBy& flyBy);
  /// Call each frame while `StepIntro`: counts and ends the fly-by. True while it still runs.
  bool RunIntro();
  /// The kind's own objects come back when the fly-by ends.
  virtual void OnIntroEnd() {}

  /// Copies the forced-pose marker, when set, for the flow to put the player there after the win.
  void ForcePose() const;
  /// Sets the result, the forced pose, and wins.
  void Succeed(int stars, std::string score);
  /// The failure text goes to the HUD writer, whose reason the lost dialog shows, and the mission is lost.
  void Fail(std::string text);

  /// The running kind's car, when the player drives one.
  static Ref<CarPhysics> PlayerCar();
  /// Plays the audio source on the kind's object, if it has one.
  void PlayOwnSound() const;

 private:
  FlyBy m_flyBy{};
};

}  // namespace cs
