#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace cs {

class Clignote;

/// The zone that wins an older mission. With a Clignote beside it, it is open only while that blinks.
class EndMission : public Component {
 public:
  float WaitTime = 0.8f;  // seconds from entering to winning
  Event<> onArrival;      // just before the win: the kind's MissionOK listens, to count its stars

  bool isFin = false;

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;

  void FIN();

 private:
  Ref<Clignote> myWarn;
};

}  // namespace cs
