#pragma once

#include "engine/render/listed.h"
#include "engine/render/material.h"

namespace cs {

class DrawQueue;
struct View;

/// A gradient with a glow round the sun and a few clouds.
struct Sky {
  Color zenith = Rgb(0x3f7fd0);
  Color horizon = Rgb(0xf3d9bd);
  Color sunGlow = Rgb(0xffc27a);
  Color cloud = Rgb(0xfff4e8);
  float cloudCover = 0.3f;  // 0..1
  float stars = 0;          // 0..1
  float daylight = 1;       // scales sun and sky light: a storm's sky dims the world

  bool operator==(const Sky&) const = default;
};

/// The light and air of the scene; each scene starts from the defaults. Things always fade into the horizon's colour
/// before the far clip.
struct Environment {
  Sky sky;
  Color skyLight = Rgb(0x8fa6cc);     // ambient, from above
  Color groundLight = Rgb(0x6b6258);  // ambient, from below
  float hazeStart = 0.25f;            // the share of the far clip at which that fade begins
  bool fog = false;                   // weather, on top of the haze
  float fogStart = 20, fogEnd = 260;  // metres
  float shadowDistance = 70;
  int pixelLights = 2;  // how many point and spot lights count

  static Environment& Current();
  /// Sets the two values above from 0, the cheapest, to 5, the finest. A scene starts at 3.
  void SetQualityLevel(int level);
};

/// The first running directional light is the sun, shining along its object's +Z.
class Light : public Listed<Light> {
 public:
  enum class Kind { Directional, Point, Spot };
  Kind kind = Kind::Point;
  Color color = kWhite;
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
  bool shadows = true;  // the sun's only
  bool perVertex = false;
};

/// A glow at its object, hidden by what stands in front of it.
class LensFlare : public Listed<LensFlare> {
 public:
  Color color = kWhite;
  float brightness = 1;
  float fadeSpeed = 3;
  float size = 0.6f;         // metres across at a brightness of 1
  bool directional = false;  // seen only from its object's +Z side

  static void SubmitAll(const View& view, DrawQueue& queue);
};

/// Throws the material's "_ShadowTex", times "_Color", along its object's +Z onto the mesh renderers in its frustum
/// that face it. It is added for Shaders::kAdditive, else blended and lit like the surface.
class Projector : public Listed<Projector> {
 public:
  MaterialPtr material;
  float nearClip = 0.1f, farClip = 10;
  float fieldOfView = 40;
  float aspect = 1;
  bool orthographic = false;
  float orthographicSize = 1;
  LayerMask ignoreLayers = 0;
  Ref<SceneObject> onlyOn;  // optional: just this object's renderer, in its first slot
};

}  // namespace cs
