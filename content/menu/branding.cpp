/*
 * Builds the game's logo and the strip at the foot of loading screens. The logo combines a
 * lettered label with a stripe picture painted in code, and both scale with the requested width.
 * The strip rotates its own tips, while its caption and bar are handed back for the caller to
 * update.
 */
#include "content/menu/branding.h"

#include "content/modelling/painter.h"

namespace cs {
namespace {

constexpr std::array kTips{
    "Flick the handbrake, then steer into the slide and stay on the gas.",
    "Touch a wall and the drift is lost, with all its points.",
    "Filling stations and the gates along each track refill your tank.",
    "Ten bonuses are hidden about the island. The minimap opens into a full map.",
    "Beat a mission's goal by a wide margin for more stars and a bigger prize.",
};
constexpr float kTipSeconds = 4.5f;

/// A long slanted stripe that breaks up into a chequered tail.
Image PaintStripes() {
  constexpr float kSlant = 9, kHeight = 32;
  Painter painter(1024, int(kHeight), ui::kAccent.WithAlpha(0));
  const auto slash = [&](float left, float right, const Ink& ink) {
    painter.Polygon({{left, 1}, {left + kSlant, kHeight - 1}, {right + kSlant, kHeight - 1}, {right, 1}}, ink);
  };
  slash(2, 760, Ink::Linear({0, 0}, ui::kAccent.WithAlpha(0), {520, 0}, ui::kAccent));
  // Five dashes, 36 wide and 50 apart, start at 776, just past the solid stripe, whose slanted end
  // reaches 769. The last ends at 1012 plus the slant of 9, or 1021, and so fits the 1024 canvas.
  for (int dash = 0; dash < 5; ++dash) slash(776 + dash * 50.f, 812 + dash * 50.f, dash % 2 ? ui::kAccent : ui::kText);
  return painter.Take();
}

}  // namespace

SceneObject& AddLogo(SceneObject& parent, Align where, Vec2 inset, float width) {
  // Static, so the sprite is made on the first call and shared by later logos.
  static const Sprite stripes{Texture::Painted(1024, 32, PaintStripes)};
  const float height = width * 0.17f;
  SceneObject& logo = ui::Node(parent, "Logo", ui::At(where, inset, {width, height}));
  const ui::TextStyle lettering = ui::kTitle.Sized(width).Shadowed();  // shrinks to the width
  UiText& name = ui::Label(logo, "COUNTER<color=#ff9a2e>STEER</color>", ui::Fill(0, -height * 0.2f, 0, 0), lettering);
  name.bottomTint = Rgb(0xffd9c4);
  ui::Picture(logo, "Stripes", ui::Strip(Align::Bottom, width / 50), stripes);
  return logo;
}

LoadingStrip AddLoadingStrip(SceneObject& screen) {
  constexpr float kSide = 64;
  ui::Picture(screen, "Shade", ui::Strip(Align::Bottom, 300), ui::FadeSprite(Align::Bottom), ui::kInk.WithAlpha(0.92f));
  SceneObject& strip = ui::Node(screen, "Strip", ui::Strip(Align::Bottom, 84, 44, kSide));
  UiText& caption = ui::Label(strip, "LOADING", ui::At(Align::TopLeft, {}, {260, 56}), ui::kTitle.Left());
  UiText& tip = ui::Label(strip, "", ui::Fill(270, 8, 0, 28), ui::kBody.Sized(24).Right());
  // Whole tip periods modulo the number of tips: at 10 seconds, 10 / 4.5 truncates to 2, the third
  // tip. Unscaled time keeps the tips turning when game time is slowed or stopped.
  ui::EachFrame(strip, [&tip] { tip.text = kTips[int(Clock::UnscaledNow() / kTipSeconds) % kTips.size()]; });
  return {strip, caption, ui::Bar(strip, "Bar", ui::Strip(Align::Bottom, 14))};
}

}  // namespace cs
