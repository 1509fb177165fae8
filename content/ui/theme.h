#pragma once

#include "engine/render/texture.h"
#include "engine/ui/font.h"

/// The look of every screen. Lengths are canvas units, of which a screen has at least 1280 by 720.
namespace cs::ui {

inline constexpr Color kAccent = Rgb(0xff8a1f);
inline constexpr Color kOnAccent = Rgb(0x21120a);
inline constexpr Color kInk = Rgb(0x0b0d16);
inline constexpr Color kPanel = Rgb(0x171a28, 0.96f);
inline constexpr Color kGlass = Rgb(0x0f111c, 0.66f);  // a panel over the road
inline constexpr Color kRaised = Rgb(0x2f3449);        // a control or a cell on a panel
inline constexpr Color kSunken = Rgb(0x07080f, 0.6f);  // a track or a field
inline constexpr Color kText = Rgb(0xf7f4ee);
inline constexpr Color kMuted = Rgb(0xa3a9c0);
inline constexpr Color kGold = Rgb(0xffcb3d);
inline constexpr Color kGood = Rgb(0x5ad67d);
inline constexpr Color kBad = Rgb(0xff5a52);
inline constexpr Color kCool = Rgb(0x4cc2ff);

inline constexpr float kMargin = 24;  // from the screen's edge
inline constexpr float kGap = 14;     // between neighbours
inline constexpr float kRadius = 14;
inline constexpr float kButtonHeight = 68;
inline constexpr float kRowHeight = 44;

/// Canvas orders. From kOrderDialog up a canvas lies over the immediate-mode GUI.
inline constexpr int kOrderHud = 0, kOrderControls = 10, kOrderMenu = 20, kOrderDialog = 100, kOrderOverlay = 200;

struct TextStyle {
  Font font = Font::Regular;
  float size = 24;
  Color color = kText;
  Align align = Align::Center;
  Color shadow = kClear;

  constexpr TextStyle Sized(float to) const { return {font, to, color, align, shadow}; }
  constexpr TextStyle Colored(Color to) const { return {font, size, to, align, shadow}; }
  constexpr TextStyle Aligned(Align to) const { return {font, size, color, to, shadow}; }
  constexpr TextStyle Left() const { return Aligned(Align::Left); }
  constexpr TextStyle Right() const { return Aligned(Align::Right); }
  /// For a text with no panel behind it.
  constexpr TextStyle Shadowed() const { return {font, size, color, align, kInk.WithAlpha(0.75f)}; }
};
inline constexpr TextStyle kTitle{Font::BoldItalic, 46};
inline constexpr TextStyle kHeading{Font::BoldItalic, 30};
inline constexpr TextStyle kBody{Font::Regular, 26};
inline constexpr TextStyle kStrong{Font::Bold, 26};
inline constexpr TextStyle kCaption{Font::Bold, 20, kMuted};
inline constexpr TextStyle kNumber{Font::BoldItalic, 34};

// Shapes, white unless they are pictures, for an image's colour to tint.

/// The corner radius of the sliced shapes, in texels.
inline constexpr float kCornerTexels = 32;
Sprite RoundedSprite();
Sprite OutlineSprite();
/// A soft-edged rounded shape, for a drop shadow.
Sprite ShadowSprite();
Sprite DiscSprite();
Sprite RingSprite();
/// Fades from the middle outwards.
Sprite GlowSprite();
/// Opaque at one edge (Left, Right, Top or Bottom) and clear at the other.
Sprite FadeSprite(Align opaqueEdge);
Sprite StarSprite();
Sprite CoinSprite();
/// The coin's pixels, for painting into other pictures: safe from any thread, unlike a texture's.
const Image& CoinPicture();
/// A picture of one of the icon font's icons, such as "lock".
Sprite IconSprite(std::string_view name, Color color = kWhite);

}  // namespace cs::ui
