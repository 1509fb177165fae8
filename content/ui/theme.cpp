/*
 * Paints the interface's sprites in code. Shape runs a painting callback on a clear canvas and
 * wraps the result as a texture with slicing borders; Opacity and Fade give it soft alpha fields.
 * The public functions keep their result in a function-local static, painted on the first call and
 * reused after that, except IconSprite, which paints anew on each call. CoinSprite takes its
 * pixels from CoinPicture, so the coin is painted only once.
 */
#include "content/ui/theme.h"

#include "content/modelling/painter.h"

namespace cs::ui {
namespace {

// 72 texels: two corners of 32, and 8 between them that stretch when the sprite is sliced.
constexpr int kSlicedSide = int(2 * kCornerTexels) + 8;
constexpr int kSide = 128;
const Vec2 kMiddle(kSide / 2);

/// Painted on clear white, so that filtering leaves no dark fringe.
Sprite Shape(int side, std::function<void(Painter&)> paint, float border = 0) {
  const auto image = [side, paint] {
    Painter painter(side, side, kWhite.WithAlpha(0));
    paint(painter);
    return painter.Take();
  };
  return {Texture::Painted(side, side, image), {0, 0, 1, 1}, Vec4(border)};
}

Ink Opacity(std::function<float(Vec2)> alphaAt) {
  return Ink([alphaAt](Vec2 point) { return kWhite.WithAlpha(alphaAt(point)); });
}

Sprite Fade(Align opaqueEdge) {
  // A direction from the middle to the opaque edge. With (-1, 0), the dot product below is 64 at x
  // = 0 and -64 at x = 128, so alpha runs from 1 to 0.
  const Vec2 towards = 2.f * ShareOf(opaqueEdge) - 1.f;
  const auto alphaAt = [towards](Vec2 point) {
    return SmoothStep(-kMiddle.x, kMiddle.x, Dot(point - kMiddle, towards));
  };
  return Shape(kSide, [alphaAt](Painter& painter) { painter.Fill(Opacity(alphaAt)); });
}

std::vector<Vec2> StarCorners(Vec2 center, float radius) {
  constexpr float kNotchShare = 0.5f;
  std::vector<Vec2> corners;
  for (int i = 0; i < 10; ++i) {
    // Corners are 36 degrees apart from +y on; even ones lie at the full radius, odd ones at half.
    const float angle = i * kTwoPi / 10;
    corners.push_back(center + Vec2(std::sin(angle), std::cos(angle)) * radius * (i % 2 ? kNotchShare : 1));
  }
  return corners;
}

void PaintStar(Painter& painter) {
  // A five-pointed star reaches less far opposite its tip, so its centre sits 5 low: the corners
  // then span y from about 11 to 118, before the outline widens them.
  std::vector<Vec2> corners = StarCorners(kMiddle - Vec2(0, 5), 59);
  painter.Polygon(corners, kWhite);
  // A polyline stays open, so the first corner is repeated to stroke the last edge too.
  corners.push_back(corners.front());
  painter.Polyline(corners, 10, kWhite);
}

void PaintCoin(Painter& painter) {
  const Color deep = Rgb(0xd98410);
  painter.Circle(kMiddle, 61, Ink::Linear({30, 120}, Rgb(0xffe890), {100, 10}, deep))
      .Circle(kMiddle, 48, Ink::Linear({30, 120}, Rgb(0xf0a51c), {100, 10}, kGold))
      .Text("$", kMiddle + Vec2(2, -3), 76, deep.Shaded(0.8f))
      .Text("$", kMiddle, 76, Rgb(0xfff3c0));
}

}  // namespace

Sprite RoundedSprite() {
  static const Sprite sprite = Shape(
      kSlicedSide,
      [](Painter& painter) {
        painter.Box({0, 0, kSlicedSide, kSlicedSide}, kWhite, kCornerTexels);
      },
      kCornerTexels);
  return sprite;
}

Sprite OutlineSprite() {
  static const Sprite sprite = Shape(
      kSlicedSide,
      [](Painter& painter) {
        painter.BoxOutline({0, 0, kSlicedSide, kSlicedSide}, 7, kWhite, kCornerTexels);
      },
      kCornerTexels);
  return sprite;
}

Sprite ShadowSprite() {
  const auto alphaAt = [](Vec2 point) {
    // How far the point lies outside the 8-texel core, per axis. At (56, 36) that is 16 of 32
    // texels across and none down, so the smooth step gives 0.5 and its square an alpha of 0.25.
    const Vec2 intoBorder = glm::abs(point - kSlicedSide / 2.f) - (kSlicedSide / 2.f - kCornerTexels);
    return Square(SmoothStep(kCornerTexels, 0, Length(glm::max(intoBorder, Vec2(0)))));
  };
  static const Sprite sprite = Shape(
      kSlicedSide, [alphaAt](Painter& painter) { painter.Fill(Opacity(alphaAt)); }, kCornerTexels);
  return sprite;
}

Sprite DiscSprite() {
  static const Sprite sprite =
      Shape(2 * kSide, [](Painter& painter) { painter.Circle(Vec2(kSide), kSide - 1, kWhite); });
  return sprite;
}

Sprite RingSprite() {
  static const Sprite sprite =
      Shape(2 * kSide, [](Painter& painter) { painter.Ring(Vec2(kSide), kSide - 6, 9, kWhite); });
  return sprite;
}

Sprite GlowSprite() {
  const auto alphaAt = [](Vec2 point) { return Square(SmoothStep(kMiddle.x, 0, Distance(point, kMiddle))); };
  static const Sprite sprite = Shape(kSide, [alphaAt](Painter& painter) { painter.Fill(Opacity(alphaAt)); });
  return sprite;
}

Sprite FadeSprite(Align opaqueEdge) {
  // The first call paints all four; any other alignment makes at() throw.
  static const std::map<Align, Sprite> sprites{{Align::Left, Fade(Align::Left)},
                                               {Align::Right, Fade(Align::Right)},
                                               {Align::Top, Fade(Align::Top)},
                                               {Align::Bottom, Fade(Align::Bottom)}};
  return sprites.at(opaqueEdge);
}

Sprite StarSprite() {
  static const Sprite sprite = Shape(kSide, PaintStar);
  return sprite;
}

const Image& CoinPicture() {
  static const Image picture = [] {
    Painter painter(kSide, kSide, kWhite.WithAlpha(0));
    PaintCoin(painter);
    return painter.Take();
  }();
  return picture;
}

Sprite CoinSprite() {
  static const Sprite sprite{Texture::Painted(kSide, kSide, [] { return CoinPicture(); })};
  return sprite;
}

Sprite IconSprite(std::string_view name, Color color) {
  // Copies the name, as a string_view does not own its characters and the closure may outlive
  // them.
  return Shape(kSide, [icon = std::string(name), color](Painter& painter) {
    painter.Text(icon, kMiddle, kSide, color, Font::Icons);
  });
}

}  // namespace cs::ui
