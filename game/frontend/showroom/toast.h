#pragma once

#include "engine/ui/graphics.h"

namespace cs {

/// A one-line message that stays a few seconds; the scene's one is Config::myToast.
class Toast : public Component {
 public:
  static constexpr float kSeconds = 4;

  void OnCreate() override;
  void OnFrame() override;
  void showToast(std::string_view msg);

 private:
  float count = 0;  // seconds left
  Ref<UiText> toastText;
};

}  // namespace cs
