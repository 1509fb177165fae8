#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "engine/ui/text_layout.h"

namespace cs {

// Pictures and texts as triangles, for the retained UI and the immediate-mode GUI alike.

struct Shade {
  Color top = kWhite, bottom = kWhite;

  Color At(float height) const { return Lerp(bottom, top, height); }
};

struct SpriteLook {
  Shade shade{};
  float borderScale = 1;
  UiImage::Fill fill = UiImage::Fill::None;
  float fillAmount = 1;
};
void DrawSprite(DrawList& list, const UiFrame& frame, const Sprite& sprite, const SpriteLook& look);

struct TextLook {
  Color color = kWhite;  // where the markup gives none
  Shade shade{};
  Color shadow = kClear;
  Align align = Align::Center;
  float scale = 1;
};
void DrawText(DrawList& list, const UiFrame& frame, const TextLayout& text, const TextLook& look);

}  // namespace cs
