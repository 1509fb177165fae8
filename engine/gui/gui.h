#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace cs {

struct GuiStyle {
  Font font = Font::Bold;
  int fontSize = 16;  // pixels
  Color textColor = kWhite;
  Color shadow = kClear;
  Align align = Align::TopLeft;
  bool wrap = false;
  int marginLeft = 0, marginRight = 0;  // of the text within its rectangle
  Sprite background{};
  Sprite pressedBackground{};

  /// The pixels that the text takes, margins included.
  Vec2 Measure(std::string_view text) const;
};

struct GuiSkin {
  GuiStyle label, button, box;
  std::map<std::string, GuiStyle, std::less<>> styles;

  /// An unknown name is a logged error and gives `label`.
  GuiStyle& Style(std::string_view name);
};

/// The immediate-mode GUI, for Component::OnGui, which runs once a frame. Pixels from the top left; texts may hold
/// the markup of UiText. Each component starts with the plain skin, white, depth 0 and no rotation.
namespace Gui {

void SetSkin(std::shared_ptr<GuiSkin> skin);
GuiSkin& Skin();
/// Lower lies on top.
void SetDepth(int depth);
void SetColor(Color tint);
/// Turns what follows clockwise about the pivot.
void Rotate(float degrees, Vec2 pivot);
void ResetRotation();

void Label(const Rect& rect, std::string_view text);
void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
void Box(const Rect& rect, std::string_view text);
/// True in the frame in which it is clicked.
bool Button(const Rect& rect, std::string_view text);
bool Button(const Rect& rect, std::string_view text, const GuiStyle& style);
/// Draws nothing without a texture. `uv` counts from the picture's bottom left.
void DrawTexture(const Rect& rect, const TexturePtr& texture, const Rect& uv = {0, 0, 1, 1});

}  // namespace Gui
}  // namespace cs
