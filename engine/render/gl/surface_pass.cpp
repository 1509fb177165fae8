/*
 * Turns draw items into GL draws, using one program for each combination of feature bits. Prepare
 * opens a shot: it raises the shot number, uploads the instances and brings the shadow map up to
 * date, so it has to come before Draw and Project. Draw chooses features for its items, may
 * regroup them, and hands them to DrawAll, which gets programs from Use; that compiles a variant
 * when first asked for it and sends the shared uniforms once a shot. Project goes over items
 * again, with the projector's features in place of the material's own.
 */
#include "engine/render/gl/surface_pass.h"

#include <algorithm>
#include <array>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/gl/shader_sources.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/noise_maps.h"
#include "engine/render/shot.h"

namespace cs::gl {
namespace {

using Kind = Shaders::Definition::Kind;

/// The defines of the surface shader, as bits.
// clang-format off
enum Feature : unsigned {
  // Bit numbers index kFeatureNames, so a new feature needs its name at the same position there.
  // The combined bits are also the key of m_variants.
  kPaint = 1 << 0, kGlass = 1 << 1, kWater = 1 << 2, kUnlit = 1 << 3, kGround = 1 << 4, kPuff = 1 << 5,
  kCutout = 1 << 6, kBlended = 1 << 7, kAdditive = 1 << 8, kTextured = 1 << 9, kGrained = 1 << 10, kCube = 1 << 11,
  kDissolving = 1 << 12, kFog = 1 << 13, kShadowed = 1 << 14, kLamps = 1 << 15, kDepthOnly = 1 << 16,
  kProjected = 1 << 17, kPerVertex = 1 << 18,
};
// In the order of the bits: bit 9, kTextured, defines TEXTURED.
constexpr const char* kFeatureNames[] = {
  "PAINT", "GLASS", "WATER", "UNLIT", "GROUND", "PUFF",
  "CUTOUT", "BLENDED", "ADDITIVE", "TEXTURED", "GRAINED", "CUBE",
  "DISSOLVING", "FOG", "SHADOWED", "LAMPS", "DEPTH_ONLY",
  "PROJECTED", "PER_VERTEX",
};
// clang-format on

constexpr float kLongestFoggedEdge =
    130;  // metres; fog is not linear, so it would show wrongly between farther vertices
// Counted over one DrawAll, not over the whole shot.
constexpr int kTrianglesPerFlush = 12000;
/// Things are grouped apart within each of these distances and beyond them, so that what is near, which covers the
/// most of the picture, still goes first and hides from the rasteriser what lies behind it.
constexpr std::array kGroupingBands{15.f, 40.f, 100.f, 250.f};  // metres
constexpr float kShadowOffsetTexels = 2;  // along the normal, so that a surface does not shade itself
constexpr float kLampStrength = 2;
// Compared with the strongest colour channel for an additive projector, and with alpha otherwise.
constexpr float kFaintestProjection = 0.01f;
constexpr int kNewVariantsAShot = 2;  // beyond those, a stand-in where there is one

// Kinds not listed are opaque and lit, with no define of their own.
unsigned FeaturesOf(Kind kind) {
  switch (kind) {
    case Kind::LitCutout:
      return kCutout;
    case Kind::LitTransparent:
      return kBlended;
    case Kind::Paint:
      return kPaint;
    case Kind::Glass:
      return kGlass | kBlended;
    case Kind::Water:
      return kWater | kBlended;
    case Kind::Unlit:
      return kUnlit;
    case Kind::UnlitTransparent:
      return kUnlit | kBlended;
    case Kind::Additive:
      return kUnlit | kAdditive;
    case Kind::Ground:
      return kGround;
    case Kind::Puff:
      return kPuff | kBlended;
    default:
      return 0;
  }
}

// SetMaterial dereferences textures on the strength of these bits without testing them again, so a
// bit may be set only when its texture is there.
unsigned FeaturesOf(const Material& material) {
  unsigned features = FeaturesOf(material.Definition().kind);
  if (material.MainTexture()) features |= kTextured;
  if (features & kGround && material.GetTexture("_Grain")) features |= kGrained;
  if (features & kPaint && material.GetFloat("_SliceAmount") > 0) features |= kDissolving;
  if (features & (kPaint | kGlass)) {
    // A flat texture under this name must not reach the cube sampler, hence the test of its type.
    if (const TexturePtr cube = material.GetTexture("_Cube"); cube && cube->IsCube()) features |= kCube;
  }
  return features;
}

/// What the item's place adds to its material's features.
unsigned FeaturesAt(const DrawItem& item, const Shot& shot, bool lit) {
  // The offset to the corner of the box farthest from the eye, found axis by axis: with x from -3
  // to 10 around the eye it takes 10. If even that corner is in clear air, the item needs no fog.
  const Vec3 farthest = glm::max(glm::abs(item.bounds.min - shot.view.eye), glm::abs(item.bounds.max - shot.view.eye));
  const auto reaches = [&](const Light* lamp) {
    return Distance(item.bounds, lamp->Object().Position()) < lamp->range;
  };
  unsigned features = 0;
  if (item.material->fog && Length(farthest) > shot.ClearDistance()) features |= kFog;
  if (lit && item.shadowed) features |= kShadowed;
  if (lit && std::ranges::any_of(shot.lamps, reaches)) features |= kLamps;
  return features;
}

// Decides culling in DrawMesh and is part of the state that GroupByState sorts by, so that both
// agree on when the culling changes.
bool IsTwoSided(const Material& material) {
  const Kind kind = material.Definition().kind;
  return material.twoSided || kind == Kind::LitCutout || kind == Kind::UnlitTransparent || kind == Kind::Additive ||
         kind == Kind::Puff;
}

bool CanShadePerVertex(const DrawItem& item, unsigned features) {
  // The mask lists what the matte shaders may be asked for; one bit outside it, such as kLamps or
  // kCutout, keeps the item on the full surface shader.
  if (features & ~(kGround | kGrained | kTextured | kFog | kShadowed) || item.material->twoSided) return false;
  // The edge is measured in the mesh, so it is scaled first: 50 metres at a scale of 2 makes 100
  // and passes, at a scale of 3 makes 150 and does not. Without kFog the length does not matter.
  return !(features & kFog) || MeshBuffers::Of(*item.mesh).LongestEdge() * item.scale < kLongestFoggedEdge;
}

// Yields one define per set bit, which Use puts ahead of the shader text so that its conditions
// see them.
std::string Defines(unsigned features) {
  std::string defines;
  for (std::size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
    if (features >> bit & 1) defines += std::string("#define ") + kFeatureNames[bit] + "\n";
  }
  return defines;
}

// Three vectors per lamp, in the order of shot.lamps: offset from the eye with one over the range,
// light with the steepness of the cone's rim, and direction with the cosine at that rim.
std::vector<Vec4> PackLamps(const Shot& shot) {
  std::vector<Vec4> packed;
  for (const Light* lamp : shot.lamps) {
    // No cosine is as low as -2, so a lamp that is not a spot has no direction outside its cone.
    // Its steepness is 3 / 3 = 1, while a spot of 60 degrees has an edge of 0.866 and a steepness
    // of about 22.
    const float edge = lamp->kind == Light::Kind::Spot ? std::cos(lamp->spotAngle / 2 * kDegToRad) : -2;
    packed.emplace_back(lamp->Object().Position() - shot.view.eye, 1 / lamp->range);
    // The lower bound keeps a spot of zero angle, whose edge is 1, from dividing by zero.
    packed.emplace_back(AsLight(lamp->color, lamp->intensity * kLampStrength), 3 / std::max(1 - edge, 1e-3f));
    packed.emplace_back(lamp->Object().Forward(), edge);
  }
  return packed;
}

void SetDepthBias(int bias) {
  SetEnabled(GL_POLYGON_OFFSET_FILL, bias != 0);
  // Negative offsets pull a surface towards the viewer: a bias of 2 gives -0.8 and -8, so it wins
  // over a surface in the same plane.
  glPolygonOffset(-0.4f * float(bias), -4.f * float(bias));
}

Mat4 ProjectionOf(const Projector& projector) {
  if (!projector.orthographic) {
    // Both projections are left-handed with clip depth from -1 to 1, which is what the corners in
    // CoveredPixels assume.
    return glm::perspectiveLH_NO(projector.fieldOfView * kDegToRad, projector.aspect, projector.nearClip,
                                 projector.farClip);
  }
  // The size is half the height: 5 at an aspect of 2 spans 20 by 10.
  const Vec2 half = Vec2(projector.aspect, 1) * projector.orthographicSize;
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, projector.nearClip, projector.farClip);
}

/// The part of `pixels` that a frustum may cover, given the way from its clip space to the camera's.
Rect CoveredPixels(const Mat4& toCamera, Rect pixels) {
  // Starts inside out, so that the corners can only widen it. For a frustum wholly off to the
  // right, low stays at 1 and high is clamped to 1, which leaves a width of 0 and lets Project
  // stop early.
  Vec2 low(1), high(-1);
  for (int corner = 0; corner < 8; ++corner) {
    const Vec4 clip = toCamera * Vec4(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1, 1);
    // A corner level with or behind the camera has no usable projection, so the whole area is
    // taken.
    if (clip.w <= 0) return pixels;
    low = glm::min(low, Vec2(clip) / clip.w);
    high = glm::max(high, Vec2(clip) / clip.w);
  }
  const auto toPixels = [&](Vec2 clip) {
    return pixels.Min() + glm::clamp(clip * 0.5f + 0.5f, 0.f, 1.f) * pixels.Size();
  };
  // Clip -0.5 to 0.5 across 800 pixels gives a corner at 200 and a width of 400.
  const Vec2 corner = toPixels(low), size = toPixels(high) - corner;
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

// Needs a current GL context. The wave map serves water whose material lacks a texture of its own.
SurfacePass::SurfacePass() : m_waves(WaveMap()) {
  // What a mesh without normals or colours has.
  glVertexAttrib3f(kNormal, 0, 1, 0);
  glVertexAttrib4f(kColor, 1, 1, 1, 1);
}

void SurfacePass::Prepare(const Shot& shot, const DrawQueue& queue) {
  // Marks the shared uniforms of every variant as out of date; Use compares against this number.
  ++m_shotNumber;
  m_madeThisShot.clear();
  glBindBuffer(GL_ARRAY_BUFFER, m_instances);
  // Done before the shadows, as casters draw from this buffer too. It replaces the whole storage,
  // so the offsets of the shot before no longer hold.
  glBufferData(GL_ARRAY_BUFFER, std::span(queue.instances).size_bytes(), queue.instances.data(), GL_STREAM_DRAW);
  if (!shot.view.shadows) return;
  if (!m_shadowMapsMade) MakeShadowMaps();
  // The still casters come first, because DrawMovingShadows copies from the map they are drawn
  // into.
  if (shot.view.shadows->stillRedrawn) DrawStillShadows(shot, queue.stillCasters);
  DrawMovingShadows(shot, queue.casters);
}

void SurfacePass::MakeShadowMaps() {
  for (const auto& [map, target] :
       {std::pair<GLuint, GLuint>(m_stillMap, m_stillTarget), {m_shadowMap, m_shadowTarget}}) {
    BindTexture(kScratchUnit, map);
    SetSampling(GL_TEXTURE_2D, {.mipmaps = false});
    // Makes a lookup return the result of a depth comparison, as a sampler2DShadow requires.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // This storage cannot be allocated twice for one texture, so m_shadowMapsMade has to guard the
    // call. Both maps share format and size, since a depth blit between them needs matching
    // formats.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Shot::kKeptShadowMapSide, Shot::kKeptShadowMapSide);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
  }
  m_shadowMapsMade = true;
}

void SurfacePass::DrawStillShadows(const Shot& shot, std::span<const DrawItem> casters) {
  // Into both maps: a copy of the whole would wait for the first to be drawn, and then take as long again.
  for (const GLuint target : {GLuint(m_stillTarget), GLuint(m_shadowTarget)}) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    SetViewport({0, 0, Shot::kKeptShadowMapSide, Shot::kKeptShadowMapSide});
    // Clearing depth obeys the depth mask, which a blended draw before this may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(shot, casters);
  }
  // The map looked up in was just wiped and redrawn, so there is nothing left to take back.
  m_moved.clear();
}

void SurfacePass::DrawMovingShadows(const Shot& shot, std::span<const DrawItem> casters) {
  // Reading and drawing have separate targets here: the blits go from the still map to the one
  // looked up in, and DrawCasters then draws into the latter.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_stillTarget);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_shadowTarget);
  SetViewport({0, 0, Shot::kKeptShadowMapSide, Shot::kKeptShadowMapSide});
  // Without a scissor a software rasteriser copies the texels as they are. With one it draws them, which needs
  // shaders and states of its own that it compiles, and may compile again when it has too many kept.
  glDisable(GL_SCISSOR_TEST);
  // Puts the still shadows back where moving casters were in the last shot. This must precede the
  // new casters, or it would erase them.
  for (const auto& [low, high] : m_moved)
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  // Other code sets only the scissor's rectangle and counts on the test being enabled.
  glEnable(GL_SCISSOR_TEST);
  DrawCasters(shot, casters);

  // The texels that each caster may cover, joined where they overlap.
  m_moved.clear();
  for (const DrawItem& item : casters) {
    // Bounds are in world space while toShadow takes offsets from the eye, so the eye is
    // subtracted first.
    const Bounds clip = item.bounds.Transformed(shot.toShadow * Placement(-shot.view.eye));
    const auto toTexels = [](Vec2 at, float round) {
      return glm::clamp(glm::ivec2(glm::floor((at * 0.5f + 0.5f) * float(Shot::kKeptShadowMapSide) + round)), 0,
                        Shot::kKeptShadowMapSide);
    };
    // Widens the area by at least a texel on each side, with the upper end exclusive: 10.4 to 20.6
    // becomes 9 to 22, which covers texels 9 to 21.
    Texels covered{toTexels(Vec2(clip.min), -1), toTexels(Vec2(clip.max), 2)};
    // A caster off the map clamps to an empty rectangle and leaves nothing to restore.
    if (glm::any(glm::greaterThanEqual(covered.low, covered.high))) continue;
    for (auto other = m_moved.begin(); other != m_moved.end();) {
      // Rectangles that merely touch are joined as well. The grown one goes on to be compared with
      // the rest of the list.
      if (glm::all(glm::lessThanEqual(other->low, covered.high)) &&
          glm::all(glm::lessThanEqual(covered.low, other->high))) {
        covered = {glm::min(covered.low, other->low), glm::max(covered.high, other->high)};
        other = m_moved.erase(other);
      } else {
        ++other;
      }
    }
    m_moved.push_back(covered);
  }
}

// Sets blending, depth writes and offset once for all casters, because DrawAll leaves these alone
// for depth-only variants.
void SurfacePass::DrawCasters(const Shot& shot, std::span<const DrawItem> casters) {
  SetBlend(Blend::None);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  // A positive offset moves the stored depth away from the light, against surfaces shading
  // themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The same as ever, as a software rasteriser compiles the way it sets up triangles for each offset.
  glPolygonOffset(1.2f, 6);
  std::vector<Setup> setups;
  for (const DrawItem& item : casters) {
    const bool cutout = item.material->Definition().kind == Kind::LitCutout;
    // Solid casters carry no material, so they share a variant and need no material uniforms.
    // Cutouts keep theirs, as its texture shapes the shadow.
    setups.push_back({&item, cutout ? item.material : nullptr, kDepthOnly | (cutout ? FeaturesOf(*item.material) : 0)});
  }
  GroupByState(setups);
  DrawAll(shot, setups, false);
}

namespace {

/// The variant for an item's material and place.
unsigned Compose(const DrawItem& item, unsigned features) {
  // Comes before fog is added below, so that a mesh with long edges in clear air still counts as
  // fit for shading per vertex. Dropping kGround lets ground and plain surfaces share a variant.
  if (CanShadePerVertex(item, features)) features = (features | kPerVertex) & ~kGround;
  // Each variant stalls the frame that first needs it, so none is made just to save a little fog.
  if (item.material->fog && features & (kPerVertex | kPaint | kGlass | kUnlit)) features |= kFog;
  return features;
}

}  // namespace

std::vector<SurfacePass::Setup> SurfacePass::SetUp(const Shot& shot, std::span<const DrawItem> items) {
  std::vector<Setup> setups;
  setups.reserve(items.size());
  for (const DrawItem& item : items) {
    const unsigned own = FeaturesOf(*item.material);
    // These kinds take neither shadow nor lamp features, and for them SetUp looks for no
    // substitute.
    const bool lit = !(own & (kUnlit | kPuff | kWater));
    const unsigned place = FeaturesAt(item, shot, lit);
    unsigned features = Compose(item, own | place);
    // Made as they are first drawn, so that the rasteriser works on what went before meanwhile.
    if (!m_variants.contains(features) && std::ranges::find(m_madeThisShot, features) == m_madeThisShot.end()) {
      // Flips the lamp bit alone: an item that needs lamps looks for the variant without them, and
      // the other way round.
      const auto standIn = lit ? m_variants.find(Compose(item, own | (place ^ kLamps))) : m_variants.end();
      // The limit yields whenever there is no fit substitute, so a shot can make more than two. In
      // shot 8 a substitute must have been used in shot 7 or already in shot 8.
      if (std::ssize(m_madeThisShot) < kNewVariantsAShot || standIn == m_variants.end() ||
          standIn->second.shotNumber < m_shotNumber - 1) {
        m_madeThisShot.push_back(features);
      } else {
        features = standIn->first;
      }
    }
    setups.push_back({&item, item.material, features});
  }
  return setups;
}

void SurfacePass::GroupByState(std::vector<Setup>& setups) {
  using State = std::tuple<unsigned, const Material*, bool, bool>;
  std::vector<unsigned> programs;
  std::vector<State> groups;
  const auto indexIn = [](auto& seen, const auto& value) {
    const auto found = std::ranges::find(seen, value);
    if (found == seen.end()) seen.push_back(value);
    return std::size_t(found - seen.begin());
  };
  std::vector<std::pair<std::tuple<std::size_t, std::size_t, std::size_t>, Setup>> grouped;
  grouped.reserve(setups.size());
  // Only ever rises while the list is walked: distances of 20, 10 and 50 give bands 1, 1 and 2. A
  // distance of exactly 15 belongs to band 1.
  std::size_t band = 0;
  for (const Setup& setup : setups) {
    // Whatever is costly to change between draws belongs in here; items that differ in one of
    // these fall into separate groups.
    const State state{setup.features, setup.material, IsTwoSided(*setup.item->material), setup.item->mirrored};
    // Never back to a nearer band, as what comes later in the order given was meant to.
    band = std::max(
        band, std::size_t(std::ranges::upper_bound(kGroupingBands, setup.item->distance) - kGroupingBands.begin()));
    grouped.push_back({{band, indexIn(programs, setup.features), indexIn(groups, state)}, setup});
  }
  // Stable, so that items with equal keys keep the order they were given in. The key compares band
  // first, then program, then state.
  std::ranges::stable_sort(grouped, {}, [](const auto& entry) { return entry.first; });
  for (std::size_t i = 0; i < setups.size(); ++i) setups[i] = grouped[i].second;
}

void SurfacePass::DrawAll(const Shot& shot, std::span<const Setup> setups, bool mirroredView) {
  // The counters run on across calls, so the flushes are measured from where this one began.
  const int trianglesBefore = Counters().triangles;
  int flushes = 0;
  const Program* programSet = nullptr;
  const Material* materialSet = nullptr;
  for (const auto& [item, material, features] : setups) {
    // A software rasteriser fills nothing until it is flushed; this lets it work while more triangles are set up.
    if (Counters().triangles - trianglesBefore > (flushes + 1) * kTrianglesPerFlush) {
      glFlush();
      ++flushes;
    }
    Program* program = Use(features, shot);
    // An item whose variant did not compile is left out, and the others still draw.
    if (!program) continue;
    // A program keeps the uniforms of the item before, when it drew that.
    if (material && (program != programSet || material != materialSet)) SetMaterial(*program, features, *material);
    programSet = program;
    materialSet = material;
    // Also guards the material, which is null for solid shadow casters.
    if (!(features & kDepthOnly)) {
      SetBlend(features & kAdditive ? Blend::Add : features & kBlended ? Blend::Alpha : Blend::None);
      // See-through surfaces are tested against depth but do not write it, so that they hide
      // nothing drawn after them.
      glDepthMask(!(features & (kAdditive | kBlended)));
      SetDepthBias(material->depthBias);
    }
    DrawMesh(*item, mirroredView);
  }
}

void SurfacePass::Draw(const Shot& shot, std::span<const DrawItem> items, Order order) {
  glEnable(GL_DEPTH_TEST);
  std::vector<Setup> setups = SetUp(shot, items);
  // Grouping changes the order, so items that must blend in a set sequence need Order::AsGiven.
  if (order == Order::ByState) GroupByState(setups);
  DrawAll(shot, setups, shot.camera.invertCulling);
}

void SurfacePass::Project(const Shot& shot, const Projector& projector, std::span<const DrawItem> items, Rect pixels) {
  const Color color = projector.material->MainColor();
  const bool additive = projector.material->Definition().kind == Kind::Additive;
  if ((additive ? std::max({color.r, color.g, color.b}) : color.a) < kFaintestProjection) return;

  // Relative to the eye, like the offsets that the shaders work with.
  const Vec3 source = projector.Object().Position() - shot.view.eye, axis = projector.Object().Forward();
  const Mat4 toProjector = ProjectionOf(projector) * glm::inverse(Placement(source, projector.Object().Rotation()));
  // The items' bounds are in world space, so the eye is subtracted before the projector's matrix
  // applies.
  const Frustum beam(toProjector * Placement(-shot.view.eye));
  // Goes from the projector's clip space back to offsets from the eye, then on to the camera's
  // clip space.
  const Rect covered = CoveredPixels(shot.toClip * glm::inverse(toProjector), pixels);
  if (covered.width < 1 || covered.height < 1) return;

  const TexturePtr slide = projector.material->GetTexture("_ShadowTex");
  SetScissor(covered);
  SetBlend(additive ? Blend::Add : Blend::Alpha);
  // The picture lies on surfaces whose depth is already there, so it adds none.
  glDepthMask(GL_FALSE);
  for (const DrawItem& item : items) {
    if (projector.onlyOn && (projector.onlyOn != item.object || item.slot != 0)) continue;
    if (projector.ignoreLayers & MaskOf(item.layer) || item.instanceCount > 1 || !beam.Touches(item.bounds)) continue;
    // Takes fog, and shadows and lamps unless additive, from the item's place, so that the picture
    // is lit as the surface under it is.
    const unsigned features =
        kProjected | (additive ? kAdditive : 0u) | (slide ? kTextured : 0u) | FeaturesAt(item, shot, !additive);
    Program* program = Use(features, shot);
    if (!program) continue;
    program->Set("uColor", color);
    program->Set("uToProjector", toProjector);
    // A plane equation that runs from 0 at the near clip to 1 at the far one: with clips at 1 and
    // 11, a point 6 metres along the axis gives (6 - 1) / 10 = 0.5.
    program->Set("uProjectorDepth",
                 Vec4(axis, -Dot(axis, source) - projector.nearClip) / (projector.farClip - projector.nearClip));
    // The last component tells the two apart: 0 marks a direction shared by all points, 1 a
    // position that rays spread from.
    program->Set("uProjectorSource", projector.orthographic ? Vec4(-axis, 0) : Vec4(source, 1));
    if (slide) Bind(*program, "uMainTexture", *slide);
    // The item's bias, not the projector's, so that the depth matches what the item itself was
    // drawn with.
    SetDepthBias(item.material->depthBias);
    DrawMesh(item, shot.camera.invertCulling);
  }
  // The returns above come before the scissor is narrowed, so this is the one place that has to
  // restore it.
  SetScissor(pixels);
}

Program* SurfacePass::Use(unsigned features, const Shot& shot) {
  auto found = m_variants.find(features);
  if (found == m_variants.end()) {
    // The defines go first, as conditions further down depend on them, and kAir precedes the code
    // that calls it.
    const std::string common = Defines(features) + glsl::kAir;
    const bool matte = features & kPerVertex;
    const std::string vertex = common + glsl::kPlacement + (matte ? glsl::kMatteVertex : glsl::kSurfaceVertex);
    // Elements of a map stay where they are as others are added, so the program pointers that
    // DrawAll holds remain valid.
    found = m_variants.try_emplace(features, vertex, common + (matte ? glsl::kMatteFragment : glsl::kSurfaceFragment))
                .first;
  }
  Program& program = found->second.program;
  // A failed variant stays in the map, which spares compiling it again for each item that asks.
  if (!program.IsValid()) return nullptr;
  program.Use();
  // Sends the shared uniforms on the first use in a shot only. A new variant starts at 0 and
  // Prepare counts from 1, so it gets them too.
  if (std::exchange(found->second.shotNumber, m_shotNumber) != m_shotNumber) SetShot(program, features, shot);
  // Texture units belong to the context and not to the program, so another draw may have changed
  // this one since.
  if (features & kShadowed) BindTexture(program.UnitOf("uShadowMap"), m_shadowMap);
  return &program;
}

void SurfacePass::SetShot(Program& program, unsigned features, const Shot& shot) const {
  program.Set("uEye", shot.view.eye);
  // A depth-only variant sees the scene from the sun, and needs nothing beyond this matrix and the
  // eye.
  program.Set("uToClip", features & kDepthOnly ? shot.toShadow : shot.toClip);
  if (features & kDepthOnly) return;

  SetAir(program, shot);
  program.Set("uFog", shot.fog);
  // The alpha is 1 for a plain background and 0 otherwise, so fog fades to that flat colour or to
  // the sky's.
  program.Set("uFlatFog", shot.camera.backgroundColor.WithAlpha(shot.camera.background == Camera::Background::Color));
  if (features & kShadowed) {
    program.Set("uToShadow", shot.toShadowMap);
    program.Set("uShadowWindow", shot.shadowWindow);
    // Turns an offset in texels into one in metres: a texel of 0.05 gives 0.1.
    program.Set("uShadowOffset", shot.shadowTexel * kShadowOffsetTexels);
  }
  if (features & kLamps) {
    program.Set("uLampCount", float(shot.lamps.size()));
    program.SetArray("uLamps", PackLamps(shot));
  }
}

void SurfacePass::SetMaterial(Program& program, unsigned features, const Material& material) const {
  const Material::Property* main = material.Find("_MainTex");
  program.Set("uColor", material.MainColor());
  // Scale, then offset; without the property, texture coordinates pass unchanged.
  program.Set("uUvTransform", main ? Vec4(main->scale, main->offset) : Vec4(1, 1, 0, 0));
  // Sent even when there is no emission, or the glow of the material before would remain in the
  // program.
  program.Set("uEmission", material.HasKeyword("_EMISSION") ? material.GetColor("_EmissionColor") : kClear);
  if (features & kTextured) Bind(program, "uMainTexture", *main->texture);
  if (features & kUnlit) program.Set("uDisplacement", material.GetFloat("_DispAmount"));
  if (features & kCube) Bind(program, "uCube", *material.GetTexture("_Cube"));
  if (features & kDissolving)
    program.Set("uDissolve", Vec3(material.GetFloat("_SliceAmount"), material.GetFloat("_EmissionAmount"), 0));
  if (features & (kPaint | kGlass | kWater)) {
    // Applies only when the material has no _Reflection; a value of 0 set there is kept.
    const float usual = features & kPaint ? 0.6f : 0.9f;
    program.Set("uReflection", material.Find("_Reflection") ? material.GetFloat("_Reflection") : usual);
    program.Set("uRimColor", material.GetColor("_FresnelColor"));
  }
  if (features & kGrained) {
    const Material::Property& grain = *material.Find("_Grain");
    Bind(program, "uGrain", *grain.texture);
    // The distance is sent inverted, so it must not be zero.
    program.Set("uGrainSpread", Vec3(grain.scale.x, 1 / material.GetFloat("_GrainDistance"), 0));
  }
  if (features & kWater) {
    const TexturePtr swell = material.GetTexture("_DistortTex"), ripples = material.GetTexture("_RefractionLayer");
    // Either layer falls back on the shared waves by itself, while the offsets below still come
    // from the material.
    Bind(program, "uSwell", swell ? *swell : *m_waves);
    Bind(program, "uRipples", ripples ? *ripples : *m_waves);
    program.Set("uWaveOffsets",
                Vec4(material.GetTextureOffset("_DistortTex"), material.GetTextureOffset("_RefractionLayer")));
  }
}

void SurfacePass::DrawMesh(const DrawItem& item, bool mirroredView) const {
  SetEnabled(GL_CULL_FACE, !IsTwoSided(*item.material));
  // Mirroring reverses the winding of triangles. An item mirrored in a mirrored view is reversed
  // twice, which cancels out, so only a difference between the two calls for the other front face.
  glFrontFace(item.mirrored == mirroredView ? GL_CW : GL_CCW);
  // The count feeds the total that DrawAll watches to decide when to flush.
  CountDraw(MeshBuffers::Of(*item.mesh).Draw(item, m_instances));
}

}  // namespace cs::gl
