#include "engine/render/shot.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/scenery.h"
#include "engine/render/terrain.h"

namespace cs {
namespace {

constexpr float kHazeEnd = 0.98f;  // of the far clip
constexpr float kNoFog = 1e9f;
constexpr float kSunStrength = 1.25f, kAmbientStrength = 0.85f;
constexpr float kCheapDetail = 0.7f;
constexpr float kAuthoredBillboardDistance = 20;

// The shadow map covers a disc of ground ahead of the eye, in shares of the shadow distance.
constexpr float kShadowLead = 0.42f, kShadowRadius = 0.56f;
constexpr float kShadowEnd = 0.9f, kShadowFade = 0.25f;  // along the line of sight
constexpr float kShadowHeadroom = 14;                    // metres above and below that disc
constexpr float kFarthestCaster = 110;                   // metres towards the sun
constexpr float kLongestShadow = 70;                     // metres
// Of the farthest that the eye can go before the map of what never moves is drawn again: how much nearer things in
// it are taken to be when their levels of detail are chosen. The whole of it would cost three times the triangles.
constexpr float kStillApproachShare = 0.5f;

Mat4 Unrotate(Quat rotation) { return glm::mat4_cast(Inverse(rotation)); }

}  // namespace

Shot::Shot(const Camera& camera, ShadowAnchor* anchor) : camera(camera) {
  Aim();
  SetFog();
  SetLayerRules();
  FindHorizon();
  const Light* sun = SetDaylight();
  if (sun && sun->shadows && !camera.vertexLit && !camera.orthographic && !camera.target &&
      environment.shadowDistance > 0) {
    ShadowAnchor own;
    FitShadows(anchor ? *anchor : own);
  }
  PickLamps();
}

void Shot::Aim() {
  const SceneObject& object = camera.Object();
  const Mat4 projection = camera.ProjectionMatrix();
  toClip = projection * Unrotate(object.Rotation());
  view.eye = object.Position();
  view.right = object.Right();
  view.up = object.Up();
  view.forward = object.Forward();
  view.orthographic = camera.orthographic;
  view.frustum = Frustum(toClip * Placement(-view.eye));
  view.heightInPixels = camera.PixelRect().height;
  view.pixelsPerMetre = std::abs(projection[1][1]) * view.heightInPixels / 2;
  view.layerMask = camera.layers;
}

void Shot::SetFog() {
  fog = {kNoFog, 0, kNoFog, 0};
  view.range = kInfinity;
  if (camera.orthographic) return;

  const auto span = [](float start, float end) { return Vec2(start, 1 / std::max(end - start, 0.01f)); };
  view.range = camera.farClip * kHazeEnd;
  const Vec2 haze = span(std::min(camera.farClip * environment.hazeStart, view.range), view.range);
  fog = Vec4(haze, environment.fog ? span(environment.fogStart, environment.fogEnd) : Vec2(kNoFog, 0));
  if (environment.fog) view.range = std::min(view.range, environment.fogEnd);
}

void Shot::SetLayerRules() {
  for (std::size_t layer = 0; layer < view.layers.size(); ++layer) {
    const float limit = camera.layerCullDistances[layer];
    view.layers[layer] = {limit > 0 ? std::min(limit, view.range) : view.range, camera.vertexLit ? kCheapDetail : 1};
  }
  const auto restrict = [this](int layer, float range, float detail) {
    if (layer < 0 || layer >= int(view.layers.size())) return;
    view.layers[layer].range = std::min(view.layers[layer].range, range);
    view.layers[layer].detail *= detail;
  };
  Terrain::ForEachRunning([&](const Terrain& terrain) {
    restrict(terrain.treeLayer, terrain.treeDistance, terrain.treeBillboardDistance / kAuthoredBillboardDistance);
    restrict(terrain.detailLayer, terrain.detailDensity > 0 ? terrain.detailDistance : 0, 1);
  });
}

void Shot::FindHorizon() {
  const Ref<Terrain> terrain = Terrain::Active();
  if (!terrain || camera.orthographic || !view.Shows(terrain->Object().Layer())) return;
  view.horizon = Horizon(*terrain, view.eye, view.layers[terrain->Object().Layer()].range);
}

const Light* Shot::SetDaylight() {
  const float daylight = Square(environment.sky.daylight);
  skyLight = AsLight(environment.skyLight, daylight * kAmbientStrength);
  groundLight = AsLight(environment.groundLight, daylight * kAmbientStrength);
  const std::vector<Light*> suns =
      Light::Running([](const Light& light) { return light.kind == Light::Kind::Directional; });
  if (suns.empty()) {
    toSun = -kUp;
    return nullptr;
  }
  toSun = -suns.front()->Object().Forward();
  sunLight = AsLight(suns.front()->color, std::max(suns.front()->intensity, 0.f) * daylight * kSunStrength);
  return suns.front();
}

void Shot::FitShadows(ShadowAnchor& anchor) {
  const float distance = std::min(environment.shadowDistance, view.range);
  const float radius = distance * kShadowRadius;
  // A low sun sees the disc flattened, which leaves more texels for it.
  const Vec2 half{radius, std::min(radius, radius * std::abs(toSun.y) + kShadowHeadroom)};
  const Vec2 texel = half * 2.f / float(kShadowMapSide);
  const Quat sunRotation = LookRotation(-toSun, std::abs(toSun.y) > 0.999f ? kForward : kUp);
  const Quat fromSun = Inverse(sunRotation);
  const auto snapped = [&](Vec3 point) { return Vec3(glm::round(Vec2(point) / texel) * texel, point.z); };

  // The map moves in whole texels, or the edges of shadows would crawl.
  const Vec3 center = snapped(fromSun * (view.eye + view.forward * distance * kShadowLead));
  const Mat4 toSunFrame = Placement(fromSun * view.eye) * Unrotate(sunRotation);
  const Mat4 toShadowPart =
      glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -kFarthestCaster, 2 * radius) * Placement(-center) * toSunFrame;

  // The whole map stays where it is while the part fits in it; its depth reaches as much farther each way.
  const Vec2 wholeHalf = half * float(kKeptShadowMapSide) / float(kShadowMapSide);
  const float slack = std::max(wholeHalf.x - half.x, wholeHalf.y - half.y);
  const bool fits = glm::all(glm::lessThanEqual(glm::abs(Vec2(center - anchor.center)) + half, wholeHalf * 1.0001f)) &&
                    std::abs(center.z - anchor.center.z) <= slack;
  const int changes = Scenery::Changes();
  const bool stillRedrawn = !fits || anchor.toSun != toSun || anchor.texel != texel || anchor.layers != view.layers ||
                            anchor.layerMask != view.layerMask || anchor.range != view.range ||
                            anchor.sceneryChanges != changes;
  if (stillRedrawn) {
    // Round the eye, so that the part can turn with it anywhere without leaving, if it fits there.
    Vec3 middle(Vec2(snapped(fromSun * view.eye)), center.z);
    if (glm::any(glm::greaterThan(glm::abs(Vec2(center - middle)) + half, wholeHalf))) middle = center;
    anchor = {toSun, texel, middle, view.layers, view.layerMask, view.range, changes};
  }
  toShadow = glm::orthoLH_NO(-wholeHalf.x, wholeHalf.x, -wholeHalf.y, wholeHalf.y, -kFarthestCaster - slack,
                             2 * radius + slack) *
             Placement(-anchor.center) * toSunFrame;
  const Vec2 share = half / wholeHalf;
  shadowWindow = Vec4(share, (Vec2(center - anchor.center) - half) / (2.f * wholeHalf) + 0.5f);

  Mat4 rows = glm::transpose(Placement(Vec3(0.5f), {}, Vec3(0.5f)) * toShadowPart);
  rows[2] = glm::transpose(Placement(Vec3(0.5f), {}, Vec3(0.5f)) * toShadow)[2];
  rows[3] = Vec4(-view.forward, distance * kShadowEnd) / (distance * kShadowFade);
  toShadowMap = glm::transpose(rows);
  shadowTexel = texel.x;
  Mat4 sides = toShadowPart;
  for (int column = 0; column < 4; ++column) sides[column][2] = 0;  // as far as the sun's rays go
  view.shadows = {Frustum(toShadowPart * Placement(-view.eye)),
                  -toSun * kLongestShadow,
                  distance,
                  std::max(texel.x, texel.y),
                  Frustum(sides * Placement(-view.eye)),
                  Vec4(-view.forward, distance * kShadowEnd + Dot(view.forward, view.eye)),
                  stillRedrawn,
                  Frustum(toShadow * Placement(-view.eye)),
                  Length(wholeHalf - half) * kStillApproachShare};
}

void Shot::PickLamps() {
  std::vector<Light*> lit = Light::Running([this](const Light& light) {
    return light.kind != Light::Kind::Directional && light.intensity > 0 && light.range > 0 &&
           view.frustum.Touches(Bounds::Around(light.Object().Position(), Vec3(2 * light.range)));
  });
  std::ranges::stable_sort(lit, {},
                           [this](const Light* light) { return Distance(light->Object().Position(), view.eye); });
  int pixelLightsLeft = environment.pixelLights;
  for (Light* light : lit) {
    if (lamps.size() < kMostLamps && (light->perVertex || pixelLightsLeft-- > 0)) lamps.push_back(light);
  }
}

}  // namespace cs
