#pragma once

#include "game/missions/kinds/frame/kind_gauge.h"
#include "game/missions/kinds/frame/older_mission.h"

namespace cs {

class AICarController;

/// Ram the traitor's car until it is wrecked, before the time runs out.
class ArrestMain : public OlderMission {
 public:
  Ref<AICarController> aiCar;
  Ref<SceneObject> DecorsIntro;  // shown only during the fly-by
  KindGauge gauge;
  std::string Msg1 = "There is a traitor in the gang. He has stolen a lot of money. Catch him and arrest his car !";
  std::string MsgFailed = "The traitor escaped...";

  bool isFinnished = false;
  float CarDamage = 0;  // the traitor's car's, 0..1

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnGui() override;

  void IntroMessage();
  /// The traitor's car touches the player: its damage grows.
  void SetCarDamage();
  void missionFailed(std::string msg);
  void MissionOK();

 protected:
  void OnIntroEnd() override;
};

}  // namespace cs
