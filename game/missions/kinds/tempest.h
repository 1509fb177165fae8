#pragma once

#include "engine/render/lighting.h"
#include "game/missions/kinds/frame/pick_ups.h"
#include "game/missions/kinds/heli_kind.h"

namespace cs {

class RescueHeli;

/// A storm over the scene: its sky and fog, and gusts that push the airborne helicopter about.
struct Storm {
  Sky skyTempest{.zenith = Rgb(0x39414f),
                 .horizon = Rgb(0x6d747c),
                 .sunGlow = Rgb(0x8a8d90),
                 .cloud = Rgb(0x595f69),
                 .cloudCover = 0.95f,
                 .daylight = 0.55f};
  float rollforce = 0.33f;

  int isForceForce = 0;    // the gust's side: -1, 0 or +1
  float isForceRoll = 0;   // its turning push
  int isForceForceUP = 0;  // its vertical sense

  /// Puts the storm's sky and fog on, keeping the scene's own.
  void Begin();
  /// Puts the scene's own sky and fog back.
  void End(HelicopterController* heli);
  void Gust();
  void Calm();
  /// One physics step of wind on the helicopter, while it flies.
  void Push(HelicopterController& heli, float upForce) const;

 private:
  Sky skyOrigin{};
  bool fogOrigin = false;
  bool m_begun = false;
};

/// In a storm, land by the oxygen cylinders on a mountain top, then on the pad.
class TempestMain : public HeliKind {
 public:
  Ref<AudioSource> audioOk;
  Ref<SceneObject> myBeacon, beaconPos2;
  Ref<SceneObject> Colis;  // the cylinders
  Ref<SceneObject> Star2;  // pick-ups shown after the fly-by
  Storm storm;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;

  void EnterSlowMode(int id) override;
  void ExitSlowMode() override;
  void missionPREOK();
  void ForceForce();
  void StopForce();
  void MissionOK();

 protected:
  void OnIntroEnd() override;
};

/// The storm of a rescue mission, without a mission of its own.
class TempestSimple : public Component {
 public:
  Ref<RescueHeli> myMission;
  Storm storm;

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;

  void ForceForce();
  void StopForce();

 private:
  Ref<HelicopterController> myHeli;
};

/// The zone round the oxygen cylinders on the mountain top.
class TempestSlowmode : public SlowZone {};

class TempestStar : public StarPickup {};

}  // namespace cs
