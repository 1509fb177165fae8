/*
 * Holds the GLSL that other shaders are built on: kAir for light, fog and shadow, and kPlacement
 * for carrying a vertex from its mesh to the picture. Both work on offsets from the eye, so what
 * Place returns can go straight to ShadowPoint, or by its length to FogAt.
 */
#include "engine/render/gl/shader_sources.h"

namespace cs::gl::glsl {

// FogAt takes the stronger of two ramps, a smooth one from uFog.xy and a linear one from uFog.zw:
// with a start of 100 and a depth of 200, the smooth one gives 0.5 at 200 metres. SunshineAt fades
// the shadow out over the outer twentieth of the map on each side, and beyond the map gives full
// sun.
const char* const kAir = R"(
uniform vec3 uToSun, uZenith, uHorizon, uSunGlow;
uniform vec3 uSunLight, uSkyLight, uGroundLight;  // squared, so that they add up as light does
uniform float uTime;
uniform vec4 uFog;      // for the haze and for the weather: the start, and one over the depth
uniform vec4 uFlatFog;  // replaces the sky's colour by its alpha

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
float Pow4(float x) { x *= x; return x * x; }

// The cloudless sky.
vec3 AirColor(vec3 direction) {
  float low = Pow4(1.0 - max(direction.y, 0.0));
  float glow = Pow4(max(dot(direction, uToSun), 0.0));
  vec3 color = mix(uZenith, uHorizon, low) + low * (1.0 - low) * uZenith * 0.35;
  color = mix(color, uSunGlow, glow * low * 0.4);
  return color + (1.0 - color) * uSunGlow * (glow * (0.25 + 0.55 * Pow4(glow)));
}

// Fog has the colour of the sky behind it, so that what it hides leaves no outline.
vec3 FogColor(vec3 direction) { return mix(AirColor(direction), uFlatFog.rgb, uFlatFog.a); }

float FogAt(float metres) {
  vec2 amounts = clamp((metres - uFog.xz) * uFog.yw, 0.0, 1.0);
  return max(amounts.x * amounts.x * (3.0 - 2.0 * amounts.x), amounts.y);
}

// The sky is taken to be brighter to one side of the sun, so that faces in the shade still differ.
vec3 Daylight(vec3 normal, float sunshine) {
  float side = normal.x * uToSun.z - normal.z * uToSun.x;
  vec3 ambient = mix(uGroundLight, uSkyLight, normal.y * 0.4 + 0.6) * (1.25 - 0.2 * normal.y + 0.5 * side);
  return ambient + uSunLight * (max(dot(normal, uToSun), 0.0) * sunshine);
}

uniform sampler2DShadow uShadowMap;
uniform mat4 uToShadow;  // to the map's coordinates, and in w to the strength that distance leaves
uniform float uShadowOffset;
uniform vec4 uShadowWindow;  // where that part of the map lies in the whole: the scale, then the offset

vec4 ShadowPoint(vec3 offset, vec3 normal) { return uToShadow * vec4(offset + normal * uShadowOffset, 1.0); }

float SunshineAt(vec4 point) {
  vec2 inside = 10.0 - 20.0 * abs(point.xy - 0.5);
  vec3 texel = vec3(point.xy * uShadowWindow.xy + uShadowWindow.zw, point.z);
  return mix(1.0, textureLod(uShadowMap, texel, 0.0), Saturate(min(min(inside.x, inside.y), point.w)));
}
)";

// The matrix is built from rows as columns, hence the vector on its left. The eye is taken from
// the translation first, so that large numbers cancel before small ones are added. Normals are
// divided by the squared scale: at a scale of 2 that is 1/4, times 2 from the basis, which leaves
// the 1/2 a normal needs. Being invariant, positions from the same inputs match between programs
// that compute them alike.
const char* const kPlacement = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aRow0;
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;
layout(location = 7) in vec4 aTint;

uniform mat4 uToClip;
uniform vec3 uEye;
uniform vec4 uUvTransform;

invariant gl_Position;

mat3 Basis() { return mat3(aRow0.xyz, aRow1.xyz, aRow2.xyz); }

// Sets the vertex's position, and returns its offset from the eye.
vec3 Place(vec3 local) {
  vec3 offset = local * Basis() + (vec3(aRow0.w, aRow1.w, aRow2.w) - uEye);
  gl_Position = uToClip * vec4(offset, 1.0);
  return offset;
}

vec3 PlacedNormal() {
  vec3 scaleSquared = aRow0.xyz * aRow0.xyz + aRow1.xyz * aRow1.xyz + aRow2.xyz * aRow2.xyz;
  return (aNormal / max(scaleSquared, 1e-12)) * Basis();
}

vec2 PlacedUv() { return aUv * uUvTransform.xy + uUvTransform.zw; }
)";

}  // namespace cs::gl::glsl
