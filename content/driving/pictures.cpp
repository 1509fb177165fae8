/*
 * Paints small pictures for the HUD, the map and the star ratings out of simple shapes. The shapes
 * go through one helper that runs a drawing routine on a fresh painter, with y pointing up and
 * later shapes covering earlier ones. RegisterHudPictures then puts three textures under the paths
 * by which they are loaded.
 */
#include "content/driving/pictures.h"

#include "content/modelling/painter.h"
#include "content/ui/theme.h"
#include "engine/scene/resources.h"

namespace cs {
namespace {

constexpr int kSide = 128;
const Vec2 kMiddle(kSide / 2.f);

// Captures by value, so the closure owns the size and the routine however late it runs.
TexturePtr Drawn(int width, int height, std::function<void(Painter&)> draw) {
  return Texture::Painted(width, height, [=] {
    Painter painter(width, height);
    draw(painter);
    return painter.Take();
  });
}

Sprite Star(Color top, Color bottom) {
  return {Drawn(kSide, kSide, [=](Painter& painter) {
    std::vector<Vec2> corners;
    // Eleven corners for ten points: the last repeats the first to close the outline, and is
    // dropped again before the fill.
    for (int corner = 0; corner <= 10; ++corner) {
      const float angle = kTwoPi * float(corner) / 10;
      // Tips reach 58 and notches 28. A star reaches less far down than up, so moving it down by 5
      // evens the margins: about 11 above and 12 below.
      corners.push_back(kMiddle + Vec2(0, -5) + Vec2(std::sin(angle), std::cos(angle)) * (corner % 2 ? 28.f : 58.f));
    }
    const Ink shine = Ink::Linear({0, kSide}, top, {0, 0}, bottom);
    painter.Polyline(corners, 10, shine);
    corners.pop_back();
    painter.Polygon(corners, shine);
  })};
}

}  // namespace

TexturePtr ArrowPicture(Color color) {
  return Drawn(kSide, kSide, [color](Painter& painter) {
    // The 16 wide stroke goes first; the fill hides its inner half and leaves a rim of 8.
    painter.Polyline({{64, 116}, {106, 16}, {64, 40}, {22, 16}, {64, 116}}, 16, ui::kInk);
    painter.Polygon({{64, 116}, {106, 16}, {64, 40}, {22, 16}}, color);
    painter.Polygon({{64, 116}, {106, 16}, {64, 40}}, color.Shaded(0.8f));
  });
}

TexturePtr SpotPicture() {
  return Drawn(kSide, kSide,
               [](Painter& painter) { painter.Circle(kMiddle, 62, ui::kAccent).Circle(kMiddle, 50, ui::kInk); });
}

TexturePtr GaugeFramePicture(std::string icon) {
  return Drawn(256, 48, [icon](Painter& painter) {
    painter.BoxOutline({5, 0, 197, 48}, 5, ui::kInk, 8).Box({198, 0, 58, 48}, ui::kInk, 8);
    painter.Text(icon, {227, 24}, 38, ui::kText, Font::Icons);
  });
}

TexturePtr PlainPicture(Color color) { return Texture::FromImage(Image(2, 2, color)); }

Sprite LitStar() { return Star(Lerp(ui::kGold, kWhite, 0.35f), Lerp(ui::kGold, ui::kAccent, 0.6f)); }

Sprite UnlitStar() { return Star(ui::kRaised.Shaded(1.7f), ui::kRaised.Shaded(1.4f)); }

void RegisterHudPictures() {
  Resources::Register("img/fleche", [] { return ArrowPicture(ui::kAccent); });
  Resources::Register("img/break0", [] { return ui::IconSprite("notifications_off").texture; });
  Resources::Register("img/break1", [] { return ui::IconSprite("notifications_active").texture; });
}

}  // namespace cs
