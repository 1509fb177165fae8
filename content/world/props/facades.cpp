/*
 * Puts textured walls, roofs and signs on props. A facade style pairs a paint function with the
 * real size of one bay; the function paints sixteen bays into a repeating texture, and AddWalls
 * then fits a whole number of bays to each wall. Plain wall is painted near white, which leaves
 * the colour to the tint of the mesh. Materials are made together on first use and shared from
 * then on.
 */
#include "content/world/props/facades.h"

#include "content/modelling/noise.h"
#include "content/modelling/painter.h"
#include "content/modelling/palette.h"
#include "content/world/props/textures.h"
#include "engine/ui/typeface.h"

namespace cs::world::props {
namespace {

using namespace palette;

constexpr int kBays = 4;      // across and up a texture
constexpr float kBay = 96;    // pixels
constexpr float kPlinth = 2;  // metres below the ground

/// Paints one bay, in a square of 100 units.
class Bay {
 public:
  // Noise of the column and row replaces a random draw, so a bay looks the same each time it is
  // painted. A copy of a Bay still paints into the same picture, since it holds a reference to the
  // painter.
  Bay(Painter& painter, int column, int row)
      : luck(CellNoise(column, row, 3)), column(column), m_painter(painter), m_corner(Vec2(column, row) * kBay) {}

  const float luck;
  const int column;

  Bay& Box(Rect rect, const Ink& ink, float corner = 0) {
    const Vec2 low = At(rect.Min()), size = rect.Size() * kBay / 100.f;
    m_painter.Box({low.x, low.y, size.x, size.y}, ink, corner);
    return *this;
  }
  Bay& Glass(Rect rect) {
    const Color sky = Lerp(kWindow, Rgb(0x9cc4e4), 0.35f + 0.4f * luck);
    return Box(rect, Ink::Linear(At(rect.Min()), kWindow, At({rect.x, rect.y + rect.height}), sky));
  }
  Bay& Text(std::string_view text, Vec2 anchor, Color color) {
    // Unlike boxes, the text size of 19 is not scaled with the bay, so changing kBay leaves the
    // lettering as it was.
    m_painter.Text(text, At(anchor), 19, color);
    return *this;
  }

 private:
  // Turns bay units into pixels: 50 across in column 1 becomes 96 + 48 = 144.
  Vec2 At(Vec2 units) const { return m_corner + units * kBay / 100.f; }

  Painter& m_painter;
  Vec2 m_corner;
};

const Color kWall = kWhite.Shaded(0.94f), kJoint = kWhite.Shaded(0.76f);

void PaintCurtain(Bay bay) {
  bay.Box({0, 0, 100, 100}, kWhite.Shaded(0.5f)).Box({3, 2, 94, 20}, kWhite.Shaded(0.66f));
  // The panes are greys, not Glass, so they take on the building's own colour; luck varies their
  // brightness from bay to bay.
  bay.Box({3, 25, 94, 73}, kWhite.Shaded(0.78f + 0.22f * bay.luck));
}

void PaintRibbon(Bay bay) { bay.Glass({0, 34, 100, 50}).Box({0, 34, 5, 50}, kJoint).Box({0, 30, 100, 4}, kJoint); }

void PaintFlats(Bay bay) {
  bay.Box({0, 0, 100, 4}, kJoint).Box({20, 24, 60, 60}, kWhite).Glass({24, 28, 52, 52}).Box({48, 28, 4, 52}, kWhite);
  // Covers the upper part of the window, like a lowered blind.
  if (bay.luck > 0.7f) bay.Box({24, 58, 52, 22}, kPlaster);
  // Odd columns go on to get a balcony, so balconies stand in vertical rows.
  if (bay.column % 2 == 0) return;
  bay.Box({10, 8, 80, 7}, kJoint).Box({10, 38, 80, 3}, kGraphite);
  for (float x = 10; x < 90; x += 11) bay.Box({x, 15, 3, 24}, kGraphite);
}

void PaintShuttered(Bay bay) {
  const Color shutter = bay.luck > 0.5f ? Lerp(kPine, kTeal, 0.3f) : kBark;
  bay.Box({31, 22, 38, 60}, kWhite).Glass({35, 26, 30, 52}).Box({48, 26, 3, 52}, kWhite).Box({35, 56, 30, 3}, kWhite);
  bay.Box({16, 25, 15, 54}, shutter).Box({69, 25, 15, 54}, shutter).Box({27, 19, 46, 5}, kJoint);
  if (bay.luck > 0.62f) bay.Box({31, 22, 38, 9}, kRed, 4);
}

void PaintBoarded(Bay bay) {
  for (float y = 0; y < 100; y += 12.5f) bay.Box({0, y, 100, 2}, kJoint);
  bay.Box({24, 28, 52, 52}, kWhite).Glass({29, 33, 42, 42}).Box({48, 33, 4, 42}, kWhite).Box({29, 52, 42, 4}, kWhite);
}

void PaintCorrugated(Bay bay) {
  bay.Box({0, 0, 100, 100}, kWhite.Shaded(0.9f + 0.08f * bay.luck));
  for (float x = 0; x < 100; x += 20) bay.Box({x, 0, 6, 100}, kJoint);
}

void PaintShop(Bay bay) {
  const char* trades[] = {"CAFE", "BOOKS", "PIZZA", "MARKET"};
  const Color fascias[] = {kRed, kNavy, kGreen, kOrange};
  bay.Box({0, 0, 100, 100}, kStone).Box({6, 0, 88, 70}, kGraphite).Glass({9, 10, 56, 56}).Glass({69, 2, 22, 64});
  // Column indexes both tables, so they need at least kBays entries.
  bay.Box({14, 10, 46, 14}, kLamplight.WithAlpha(0.5f)).Box({4, 72, 92, 22}, fascias[bay.column]);
  bay.Text(trades[bay.column], {50, 83}, kChalk);
}

void PaintCrowd(Bay bay) {
  const Color shirts[] = {kRed, kChalk, kBlue, kYellow, kOrange, kTeal, kNavy, kPink};
  bay.Box({0, 0, 100, 100}, kSlate).Box({0, 0, 100, 14}, kConcrete);
  for (int seat = 0; seat < 5; ++seat) {
    // The bay's luck serves as a seed here, so the pattern of shirts and empty seats differs
    // between bays.
    const float x = 2 + 20 * float(seat), luck = CellNoise(seat, int(bay.luck * 1000));
    if (luck > 0.8f) continue;
    bay.Box({x, 14, 16, 48}, shirts[int(luck * 10)], 5)
        .Box({x + 3, 62, 10, 24}, Lerp(kSand, kBark, bay.luck * luck), 5);
  }
}

struct Style {
  void (*paint)(Bay);
  Vec2 bay;  // metres
};

// Indexed by the Facade value, both here and in FacadeMaterial, so the order must be that of the
// enum.
const Style kStyles[] = {{PaintCurtain, {3, 3.8f}},   {PaintRibbon, {3, 3.8f}},  {PaintFlats, {3.6f, 3.2f}},
                         {PaintShuttered, {3, 3.2f}}, {PaintBoarded, {3.4f, 3}}, {PaintCorrugated, {2, 4}},
                         {PaintShop, {6.5f, 4.6f}},   {PaintCrowd, {3, 1}}};

MaterialPtr MaterialOf(const Style& style) {
  constexpr int kSide = int(kBays * kBay);
  // The painting may still be running after this function has returned, so the captured style must
  // be an entry of the static table and never a temporary.
  const auto paint = [&style] {
    Painter painter(kSide, kSide, kWall);
    for (int bay = 0; bay < kBays * kBays; ++bay) style.paint(Bay(painter, bay % kBays, bay / kBays));
    return painter.Take();
  };
  // Repeat is needed because AddWalls asks for coordinates beyond 1 on walls with more than four
  // bays.
  return MakeMaterial(Shaders::kLit, kWhite, Texture::PaintedAside(kSide, kSide, paint, {.repeat = true}));
}

}  // namespace

const MaterialPtr& FacadeMaterial(Facade facade) {
  static const std::vector<MaterialPtr> materials = [] {
    Typeface::Of(Font::Bold);  // made first, so that it outlives a painting still under way when the program ends
    std::vector<MaterialPtr> all;
    for (const Style& style : kStyles) all.push_back(MaterialOf(style));
    return all;
  }();
  return materials[std::size_t(facade)];
}

// Base is the middle of the bottom, and the box gets four walls but no top. It also adds collision
// and occlusion, so callers need no Collide of their own for it.
void AddWalls(PropBuilder& prop, Facade facade, Vec3 base, Vec3 size, Color color) {
  MeshBuilder& mesh = prop.Surfaces(FacadeMaterial(facade)).Tint(color);
  // Advances with each wall, so neighbouring walls start at different columns of the texture and
  // don't show the same windows.
  int firstBay = int(size.x);
  for (const Vec3& facing : {kForward, kRight, -kForward, -kRight}) {
    const Vec2 wall{facing.x == 0 ? size.x : size.z, size.y};
    // Rounding avoids cut-off windows by stretching the bays a little. A Shuttered wall of 10 by
    // 6.4 with bays of 3 by 3.2 gets 3 by 2, each 3.33 wide. The minimum of 1 keeps small walls
    // from getting none.
    const Vec2 bays = glm::max(glm::round(wall / kStyles[int(facade)].bay), 1.f);
    const Rect uv{float(firstBay++ % kBays) / kBays, 0, bays.x / kBays, bays.y / kBays};
    mesh.Panel(base + (facing + kUp) * size / 2.f, wall, facing, uv);
  }
  prop.Collide(base, size).Occlude(base, size);
  // Marks walls that stand on the ground; upper storeys start higher and get no plinth. It reaches
  // 2 below ground, which hides gaps on sloping land.
  if (base.y == 0) {
    prop.body.Tint(kConcrete.Shaded(0.8f)).Block(base - kUp * kPlinth, {size.x + 0.2f, kPlinth + 0.25f, size.z + 0.2f});
  }
}

void AddFlatRoof(PropBuilder& prop, Vec3 base, Vec2 size, Color color) {
  prop.body.Tint(color).Box(base + kUp * 0.4f, {size.x + 0.8f, 0.8f, size.y + 0.8f});
  // Lies 0.06 above the cornice so that the two surfaces don't flicker, and leaves a rim of 0.7
  // around it.
  prop.body.Tint(kSlate).Panel(base + kUp * 0.86f, size - 0.6f, kUp);
}

void AddPitchedRoof(PropBuilder& prop, Vec3 base, Vec3 size, Color wall, Color roof, bool across) {
  constexpr float kEaves = 0.6f, kThickness = 0.28f;
  // The rest of the function works with a ridge along Z. Swapping the sides and turning the frame
  // by 90 degrees gives a ridge along X over the same footprint.
  if (across) std::swap(size.x, size.z);
  MeshBuilder& mesh = prop.body;
  const auto frame = mesh.At(base, Euler(0, across ? 90 : 0, 0));
  const float half = size.x / 2, end = size.z / 2;
  // The eave continues the slope 0.6 past the wall. With a half width of 4.5 and a height of 3 it
  // lies at x = 5.1, y = 0.28 - 0.4 = -0.12. The underside, one thickness lower, then meets the
  // wall's top edge exactly.
  const Vec3 ridge{0, size.y + kThickness, 0}, eave{half + kEaves, kThickness - kEaves * size.y / half, 0};
  const Vec3 along{0, 0, end + kEaves}, down{0, -kThickness, 0};
  // A pass makes one slope and one gable; the half turn supplies the opposite pair.
  for (const float turn : {0.f, 180.f}) {
    const auto side = mesh.At({}, Euler(0, turn, 0));
    mesh.Tint(wall.Shaded(0.92f)).Triangle({half, 0, end}, {0, size.y, end}, {-half, 0, end});
    mesh.Tint(roof).Quad(eave - along, ridge - along, ridge + along, eave + along);
    mesh.Tint(roof.Shaded(0.6f))
        .Quad(eave + along + down, ridge + along + down, ridge - along + down, eave - along + down);
    mesh.Quad(eave + along, ridge + along, ridge + along + down, eave + along + down);
    mesh.Quad(eave - along + down, ridge - along + down, ridge - along, eave - along);
    mesh.Quad(eave - along + down, eave - along, eave + along, eave + along + down);
  }
}

void AddSign(PropBuilder& prop, Vec3 centre, float width, const std::string& text, Color board, Color letters) {
  // Boards are four times as wide as they are high.
  const Vec2 size{width, width / 4};
  // The backing ends 0.075 behind the lettered panel and shows as a narrow frame around it.
  prop.body.Tint(kGraphite).Box(centre - kForward * 0.2f, {size + 0.15f, 0.25f});
  prop.Surfaces(textures::Signboard(text, board, letters)).Panel(centre, size, kForward);
}

}  // namespace cs::world::props
