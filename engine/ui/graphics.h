#pragma once

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"

namespace cs {

struct DrawList;
struct UiFrame;

/// Something drawn in its object's rectangle.
class UiGraphic : public Component {
 public:
  Color color = kWhite;
  Color bottomTint = kWhite;   // shades the colour towards the lower edge
  float alpha = 1;             // on top of the colour's, for fades
  bool blocksPointer = false;  // a backdrop that nothing behind can be tapped through

  virtual void Draw(DrawList& list, const UiFrame& frame, Color tint) const = 0;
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
  /// Eases the fill amount there, in place of any tween of this image.
  void TweenFill(float to, float seconds);
  /// Sizes the rectangle to the sprite.
  void SetNativeSize();

  void Draw(DrawList& list, const UiFrame& frame, Color tint) const override;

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
  bool fitHeight = false;  // makes the rectangle as tall as the text
  Color shadow = kClear;

  void Draw(DrawList& list, const UiFrame& frame, Color tint) const override;
};

}  // namespace cs
