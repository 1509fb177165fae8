/*
 * Paints the stickers for a car's bonnet and sides from plain shapes. Each design is a function
 * that draws on a Painter, later shapes covering earlier ones, with y running upwards. Sticker
 * wraps such a function into a texture of a given size, and the two public functions each build
 * their whole set on the first call and then look textures up by index.
 */
#include "content/cars/customisation.h"
#include "content/modelling/painter.h"
#include "content/modelling/palette.h"
#include "content/modelling/polygons.h"

namespace cs::cars {
namespace {

using namespace palette;

/// A tongue of fire that waves from its root to its tip.
std::vector<Vec2> Flame(Vec2 root, Vec2 tip, float width) {
  constexpr int kSteps = 10;
  // At right angles to the line from root to tip, and one width long. Root and tip must differ, or
  // there is no direction to normalise.
  const Vec2 sideways = Normalized(Vec2(root.y - tip.y, tip.x - root.x)) * width;
  std::vector<Vec2> outline(2 * kSteps + 1);
  for (int step = 0; step <= kSteps; ++step) {
    const float share = float(step) / kSteps;
    // The sway grows with the share, so the root stays put while the flame ends about 0.3 widths
    // to the side of the given tip.
    const Vec2 spine = Lerp(root, tip, share) + sideways * (0.3f * share * std::sin(share * 8));
    // The power moves the widest place towards the root, to about 0.3 of the length, where the
    // flame measures some 0.85 of the width. The sine is zero at both ends, which closes the
    // outline.
    const Vec2 half = sideways * (0.5f * std::sin(kPi * std::pow(share, 0.6f)) * (1 - share * 0.5f));
    // One edge fills the list from the front and the other from the back, so the 21 points run
    // around the flame; both edges write point 10, the tip.
    outline[step] = spine + half;
    outline[2 * kSteps - step] = spine - half;
  }
  return outline;
}

void AddFlame(Painter& painter, Vec2 root, Vec2 tip, float width) {
  painter.Polygon(Flame(root, tip, width), Ink::Linear(root, kOrange, tip, kRed));
  painter.Polygon(Flame(root, Lerp(root, tip, 0.72f), width * 0.6f),
                  Ink::Linear(root, kChalk, Lerp(root, tip, 0.3f), kYellow));
}

std::vector<Vec2> Slanted(Rect rect, float slant) {
  return {rect.Min(), {rect.Max().x, rect.y}, rect.Max() + Vec2(slant, 0), {rect.x + slant, rect.Max().y}};
}

// On the bonnet: 256 x 256, with the nose at the bottom.

void TwinStripes(Painter& painter) {
  for (const float x : {76.f, 136.f}) painter.Box({x - 4, 4, 52, 248}, kRubber).Box({x, 4, 44, 248}, kChalk);
}

void BonnetFlames(Painter& painter) {
  // From the outside in, so that the middle flame, the tallest, lies over its neighbours. The tips
  // fan out wider than the roots: place 2 runs from x 188 to 232 and ends at y 178.
  for (const float place : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
    AddFlame(painter, {128 + place * 30, 8}, {128 + place * 52, 250 - std::abs(place) * 36}, 56);
  }
}

void Roundel(Painter& painter) {
  painter.Circle({128, 128}, 96, kRubber).Circle({128, 128}, 88, kChalk);
  const std::vector<Vec2> seven{{88, 184}, {180, 184}, {176, 162}, {122, 66}, {90, 66}, {142, 158}, {83, 158}};
  painter.Polygon(seven, kRubber);
}

void Star(Painter& painter) {
  painter.Circle({128, 128}, 104, kNavy)
      .Ring({128, 128}, 104, 12, kChalk)
      .Polygon(StarOutline({128, 128}, 96, 37), kChalk);
}

void Chequers(Painter& painter) {
  constexpr float kSquare = 30;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 4; ++column) {
      painter.Box({68 + float(column) * kSquare, 8 + float(row) * kSquare, kSquare, kSquare},
                  (row + column) % 2 ? kChalk : kRubber);
    }
  }
}

void Lightning(Painter& painter) {
  // The first point comes again at the end, so that the polyline drawn from the same list closes.
  const std::vector<Vec2> bolt{{118, 246}, {190, 246}, {146, 158}, {198, 158},
                               {84, 10},   {114, 116}, {62, 116},  {118, 246}};
  painter.Polygon(bolt, Ink::Linear({0, 246}, kYellow, {0, 0}, kOrange)).Polyline(bolt, 8, kRubber);
}

void Chevrons(Painter& painter) {
  float y = 14;
  for (const Color color : {kChalk, kTeal, kNavy}) {
    painter.Polygon({{128, y}, {232, y + 70}, {232, y + 112}, {128, y + 42}, {24, y + 112}, {24, y + 70}}, color);
    y += 58;
  }
}

void Sunset(Painter& painter) {
  painter.Circle({128, 128}, 110, Ink::Linear({0, 220}, kYellow, {0, 50}, kPink));
  // Erases gaps across the finished disc, from its middle down. They thicken from 4 to 14 as they
  // near the bottom.
  for (float bar = 0; bar < 5; ++bar) painter.Box({0, 128 - bar * 24, 256, 4 + bar * 2.5f}, Ink::Eraser());
}

void Skull(Painter& painter) {
  painter.Line({40, 40}, {216, 180}, 22, kChalk).Line({216, 40}, {40, 180}, 22, kChalk);
  // Both dark shapes come before both light ones, which are 7 smaller at the outer edge. Drawn in
  // pairs instead, the jaw's dark rim would cut across the skull.
  painter.Circle({128, 152}, 76, kRubber).Box({80, 46, 96, 80}, kRubber, 22);
  painter.Circle({128, 152}, 69, kChalk).Box({87, 53, 82, 70}, kChalk, 16);
  painter.Circle({100, 142}, 20, kRubber)
      .Circle({156, 142}, 20, kRubber)
      .Polygon({{128, 122}, {117, 98}, {139, 98}}, kRubber);
  for (const float x : {108.f, 128.f, 148.f}) painter.Line({x, 54}, {x, 78}, 5, kRubber);
}

// On the side: 512 x 128, with the nose to the right. They hold no lettering, since the left one is mirrored.

void RacingBands(Painter& painter) {
  // Each band starts 22 higher and 11 further right than the last, the same slope as its own slant
  // of 9 in 18, so the ends line up.
  painter.Polygon(Slanted({6, 26, 470, 18}, 9), kNavy).Polygon(Slanted({17, 48, 470, 18}, 9), kChalk);
  painter.Polygon(Slanted({28, 70, 470, 18}, 9), kRed);
}

void SideFlames(Painter& painter) {
  AddFlame(painter, {500, 82}, {170, 108}, 44);
  AddFlame(painter, {500, 40}, {110, 22}, 44);
  AddFlame(painter, {506, 60}, {10, 68}, 58);
}

void FadingFlag(Painter& painter) {
  constexpr float kSquare = 26;
  for (int column = 0; column < 17; ++column) {
    // Squares grow from 6.5 in the first column to the full 26 in column 11. The slant shrinks
    // with them, which keeps every edge at the angle of the rows, 10 across for 26 up.
    const float size = kSquare * Lerp(0.25f, 1, float(column) / 11);
    for (int row = 0; row < 4; ++row) {
      const Rect square{8 + float(column) * kSquare + float(row) * 10, 12 + float(row) * kSquare, size, size};
      painter.Polygon(Slanted(square, size * 10 / kSquare), (row + column) % 2 ? kChalk : kRubber);
    }
  }
}

void Shards(Painter& painter) {
  painter.Polygon({{506, 14}, {190, 118}, {250, 70}, {8, 96}, {150, 14}}, kRubber);
  painter.Polygon({{470, 20}, {236, 94}, {290, 54}, {70, 78}, {170, 20}}, Ink::Linear({470, 0}, kLime, {70, 0}, kTeal));
}

void ShootingStar(Painter& painter) {
  painter.Polygon({{8, 30}, {430, 40}, {430, 84}}, Ink::Linear({8, 0}, kPink, {430, 0}, kViolet));
  painter.Polygon(StarOutline({440, 60}, 60, 25), kRubber).Polygon(StarOutline({440, 60}, 48, 19), kYellow);
  painter.Polygon(StarOutline({320, 90}, 28, 11), kChalk).Polygon(StarOutline({220, 78}, 20, 8), kChalk);
  painter.Polygon(StarOutline({130, 64}, 14, 6), kChalk);
}

void Slashes(Painter& painter) {
  float x = 430;
  // Gives eleven slashes, from 30 wide down to about 6.6. The first three, down to 22.2, are light
  // and the rest dark; the Lerp only picks one of the two colours.
  for (float width = 30; width > 6; width *= 0.86f) {
    painter.Polygon(Slanted({x - width, 8, width * 1.2f, 112}, 62), Lerp(kChalk, kRubber, width < 20 ? 1.f : 0.f));
    x -= width + 20;
  }
}

TexturePtr Sticker(int width, int height, void (*draw)(Painter&)) {
  // Captures by copy, so the callback does not depend on this call's arguments still being there
  // when it runs.
  return Texture::Painted(width, height, [=] {
    Painter painter(width, height);
    draw(painter);
    return painter.Take();
  });
}

}  // namespace

const TexturePtr& BonnetSticker(int index) {
  const auto sticker = [](void (*draw)(Painter&)) { return Sticker(256, 256, draw); };
  // List order is the index, so a new design in the middle would shift those after it. An index
  // outside the array makes at() throw.
  static const std::array<TexturePtr, kBonnetStickerCount> stickers{
      sticker(TwinStripes), sticker(BonnetFlames), sticker(Roundel), sticker(Star), sticker(Chequers),
      sticker(Lightning),   sticker(Chevrons),     sticker(Sunset),  sticker(Skull)};
  return stickers.at(index);
}

const TexturePtr& SideSticker(int index) {
  const auto sticker = [](void (*draw)(Painter&)) { return Sticker(512, 128, draw); };
  static const std::array<TexturePtr, kSideStickerCount> stickers{sticker(RacingBands),  sticker(SideFlames),
                                                                  sticker(FadingFlag),   sticker(Shards),
                                                                  sticker(ShootingStar), sticker(Slashes)};
  return stickers.at(index);
}

}  // namespace cs::cars
