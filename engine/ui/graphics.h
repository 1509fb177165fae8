#pragma once

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"

namespace cs {

/// Something drawn in its object's rectangle.
class UiGraphic : public Component {
 public:
  Color color = kWhite;
  float alpha = 1;             // on top of the colour's, for fades
  bool blocksPointer = false;  // a backdrop that nothing behind can be tapped through
};

/// A sprite, sliced when it has a border; a plain rectangle without one.
class UiImage : public UiGraphic {
 public:
  enum class Fill { None, FromLeft, FromRight, FromBottom, Clockwise };

  Sprite sprite;
  Fill fill = Fill::None;
  float borderScale = 1;  // units a border texel
  bool keepAspect = false;

  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }
  /// Sizes the rectangle to the sprite.
  void SetNativeSize();

 private:
  float m_fillAmount = 1;
};

/// UTF-8 with <b>, <i>, <size=24> and <color=yellow> or <color=#rrggbbaa>.
class UiText : public UiGraphic {
 public:
  std::string text;
  Font font = Font::Regular;
  float size = 24;
  Align align = Align::Center;
  bool richText = true;
  bool wrap = false;
  bool shrinkToFit = true;
  Color shadow = kClear;
};

}  // namespace cs
