/*
 * Turns sprites and laid-out text into textured triangles on a DrawList. A sprite becomes either a
 * clockwise fan or, snapped to whole pixels, a grid of up to nine quads cut down to the filled
 * part. Text is walked line by line and glyph by glyph, and each glyph's quad takes its picture
 * from the shared GlyphAtlas. Places are worked out in the frame's local units, and
 * UiFrame::ToScreen turns them into pixels.
 */
#include "engine/ui/drawing.h"

#include "engine/ui/glyph_atlas.h"

namespace cs {
namespace {

using Fill = UiImage::Fill;

constexpr float kShadowDrop = 0.06f;  // ems

/// Whole pixels keep edges sharp and glyphs from blurring.
UiFrame Snapped(UiFrame frame) {
  // Both corners are rounded, not the size, so frames that share an edge still share it
  // afterwards. With origin 10.4, size 5.2 and 2 pixels a unit, the corners 10.4 and 20.8 become
  // 10 and 21, and the size 5.5.
  if (!frame.IsPlain()) return frame;
  const Vec2 low = glm::round(frame.origin);
  frame.size = (glm::round(frame.ToScreen(frame.size)) - low) / frame.pixelsPerUnit;
  frame.origin = low;
  return frame;
}

/// Where the nine slices of a sprite meet along one axis.
struct Cuts {
  std::array<float, 4> place, uv;

  /// Drops what lies outside from..to.
  void Keep(float from, float to) {
    // UvAt must see the uncut places and uvs while these change. Places 0, 10, 90, 100 kept to
    // 0..50 become 0, 10, 50, 50, which leaves the last slice without width.
    const Cuts whole = *this;
    for (int i = 0; i < 4; ++i) {
      place[i] = Clamp(whole.place[i], from, to);
      if (place[i] != whole.place[i]) uv[i] = whole.UvAt(place[i]);
    }
  }
  float UvAt(float at) const {
    // Without borders the outer slices have no width; these comparisons then give the middle slice
    // both of its ends.
    const int slice = at < place[1] ? 0 : at <= place[2] ? 1 : 2;
    return Lerp(uv[slice], uv[slice + 1], InverseLerp(place[slice], place[slice + 1], at));
  }
};

std::array<Cuts, 2> Slice(const Sprite& sprite, Vec2 size, float borderScale) {
  const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
  std::array<Cuts, 2> cuts;
  // Borders that do not fit shrink alike on both axes, so that round corners stay round.
  for (int axis = 0; axis < 2; ++axis) {
    // Borders of 20 and 20 on a 100 by 20 frame allow scales of 2.5 and 0.5, so a borderScale of 1
    // falls to 0.5 on both axes.
    if (low[axis] + high[axis] > 0) borderScale = std::min(borderScale, size[axis] / (low[axis] + high[axis]));
  }
  const Vec2 texel = sprite ? sprite.uv.Size() / sprite.Size() : Vec2(0);
  for (int axis = 0; axis < 2; ++axis) {
    const float start = sprite.uv.Min()[axis], end = sprite.uv.Max()[axis];
    cuts[axis] = {{0, low[axis] * borderScale, size[axis] - high[axis] * borderScale, size[axis]},
                  {start, start + low[axis] * texel[axis], end - high[axis] * texel[axis], end}};
  }
  return cuts;
}

void DrawSliced(DrawList& list, const UiFrame& frame, const Sprite& sprite, const SpriteLook& look) {
  auto cuts = Slice(sprite, frame.size, look.borderScale);
  Cuts &across = cuts[0], &up = cuts[1];
  const Vec2 filled = frame.size * look.fillAmount;
  if (look.fill == Fill::FromLeft) across.Keep(0, filled.x);
  if (look.fill == Fill::FromRight) across.Keep(frame.size.x - filled.x, frame.size.x);
  if (look.fill == Fill::FromBottom) up.Keep(0, filled.y);

  // The shade is taken at the height within the whole frame, so a partial fill shows part of the
  // gradient, not a squeezed one.
  const auto corner = [&](int x, int y) {
    return DrawList::Vertex{frame.ToScreen({across.place[x], up.place[y]}),
                            {across.uv[x], up.uv[y]},
                            look.shade.At(up.place[y] / frame.size.y)};
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Skipping empty slices before corner runs also avoids dividing by a frame height of zero.
      if (across.place[x + 1] <= across.place[x] || up.place[y + 1] <= up.place[y]) continue;
      list.AddQuad(sprite.texture, {corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
    }
  }
}

/// A fan from twelve o'clock, an eighth of a turn a triangle.
void DrawSector(DrawList& list, const UiFrame& frame, const Sprite& sprite, const SpriteLook& look) {
  const auto vertex = [&](Vec2 share) {
    return DrawList::Vertex{frame.ToScreen(share * frame.size), sprite.uv.Min() + share * sprite.uv.Size(),
                            look.shade.At(share.y)};
  };
  const auto onEdge = [&](float turn) {
    const Vec2 direction(std::sin(turn * kTwoPi), std::cos(turn * kTwoPi));
    // Dividing by the larger component pushes the direction out to the edge of a square: turn
    // 0.125 gives (1, 1), the top right corner.
    return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  constexpr float kEighth = 0.125f;
  // The square's corners lie at odd eighths, so no triangle cuts across one. A fill of 0.3 ends
  // with a triangle from 0.25 to 0.3.
  for (float turn = 0; turn < look.fillAmount; turn += kEighth) {
    list.AddTriangle(sprite.texture,
                     {vertex(Vec2(0.5f)), onEdge(turn), onEdge(std::min(turn + kEighth, look.fillAmount))});
  }
}

void DrawGlyph(DrawList& list, const UiFrame& frame, const TextLayout::Glyph& glyph, Vec2 pen, float size,
               const Shade& shade) {
  // Beyond the largest size the atlas picture is stretched: size 300 at 2 pixels a unit wants 600
  // but gets 400, and size / pixelSize makes up the rest.
  const float pixelSize = std::min(size * frame.pixelsPerUnit, GlyphAtlas::kLargestSize);
  Vec2 at = frame.ToScreen(pen);
  float shift = 0;
  if (frame.IsPlain()) {
    // The quad sits on whole pixels and the lost fraction goes into the glyph's picture: x 12.7
    // becomes 12 with a shift of 0.7.
    shift = at.x - std::floor(at.x);
    at = {std::floor(at.x), std::round(at.y)};
  }
  const GlyphAtlas::Entry& entry = GlyphAtlas::Shared().Find(*glyph.face, glyph.index, pixelSize, shift);
  if (!entry.page) return;

  const float capPixels = glyph.face->CapHeight() * pixelSize;
  const auto corner = [&](Vec2 share) {
    const Vec2 pixels = entry.pixels.Min() + share * entry.pixels.Size();
    return DrawList::Vertex{at + frame.axes * (pixels * (size / pixelSize)), entry.uv.Min() + share * entry.uv.Size(),
                            shade.At(pixels.y / capPixels)};
  };
  list.AddQuad(entry.page, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

}  // namespace

void DrawSprite(DrawList& list, const UiFrame& frame, const Sprite& sprite, const SpriteLook& look) {
  if (look.fill == Fill::Clockwise) {
    DrawSector(list, frame, sprite, look);
  } else {
    DrawSliced(list, Snapped(frame), sprite, look);
  }
}

void DrawText(DrawList& list, const UiFrame& frame, const TextLayout& text, const TextLook& look) {
  const Vec2 share = ShareOf(look.align);
  const float height = text.size.y * look.scale;
  // Baselines are measured down from here. Text 40 high in a frame of 100 has its top at 100, 70
  // or 40 for top, centre or bottom.
  const float top = (frame.size.y - height) * share.y + height;
  // The shadows are all added before the letters, so that none falls on a neighbouring letter.
  for (const bool isShadow : {true, false}) {
    if (isShadow && look.shadow.a <= 0) continue;
    for (const TextLayout::Line& line : text.lines) {
      const Vec2 start((frame.size.x - line.width * look.scale) * share.x, top - line.baseline * look.scale);
      for (const TextLayout::Glyph& glyph : line.glyphs) {
        const float size = glyph.size * look.scale;
        Vec2 pen = start + Vec2(glyph.x * look.scale, 0);
        Color color = glyph.color ? glyph.color->WithAlpha(glyph.color->a * look.color.a) : look.color;
        if (isShadow) {
          pen += Vec2(0.5f, -1) * std::max(size * kShadowDrop, 1 / frame.pixelsPerUnit);
          color = look.shadow.WithAlpha(look.shadow.a * color.a);
        }
        // A size of zero would make pixelSize zero, by which DrawGlyph divides.
        if (size > 0) DrawGlyph(list, frame, glyph, pen, size, {color * look.shade.top, color * look.shade.bottom});
      }
    }
  }
}

}  // namespace cs
