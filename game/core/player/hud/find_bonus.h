#pragma once

#include "engine/scene/component.h"

namespace cs {

class UiText;

/// The pop-up for a hidden star, which removes itself.
class FindBonus : public Component {
 public:
  static constexpr float kLifetime = 8;

  Ref<UiText> txtText, txtText2;
  bool Gifts = false;

  void OnFirstFrame() override { Object().Destroy(kLifetime); }
};

}  // namespace cs
