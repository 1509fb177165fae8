/*
 * Grows trees, bushes, tufts and rocks from a few procedural shapes. Most foliage and all stone
 * goes through Lump, which stacks uneven rings and skins them with triangles. Tree calls a
 * species' lambda once for each level of detail, while bushes, tufts and rocks use a PropBuilder.
 * Shapes with random variation seed their generator from the variant, so a variant looks the same
 * each time it is built. Small wrappers at the end fix colour and size, and the public functions
 * pass them to Once.
 */
#include "content/world/props/nature.h"

#include "content/modelling/materials.h"
#include "content/modelling/palette.h"
#include "engine/math/random.h"
#include "game/core/layers.h"

namespace cs::world::props {
namespace {

using namespace palette;
constexpr auto kOpen = MeshBuilder::Ends::Open;

// The values index kTreeSight and the small arrays in the species below, and Cypress subtracts
// them from a number of sides. Keep them in order from near to far, starting at zero.
enum Detail { kNear, kMiddle, kFar };
// One distance for each level of detail, rising with it.
constexpr float kTreeSight[] = {70, 190, 620};
constexpr float kLowestBranch = 2;  // metres up a pine

/// A lumpy solid through (radius, height) points. Where the radius is zero it comes to a tip.
void Lump(MeshBuilder& mesh, Vec3 base, const std::vector<Vec2>& profile, int sides, Random& random, Color below,
          Color above) {
  std::vector<MeshBuilder::Ring> rings;
  for (const Vec2& point : profile) {
    // Read before the new ring is added, so it is 0 for the first, 0.5 for the second and so on.
    // Each ring is turned half a side against the one below, which staggers the triangles.
    const float twist = 0.5f * float(rings.size());
    MeshBuilder::Ring& ring = rings.emplace_back();
    for (int i = 0; i < sides; ++i) {
      // Both the radius and the height vary in proportion to the point's radius. At radius zero
      // the variation vanishes and the whole ring falls on a single tip.
      const float angle = kTwoPi * (float(i) + twist) / float(sides), radius = point.x * random.Float(0.86f, 1.14f);
      const float height = point.y + point.x * random.Float(-0.1f, 0.1f);
      ring.push_back(base + Vec3(radius * std::cos(angle), height, radius * std::sin(angle)));
    }
  }
  for (std::size_t row = 0; row + 1 < rings.size(); ++row) {
    const MeshBuilder::Ring &low = rings[row], &high = rings[row + 1];
    // Blends by the middle of each row: four rings make three rows, at 1/6, 1/2 and 5/6 of the way
    // from `below` to `above`.
    const Color color = Lerp(below, above, (float(row) + 0.5f) / float(rings.size() - 1));
    for (int i = 0; i < sides; ++i) {
      const int next = (i + 1) % sides;
      mesh.Tint(color.Shaded(random.Float(0.95f, 1.05f)));
      // At a tip the ring's points coincide, so the triangle with an edge along that ring would
      // have no area and is left out.
      if (profile[row].x > 0) mesh.Triangle(low[i], high[i], low[next]);
      if (profile[row + 1].x > 0) mesh.Triangle(low[next], high[i], high[next]);
    }
  }
}

void Crown(MeshBuilder& mesh, Vec3 centre, Vec2 radii, int sides, Random& random, Color leaf) {
  const float wide = radii.x, tall = radii.y;
  // Widest below the middle, with a tip at either end. The underside is darker than the top, as if
  // lit from the sky.
  Lump(mesh, centre, {{0, -0.85f * tall}, {wide, -0.4f * tall}, {0.85f * wide, 0.5f * tall}, {0, tall}}, sides, random,
       leaf.Shaded(0.78f), leaf.Shaded(1.22f));
}

void Stem(MeshBuilder& mesh, float radius, float height, Detail detail, Color bark = kBark) {
  // Starts a metre under the ground, so that a slope does not bare its open end.
  mesh.Tint(bark).Cone({0, -1, 0}, {0, height, 0}, radius * 1.2f, radius * 0.7f, detail == kNear ? 5 : 3, kOpen);
}

Prop Tree(float trunkRadius, float shade, Vec2 crown, const std::function<void(MeshBuilder&, Detail)>& grow) {
  SceneryModel model{.material = materials::Matte(), .layer = Layer::Trees};
  for (const Detail detail : {kNear, kMiddle, kFar}) {
    MeshBuilder mesh;
    // `grow` runs three times, each on an empty mesh. Lambdas that need a Random make it inside
    // themselves, so every level starts from the same seed and not where the last one stopped.
    grow(mesh, detail);
    model.levels.push_back({mesh.Build(), kTreeSight[detail]});
  }
  return {.models = {std::make_shared<const SceneryModel>(std::move(model))},
          .trunk = {trunkRadius, 6},
          .crown = crown,
          .footprint = {1.6f, 1.6f},
          .shade = shade};
}

Prop Pine(int variant, Color tips) {
  const float height = 12 + 3.5f * float(variant), spread = 3.3f + 0.4f * float(variant);
  // Wide enough to hold the lowest branches over a car under them, and high enough to leave that car outside it.
  return Tree(0.4f, 6, {1.08f * spread, kLowestBranch + spread}, [&](MeshBuilder& mesh, Detail detail) {
    Random random(variant + 1);
    const int tiers = std::array{4, 3, 1}[detail], sides = std::array{7, 5, 5}[detail];
    // From afar no stem is drawn, so the needles reach down almost to the ground instead.
    const float skirt = detail == kFar ? 0.4f : kLowestBranch;
    if (detail != kFar) Stem(mesh, 0.38f, 3, detail);
    for (int tier = 0; tier < tiers; ++tier) {
      // Tiers overlap, so no gap shows between them. For a 12 m pine up close, the first runs from
      // 2 to 6.75 m and the second from 4.15 to 8.9 m. The last is stretched to the full height.
      const float share = float(tier) / float(tiers), bottom = Lerp(skirt, height, share * 0.86f);
      const float top = tier + 1 == tiers ? height : bottom + 1.9f * (height - skirt) / float(tiers);
      std::vector<Vec2> profile{{spread * (1 - 0.78f * share), bottom}, {0, top}};
      // Closes the two lowest tiers from beneath with a shallow hollow, since a player can see
      // under them up close. The other tiers stay open below.
      if (detail == kNear && tier < 2) profile.insert(profile.begin(), {0, bottom + 0.4f});
      // The far model has a single tier, whose share is 0, so it would show none of the tips'
      // colour without the added 0.35.
      const Color needles = Lerp(kPine, tips, share + (detail == kFar ? 0.35f : 0));
      Lump(mesh, {}, profile, sides, random, needles, needles);
    }
  });
}

Prop Broadleaf(int variant, Color leaf, float size) {
  const Vec2 radii = Vec2(3.7f - 0.5f * float(variant), 3.2f + 0.7f * float(variant)) * size;
  // Leaves 2.4 m times the size under the crown's radius. At size 1 the first variant has its
  // centre at 5.6 m and its lowest leaves near 2.9 m, and the stem runs up into the crown to hide
  // its top.
  const Vec3 centre{0, 2.4f * size + radii.y, 0};
  return Tree(0.38f * size, 6.5f * size, {std::min(radii.x, radii.y), centre.y}, [&](MeshBuilder& mesh, Detail detail) {
    Random random(variant + 11);
    if (detail == kFar) {
      // On a stem, or from afar the crowns float over the hills like kites.
      Stem(mesh, 0.5f * size, 2.8f * size, detail);
      Lump(mesh, {}, {{0, 1.6f * size}, {radii.x * 1.15f, centre.y}, {0, centre.y + radii.y}}, 4, random,
           leaf.Shaded(0.8f), leaf.Shaded(1.15f));
      return;
    }
    Stem(mesh, 0.36f * size, centre.y, detail);
    Crown(mesh, centre, radii, detail == kNear ? 7 : 5, random, leaf);
    if (detail != kNear) return;
    for (const float side : {-1.f, 1.f}) {
      // The two boughs are uneven on purpose: the left sits 0.48 of the crown's height radius
      // below the centre and the right 0.2, on opposite sides in z, one darker and one lighter.
      const Vec3 bough = centre + Vec3(side * 0.72f * radii.x, (0.14f * side - 0.34f) * radii.y, side * size);
      Crown(mesh, bough, Vec2(0.56f * radii.x), 5, random, leaf.Shaded(1 + 0.08f * side));
    }
  });
}

Prop Cypress(int variant) {
  const float height = 10 + 2.5f * float(variant);
  return Tree(0.5f, 3, {}, [&](MeshBuilder& mesh, Detail detail) {
    Random random(variant + 21);
    // The first point lies below the ground, so this tree needs no stem.
    std::vector<Vec2> profile{{0, -0.6f}, {1.35f, 2.4f}, {1.05f, 0.6f * height}, {0, height}};
    // Drops the upper bulge, which leaves a plain spindle. The number of sides falls too, from 6
    // to 5 to 4.
    if (detail == kFar) profile.erase(profile.begin() + 2);
    Lump(mesh, {}, profile, 6 - detail, random, kPine, Lerp(kPine, kLeaf, 0.6f));
  });
}

Prop Palm(int variant) {
  const Vec3 top{0.9f + 0.7f * float(variant), 8.5f + 1.5f * float(variant), 0};
  return Tree(0.3f, 0, {}, [&](MeshBuilder& mesh, Detail detail) {
    // The middle point has half the height but a quarter of the lean, so the trunk curves outwards
    // more towards the top.
    mesh.Tint(kWood).Tube({{0, -1, 0}, top * Vec3(0.25f, 0.5f, 0), top}, 0.24f, detail == kNear ? 5 : 3, kOpen);
    const int fronds = std::array{9, 6, 4}[detail];
    for (int frond = 0; frond < fronds; ++frond) {
      // The frond's points are relative to this frame, which sits at the top of the trunk, so it
      // must stay alive until the triangles are added. Every other frond is pitched differently.
      const auto frame = mesh.At(top, Euler(frond % 2 ? -18 : 6, 360 * float(frond) / float(fronds), 0));
      const Vec3 left{-0.7f, 0.6f, 2}, right{0.7f, 0.6f, 2}, tip{0, -1, 4.4f};
      mesh.Tint(kLeaf.Shaded(frond % 2 ? 1.15f : 0.95f)).Triangle({}, left, right).Triangle(left, tip, right);
      // The same two triangles with opposite winding, so that the frond shows from above and
      // below.
      mesh.Triangle({}, right, left).Triangle(left, right, tip);
    }
  });
}

Prop Cactus(int variant) {
  const float height = 4.5f + 1.5f * float(variant);
  return Tree(0.4f, 0, {}, [&](MeshBuilder& mesh, Detail detail) {
    const int sides = detail == kNear ? 6 : 3;
    mesh.Tint(kLeaf.Shaded(0.9f)).Tube({{0, -1, 0}, {0, height, 0}}, 0.42f, sides);
    if (detail == kFar) return;
    for (const float side : {-1.f, 1.f}) {
      // The arms leave the stem at different heights, 0.32 and 0.52 of the whole: 1.44 and 2.34 m
      // on the smaller cactus. They keep the stem's tint, which is still set.
      const float joint = height * (0.42f + 0.1f * side);
      mesh.Tube({{0, joint, 0}, {1.2f * side, joint + 0.2f, 0}, {1.3f * side, joint + 2, 0}}, 0.28f, sides);
    }
  });
}

Prop Bush(int variant, Color leaf) {
  Random random(variant + 31);
  PropBuilder bush;
  const float radius = 1.1f + 0.4f * float(variant);
  Lump(bush.body, {}, {{0.8f * radius, -0.4f}, {radius, 0.6f * radius}, {0, 1.25f * radius}}, 5, random,
       leaf.Shaded(0.8f), leaf.Shaded(1.2f));
  // The lesser lump goes into the detail mesh, which has its own, shorter distance in Build, so
  // the bush keeps its main shape without it.
  Lump(bush.detail, {radius, 0, 0.4f}, {{0.6f, -0.4f}, {0.8f, 0.45f}, {0, 1}}, 5, random, leaf, leaf.Shaded(1.3f));
  return bush.Build({1.5f, 1.5f}, {.detail = 40, .layer = Layer::SmallObject});
}

/// A few blades, with a blossom on each when `petals` is not clear.
Prop Tuft(int variant, Color petals, int layer) {
  Random random(variant + 41);
  PropBuilder tuft;
  for (int blade = 0; blade < 8; ++blade) {
    const Vec3 foot{random.Float(-0.8f, 0.8f), -0.1f, random.Float(-0.8f, 0.8f)};
    const Vec3 tip = foot + Vec3(random.Float(-0.2f, 0.2f), random.Float(0.35f, 0.6f), 0);
    tuft.body.Tint(kGrass.Shaded(random.Float(0.9f, 1.25f))).Cone(foot, tip, 0.1f, 0, 3, kOpen);
    // The blossom sits over the blade's tip, from 5 cm below it to 3 cm above. A clear colour has
    // no alpha and gives bare grass.
    if (petals.a > 0) tuft.body.Tint(petals).Cone(tip - kUp * 0.05f, tip + kUp * 0.03f, 0.13f, 0, 3, kOpen);
  }
  return tuft.Build({}, {.body = 55, .layer = layer});
}

void AddStone(MeshBuilder& mesh, Vec3 foot, float radius, float height, Random& random, Color color) {
  // Tilts the stone by up to 9 degrees, turns it freely and flattens it to 0.78 in depth. The tilt
  // can lift an edge by about 0.17 of the radius, which the 0.7 sunk below the ground hides.
  const auto lean = mesh.At(foot, Euler(random.Float(-9, 9), random.Float(0, 360), 0), {1, 1, 0.78f});
  Lump(mesh, {},
       {{1.1f * radius, -0.7f * radius}, {0.9f * radius, 0.5f * height}, {0.6f * radius, 0.94f * height}, {0, height}},
       5, random, color.Shaded(0.82f), color.Shaded(1.18f));
}

/// A tall stone with lesser ones against it.
Prop Rock(int variant, float size, Color color, float sight) {
  Random random(variant + 51);
  const float height = size * (1.1f + 0.45f * float(variant));
  PropBuilder rock;
  AddStone(rock.body, {}, 0.75f * size, height, random, color);
  for (int stone = 0; stone < 3; ++stone) {
    const Vec3 foot = AngleAxis(115 * float(stone), kUp) * kForward * (0.55f * size);
    // Three stones stand 115 degrees apart, at 0.7, 0.5 and 0.3 of the main height. The largest
    // belongs to the body, so the outline changes little when the other two go with the detail.
    AddStone(stone == 0 ? rock.body : rock.detail, foot, 0.45f * size, height * (0.7f - 0.2f * float(stone)), random,
             color.Shaded(random.Float(0.9f, 1.1f)));
  }
  // The detail distance grows with the size: 39 for a boulder of 1.3 and 180 for a crag of 6, both
  // below the body's sight.
  return rock.Trunk(0.8f * size, height).Shade(2 * size).Build(Vec2(1.4f * size), {.detail = 30 * size, .body = sight});
}

// Each wrapper takes a variant and nothing else, the form in which Once calls its makers.
Prop GreenPine(int variant) { return Pine(variant, Lerp(kPine, kLeaf, 0.75f)); }
Prop SnowyPine(int variant) { return Pine(variant, kSnow); }
Prop SummerTree(int variant) { return Broadleaf(variant, Lerp(kLeaf, kLime, 0.22f * float(variant)), 1); }
Prop AutumnTree(int variant) { return Broadleaf(variant, Lerp(kAutumn, kYellow, 0.5f * float(variant)), 1); }
Prop BlossomTree(int variant) { return Broadleaf(variant, kBlossom.Shaded(0.9f), 0.75f); }
Prop GreenBush(int variant) { return Bush(variant, kLeaf); }
Prop DryBush(int variant) { return Bush(variant, kDryGrass.Shaded(0.8f)); }
// Three colours for the three variants that Flowers asks for. A fourth variant would need a fourth
// colour.
Prop Flower(int variant) { return Tuft(variant, std::array{kChalk, kYellow, kPink}[variant], Layer::Default); }
Prop GrassTuft(int variant) { return Tuft(variant, kClear, Layer::Grass); }
Prop Boulder(int variant) { return Rock(variant, 1.3f, kRock, 200); }
Prop Crag(int variant) { return Rock(variant, 6, kRock.Shaded(1.1f), 420); }
Prop RedCrag(int variant) { return Rock(variant, 7, Lerp(kBrick, kDirt, 0.5f), 480); }

}  // namespace

const std::vector<Prop>& Pines() { return Once<GreenPine, 2>(); }
const std::vector<Prop>& SnowyPines() { return Once<SnowyPine, 2>(); }
const std::vector<Prop>& Broadleaves() { return Once<SummerTree, 2>(); }
const std::vector<Prop>& AutumnTrees() { return Once<AutumnTree, 2>(); }
const std::vector<Prop>& BlossomTrees() { return Once<BlossomTree, 1>(); }
const std::vector<Prop>& Cypresses() { return Once<Cypress, 1>(); }
const std::vector<Prop>& Palms() { return Once<Palm, 2>(); }
const std::vector<Prop>& Cacti() { return Once<Cactus, 2>(); }
const std::vector<Prop>& Bushes() { return Once<GreenBush, 2>(); }
const std::vector<Prop>& DryBushes() { return Once<DryBush, 2>(); }
const std::vector<Prop>& Flowers() { return Once<Flower, 3>(); }
const std::vector<Prop>& GrassTufts() { return Once<GrassTuft, 1>(); }
const std::vector<Prop>& Boulders() { return Once<Boulder, 2>(); }
const std::vector<Prop>& Crags() { return Once<Crag, 3>(); }
const std::vector<Prop>& RedCrags() { return Once<RedCrag, 3>(); }

}  // namespace cs::world::props
