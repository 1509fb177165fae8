/*
 * Draws a terrain as square patches whose detail follows the distance to the eye. Each submission
 * walks the quadtree from its roots, skips what the view does not see, and splits a patch until
 * its error is small enough on screen. Patches measure that error as they are made; their children
 * and meshes come only when first needed, and are dropped after long disuse. The chosen patches
 * are queued with one of two materials that share a colour map.
 */
#include "engine/render/terrain_patches.h"

#include "engine/render/draw_queue.h"
#include "engine/render/view.h"

namespace cs {
namespace {

constexpr int kQuads = 8;  // along a patch's side
constexpr int kSide = kQuads + 1;
constexpr int kCoarsestStep = 16;
constexpr int kForgetAfter = 600;  // submissions
// Level ground is lit and fogged at the corners of quads this long at most, which leaves it as it would look at every
// sample; fog is not linear, so much longer edges would show.
constexpr float kLongestLevelQuad = 64;  // metres

/// Terrain::pixelError that allows an error of the picture's whole height.
constexpr float kErrorScale = 26000;

Vec4 Bilinear(const Image& image, Vec2 uv) {
  // Texel centres lie at halves: in an image 4 wide, u = 0.5 gives 1.5, midway between texels 1
  // and 2.
  const Vec2 at =
      glm::clamp(uv * Vec2(image.width, image.height) - 0.5f, Vec2(0), Vec2(image.width - 1, image.height - 1));
  const auto texel = [&](int right, int up) {
    const Color32 color =
        image.At(std::min(int(at.x) + right, image.width - 1), std::min(int(at.y) + up, image.height - 1));
    return Vec4(color.r, color.g, color.b, color.a);
  };
  const Vec2 blend = glm::fract(at);
  if (blend == Vec2()) return texel(0, 0) / 255.f;
  return glm::mix(glm::mix(texel(0, 0), texel(1, 0), blend.x), glm::mix(texel(0, 1), texel(1, 1), blend.x), blend.y) /
         255.f;
}

// Without a splat the first layer counts alone. Dividing by the total keeps weights that do not
// add up to one from changing the brightness, and no weight at all gives mid-grey.
Color GroundColor(const TerrainData& data, Vec2 uv) {
  const Vec4 weights = data.splat.pixels.empty() ? Vec4(1, 0, 0, 0) : Bilinear(data.splat, uv);
  Vec3 color;
  float total = 0;
  for (int i = 0; i < std::min(int(data.layers.size()), 4); ++i) {
    const Color layer = data.layers[i].color;
    color += Vec3(layer.r, layer.g, layer.b) * weights[i];
    total += weights[i];
  }
  color = total > 0 ? color / total : Vec3(0.5f);
  if (!data.tint.pixels.empty()) color *= Vec3(Bilinear(data.tint, uv)) * 2.f;
  return {color.r, color.g, color.b};
}

/// Layers and tint blended once, so that a pixel of ground costs one look-up. Painting starts at once, on a worker.
TexturePtr ColorMap(const std::shared_ptr<const TerrainData>& data) {
  const int side = std::max({data->splat.width, data->tint.width, 1});
  // Holds the data by shared pointer, since the worker may still be painting after the terrain has
  // let go of it.
  const auto paint = [data, side] {
    Image map(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) map.At(x, y) = GroundColor(*data, (Vec2(x, y) + 0.5f) / float(side));
    }
    return map;
  };
  return Texture::PaintedAside(side, side, paint, {.mipmaps = false});
}

/// Hangs a strip below the edge that runs through `count` vertices from `first`, facing to the left of that run.
void AddSkirt(Mesh& mesh, int first, int stride, int count, float depth) {
  for (int i = 0; i < count; ++i) {
    const auto top = std::uint32_t(first + i * stride), bottom = std::uint32_t(mesh.positions.size());
    mesh.positions.push_back(mesh.positions[top] - kUp * depth);
    mesh.normals.push_back(mesh.normals[top]);
    mesh.uvs.push_back(mesh.uvs[top]);
    // The first vertex only starts the strip; each later one closes a quad with the pair before
    // it. A negative stride works too, as the unsigned subtraction wraps round.
    if (i > 0) mesh.indices.insert(mesh.indices.end(), {top - stride, bottom - 1, top, top, bottom - 1, bottom});
  }
}

}  // namespace

// The constructor relies on this: were the cells no multiple of kQuads, its halving of the step
// would reach zero and divide by it. Sample() also trusts the number of heights.
bool TerrainPatches::CanDraw(const TerrainData& data) {
  return data.resolution > kQuads && (data.resolution - 1) % kQuads == 0 &&
         data.heights.size() == std::size_t(data.resolution) * data.resolution;
}

// The colour map is made from m_data, which therefore has to stay declared before the materials.
TerrainPatches::TerrainPatches(std::shared_ptr<const TerrainData> data)
    : m_data(std::move(data)), m_plain(Shaders::kGround, kWhite, ColorMap(m_data)) {
  m_plain.depthBias = -1;
  m_grained = m_plain;
  m_grained.SetTexture("_Grain", m_data->grain);
  m_grained.SetTextureScale("_Grain", Vec2(m_data->size / m_data->grainSize));

  const int cells = m_data->resolution - 1;
  // The largest step whose patches tile the grid exactly: 512 cells keep 16 and give 4 by 4 roots,
  // while 96 cells come down to 4 and give 3 by 3.
  int step = kCoarsestStep;
  while (cells % (step * kQuads) != 0) step /= 2;
  for (int row = 0; row < cells; row += step * kQuads) {
    for (int column = 0; column < cells; column += step * kQuads) m_roots.push_back(MakePatch(column, row, step));
  }
}

TerrainPatches::Patch TerrainPatches::MakePatch(int column, int row, int step) const {
  Patch patch{column, row, step};
  for (int i = 0; i < kSide * kSide; ++i)
    patch.heights.push_back(Sample(column + i % kSide * step, row + i / kSide * step));

  // Calls visit(corner indices, true height, how far the quad lies above it) for each sample under each quad.
  const auto forEachSample = [&](auto&& visit) {
    for (int quad = 0; quad < kQuads * kQuads; ++quad) {
      const int x = quad % kQuads, z = quad / kQuads, first = z * kSide + x;
      const std::array corners{first, first + 1, first + kSide, first + kSide + 1};
      const std::array heights{patch.heights[corners[0]], patch.heights[corners[1]], patch.heights[corners[2]],
                               patch.heights[corners[3]]};
      for (int down = 0; down <= step; ++down) {
        for (int across = 0; across <= step; ++across) {
          const float truth = Sample(column + x * step + across, row + z * step + down);
          visit(corners, truth, HeightInCell(heights, Vec2(across, down) / float(step)) - truth);
        }
      }
    }
  };

  // Each corner sinks by the greatest excess in the quads that touch it, which brings every quad
  // down to the true samples or below. If corners at 10 m span a sample at 7 m, all four drop to 7
  // m.
  std::vector<float> drops(patch.heights.size());
  forEachSample([&](const auto& corners, float, float excess) {
    for (const int corner : corners) drops[corner] = std::max(drops[corner], excess);
  });
  for (std::size_t i = 0; i < drops.size(); ++i) patch.heights[i] -= drops[i];

  float lowest = std::ranges::min(patch.heights), highest = lowest;
  // This second pass sees the lowered heights, so the error is how far the patch now lies below
  // the ground. The bounds reach up to the true samples, not just to the sunken surface.
  forEachSample([&](const auto&, float truth, float excess) {
    patch.error = std::max(patch.error, -excess);
    highest = std::max(highest, truth);
  });
  const float cell = m_data->CellSize(), side = cell * float(step * kQuads);
  const Vec3 low(cell * float(column), lowest, cell * float(row));
  patch.bounds = {low, {low.x + side, highest, low.z + side}};
  return patch;
}

int TerrainPatches::QuadsAlongSide(const Patch& patch) const {
  const auto normalAt = [&](int i) {
    return m_data->NormalAt(float(patch.column + i % kSide * patch.step) * m_data->CellSize(),
                            float(patch.row + i / kSide * patch.step) * m_data->CellSize());
  };
  const Vec3 normal = normalAt(0);
  // Heights and normals must match exactly, as a normal also depends on samples beyond the patch's
  // edge.
  for (int i = 0; i < kSide * kSide; ++i) {
    if (patch.heights[i] != patch.heights[0] || normalAt(i) != normal) return kQuads;
  }
  // Doubling keeps the count a divisor of kQuads, as MakeMesh's stride needs. A level side of 128
  // m gets 2 quads of 64 m.
  const float side = m_data->CellSize() * float(patch.step * kQuads);
  int quads = 1;
  while (quads < kQuads && side / float(quads) > kLongestLevelQuad) quads *= 2;
  return quads;
}

std::unique_ptr<Mesh> TerrainPatches::MakeMesh(const Patch& patch) const {
  const int quads = QuadsAlongSide(patch), side = quads + 1, stride = kQuads / quads;
  auto mesh = std::make_unique<Mesh>();
  for (int i = 0; i < side * side; ++i) {
    const int x = i % side * stride, z = i / side * stride;
    const Vec2 at = Vec2(patch.column + x * patch.step, patch.row + z * patch.step) * m_data->CellSize();
    mesh->positions.emplace_back(at.x, patch.heights[z * kSide + x], at.y);
    mesh->normals.push_back(m_data->NormalAt(at.x, at.y));
    mesh->uvs.push_back(at / m_data->size);
  }
  for (int quad = 0; quad < quads * quads; ++quad) {
    const auto near = std::uint32_t(quad / quads * side + quad % quads), far = near + std::uint32_t(side);
    // Both triangles share the edge from far to near + 1, the same diagonal by which HeightInCell
    // measured the error.
    mesh->indices.insert(mesh->indices.end(), {near, far, near + 1, near + 1, far, far + 1});
  }
  // The quad's length still leaves a skirt where the error is zero.
  const float depth = 2 * patch.error + m_data->CellSize() * float(patch.step);
  const int last = side * side - 1;
  // The four runs go round the patch in one direction, so that every strip faces outwards. With 8
  // quads they start at vertices 0, 72, 80 and 8.
  AddSkirt(*mesh, 0, side, side, depth);
  AddSkirt(*mesh, last - quads, 1, side, depth);
  AddSkirt(*mesh, last, -side, side, depth);
  AddSkirt(*mesh, quads, -1, side, depth);
  return mesh;
}

void TerrainPatches::Choose(Patch& patch, const Terrain& terrain, const View& view, std::vector<Patch*>& chosen) {
  const Vec3 origin = terrain.Object().Position();
  const Bounds bounds{patch.bounds.min + origin, patch.bounds.max + origin};
  if (!view.Sees(bounds, terrain.Object().Layer())) return;
  // Stamped only once seen, so that patches out of view grow old for Forget(). Parents that are
  // split are stamped as well, which keeps their children.
  patch.lastUse = m_submissions;

  const float distance = Distance(bounds, view.eye);
  // Tolerance grows with the haze: 1.5 times at half the range, 3 times at its end.
  const float hazeSlack = 1 + 2 * Square(distance / view.range);
  // A pixelError of 170 on a picture 1080 pixels high allows about 7 pixels before the slack.
  const float allowed = terrain.pixelError / kErrorScale * view.heightInPixels * hazeSlack;
  if (patch.step == 1 || view.Pixels(patch.error, distance) <= allowed) return chosen.push_back(&patch);

  // All four children are in place before any is visited, because `chosen` keeps pointers into
  // this vector and its growth would move them.
  if (patch.children.empty()) {
    const int step = patch.step / 2, half = step * kQuads;
    for (int i = 0; i < 4; ++i)
      patch.children.push_back(MakePatch(patch.column + i % 2 * half, patch.row + i / 2 * half, step));
  }
  for (Patch& child : patch.children) Choose(child, terrain, view, chosen);
}

void TerrainPatches::Forget(Patch& patch) {
  // Checked once in kForgetAfter submissions, so a patch goes after 600 to 1199 without use. Roots
  // themselves stay and keep their heights.
  if (m_submissions - patch.lastUse >= kForgetAfter) {
    patch.mesh.reset();
    patch.children.clear();
  }
  for (Patch& child : patch.children) Forget(child);
}

void TerrainPatches::Submit(const Terrain& terrain, const View& view, DrawQueue& queue) {
  // Forgetting has to come before choosing, or it could destroy patches that are already chosen.
  if (++m_submissions % kForgetAfter == 0) {
    for (Patch& root : m_roots) Forget(root);
  }
  std::vector<Patch*> chosen;
  for (Patch& root : m_roots) Choose(root, terrain, view, chosen);

  const Color tint = terrain.material ? terrain.material->MainColor() : kWhite;
  m_plain.SetColor(tint);
  m_grained.SetColor(tint);
  // Mipmaps have turned the grain to flat grey long before the base map's distance.
  const float grainDistance = terrain.plainShading ? 0 : terrain.baseMapDistance / 3;
  m_grained.SetFloat("_GrainDistance", grainDistance);

  const Vec3 origin = terrain.Object().Position();
  DrawItem item{.layer = terrain.Object().Layer()};
  // One placement serves all patches, since their vertices are relative to the terrain's corner.
  queue.Place(item, std::array{Instance{Instance::RowsOf(Placement(origin))}});
  for (Patch* patch : chosen) {
    if (!patch->mesh) patch->mesh = MakeMesh(*patch);
    item.mesh = patch->mesh.get();
    item.bounds = {patch->bounds.min + origin, patch->bounds.max + origin};
    item.distance = Distance(item.bounds, view.eye);
    // Plain shading sets the grain's distance to 0, which no distance is below, so all patches
    // then take the plain material.
    item.material = item.distance < grainDistance ? &m_grained : &m_plain;
    item.shadowed = !terrain.plainShading && view.HasShadowsOn(item.bounds, item.distance);
    queue.Show(item);
  }
}

}  // namespace cs
