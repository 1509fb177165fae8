/*
 * Draws pictures and texts in their rectangles by choosing size, scale and colours and passing
 * them to DrawSprite and DrawText.
 */
#include "engine/ui/graphics.h"

#include "engine/animation/tween.h"
#include "engine/ui/drawing.h"

namespace cs {
namespace {

constexpr float kWrapShrinkStep = 0.93f;
constexpr float kSmallestWrapScale = 0.4f;
constexpr float kLeadingShare = 0.2f;  // of the size; blank, so it may overhang the rectangle

}  // namespace

void UiImage::TweenFill(float to, float seconds) {
  StopTweens(*this);
  TweenValue(*this, m_fillAmount, to, seconds, [this](float amount) { SetFillAmount(amount); });
}

void UiImage::SetNativeSize() {
  const Ref<UiRect> rect = Get<UiRect>();
  if (!rect || !sprite) return;
  rect->anchorMax = rect->anchorMin;
  rect->size = sprite.Size();
}

void UiImage::Draw(DrawList& list, const UiFrame& frame, Color tint) const {
  UiFrame inner = frame;
  if (keepAspect && sprite) {
    // A 50 by 50 sprite fits a 200 by 100 frame 4 and 2 times; the smaller gives 100 by 100, with
    // 50 free at each side.
    const Vec2 fit = frame.size / sprite.Size();
    const Vec2 size = sprite.Size() * std::min(fit.x, fit.y);
    inner = frame.Inner({(frame.size.x - size.x) / 2, (frame.size.y - size.y) / 2, size.x, size.y});
  }
  DrawSprite(list, inner, sprite, {{color * tint, color * tint * bottomTint}, borderScale, fill, m_fillAmount});
}

void UiText::Draw(DrawList& list, const UiFrame& frame, Color tint) const {
  if (text.empty()) return;
  float scale = 1;
  // The layout itself is unscaled, so the wrap width grows as the scale falls: a frame 200 wide at
  // 0.5 wraps at 400.
  const auto layOut = [&] { return LayOutText(text, {font, size, richText, wrap ? frame.size.x / scale : kInfinity}); };
  TextLayout layout = layOut();
  const auto inkHeight = [&] { return layout.size.y - (font == Font::Icons ? 0 : size * kLeadingShare); };

  if (shrinkToFit && frame.size.x > 0 && frame.size.y > 0) {
    // Shrinking moves the line breaks, so each step lays the text out again, at most 13 times
    // before the scale passes 0.4.
    while (wrap && inkHeight() * scale > frame.size.y && scale > kSmallestWrapScale) {
      scale *= kWrapShrinkStep;
      layout = layOut();
    }
    // A last shrink, without new line breaks, takes in what is still too wide or too high. The
    // scale is at most 1, so text is not enlarged.
    if (layout.size.x > 0) scale = std::min({scale, frame.size.x / layout.size.x, frame.size.y / inkHeight()});
  }
  DrawText(list, frame, layout, {color, {tint, tint * bottomTint}, shadow, align, scale});
}

}  // namespace cs
