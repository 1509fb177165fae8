/*
 * Holds the GLSL for opaque matte surfaces, lit per vertex, with shadow, grain, texture and fog
 * switched by defines.
 */
#include "engine/render/gl/shader_sources.h"

namespace cs::gl::glsl {

// Works out the colour in full sun and in full shade, for the fragment stage to mix. Without a
// texture the fog is added here; a textured surface must wait until the texture is multiplied in,
// or it would tint the fog. Grain keeps full strength to half its range: ending at 100, it weighs
// 1 at 50, 0.5 at 75 and 0 at 100.
const char* const kMatteVertex = R"(
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec2 uGrainSpread;  // repeats over the whole ground, and one over the distance where it ends

out vec3 vSunny, vShady, vFog, vGrain;
out vec4 vShadowPoint;
out vec2 vUv;

void main() {
  vec3 offset = Place(aPosition);
  vec3 normal = PlacedNormal();
  normal *= inversesqrt(dot(normal, normal) + 1e-20);
  float metres = length(offset) + 1e-4;

  vec3 color = aColor.rgb * aTint.rgb;
  vFog = vec3(0.0);
#ifdef FOG
  float fog = FogAt(metres);
  color *= 1.0 - fog;
  vFog = FogColor(offset / metres) * fog;
#endif
  vSunny = color * (uColor.rgb * sqrt(Daylight(normal, 1.0)) + uEmission);
  vShady = color * (uColor.rgb * sqrt(Daylight(normal, 0.0)) + uEmission);
#ifndef TEXTURED
  vSunny += vFog;
  vShady += vFog;
#endif
  vShadowPoint = ShadowPoint(offset, normal);
  vUv = PlacedUv();
  vGrain = vec3(vUv * uGrainSpread.x, 2.0 - 2.0 * gl_Position.w * uGrainSpread.y);
}
)";

// Grain is doubled, so a texel of 0.5 leaves the colour as it was.
const char* const kMatteFragment = R"(
in vec3 vSunny, vShady, vFog, vGrain;
in vec4 vShadowPoint;
in vec2 vUv;
out vec4 fragment;

uniform sampler2D uMainTexture, uGrain;

void main() {
  vec3 color = vSunny;
#ifdef SHADOWED
  color = mix(vShady, vSunny, SunshineAt(vShadowPoint));
#endif
#ifdef GRAINED
  color *= mix(1.0, texture(uGrain, vGrain.xy).r * 2.0, Saturate(vGrain.z));
#endif
#ifdef TEXTURED
  color *= texture(uMainTexture, vUv).rgb;
#ifdef FOG
  color += vFog;
#endif
#endif
  fragment = vec4(color, 1.0);
}
)";

}  // namespace cs::gl::glsl
