#pragma once

#include <array>
#include <optional>

#include "engine/math/shapes.h"
#include "engine/render/horizon.h"
#include "engine/scene/scene_object.h"

namespace cs {

/// The volume that a projection sees.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
      m_planes[2 * axis] = rows[3] + rows[axis];
      m_planes[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  /// Whether the box may lie inside, somewhere on its way along `sweep`.
  bool Touches(const Bounds& box, Vec3 sweep = {}) const {
    return std::ranges::all_of(m_planes, [&](const Vec4& plane) { return Reaches(plane, box, sweep); });
  }

  /// Whether some of the box, on its way along `sweep`, lies on the side of the plane that its normal points to.
  static bool Reaches(const Vec4& plane, const Bounds& box, Vec3 sweep = {}) {
    const Vec3 center = (box.min + box.max) * 0.5f, half = box.max - center, inwards(plane);
    return Dot(inwards, center) + plane.w + Dot(glm::abs(inwards), half) + std::max(0.f, Dot(inwards, sweep)) >= 0;
  }

 private:
  std::array<Vec4, 6> m_planes;
};

inline float Distance(const Bounds& box, Vec3 point) { return Distance(point, glm::clamp(point, box.min, box.max)); }

/// What one camera sees and how finely, for deciding what to draw.
struct View {
  struct LayerRule {
    float range = 0;   // nothing shows beyond it
    float detail = 1;  // scales the distances at which scenery changes its level

    bool operator==(const LayerRule&) const = default;
  };
  /// Where the sun's shadows come from.
  struct ShadowVolume {
    Frustum frustum;
    Vec3 sweep;      // how far a shadow is taken to fall
    float distance;  // from the eye
    float texel;     // metres across a texel of the shadow map
    // What the map can darken: the prism through its sides, on the near side of the plane where shadows have faded.
    Frustum sides;
    Vec4 fadedBeyond;
    // What never moves casts into the map only when it is drawn anew: then all of it in this frustum, at the
    // levels of detail and sizes that it would need were the eye as much nearer as it may come before the next time.
    bool stillRedrawn;
    Frustum wholeMap;
    float approach;  // metres
  };
  /// Things smaller than this many texels of the shadow map cast no shadow: it would hardly show.
  static constexpr float kSmallestCasterTexels = 6;
  static constexpr float kShadowMargin = 4;  // texels

  Vec3 eye, right, up, forward;
  bool orthographic = false;
  Frustum frustum;
  Horizon horizon;
  float range = 0;           // the fog hides what lies beyond
  float pixelsPerMetre = 0;  // at a distance of one metre; at any for an orthographic view
  float heightInPixels = 0;
  LayerMask layerMask = kAllLayers;
  std::array<LayerRule, 32> layers;
  std::optional<ShadowVolume> shadows;

  bool Shows(int layer) const { return layerMask & MaskOf(layer); }
  bool InSight(const Bounds& box) const { return frustum.Touches(box) && !horizon.Hides(box); }
  bool Sees(const Bounds& box, int layer) const {
    return Shows(layer) && Distance(box, eye) < layers[layer].range && InSight(box);
  }
  bool SeesShadowOf(const Bounds& box) const {
    return shadows && Length(box.Size()) >= kSmallestCasterTexels * shadows->texel && shadows->frustum.Touches(box) &&
           frustum.Touches(box, shadows->sweep) && Frustum::Reaches(shadows->fadedBeyond, box, shadows->sweep);
  }
  /// Whether the box, that far away, lies where shadows may fall on it. Elsewhere a surface needs no look at the map.
  bool HasShadowsOn(const Bounds& box, float distance) const {
    if (!shadows || distance >= shadows->distance) return false;
    // Light that grazes a surface is looked up a little off it.
    const Bounds around{box.min - Vec3(kShadowMargin * shadows->texel), box.max + Vec3(kShadowMargin * shadows->texel)};
    return shadows->sides.Touches(around) && Frustum::Reaches(shadows->fadedBeyond, around);
  }
  /// The size in the picture of a length at that distance.
  float Pixels(float metres, float distance) const {
    return metres * pixelsPerMetre / (orthographic ? 1 : std::max(distance, 0.01f));
  }
};

}  // namespace cs
