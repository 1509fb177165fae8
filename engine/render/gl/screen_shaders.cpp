/*
 * Holds GLSL for passes over the whole viewport and for the flat overlay. The sky and the image
 * effects are fragment shaders that take vClip from the one-triangle vertex shader, while the
 * overlay has its own pair. The sky calls functions of kAir, whose text has to come before it.
 */
#include "engine/render/gl/shader_sources.h"

namespace cs::gl::glsl {

// Needs no vertex buffer: vertices 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), a triangle
// that contains the whole clip square.
const char* const kScreenVertex = R"(
out vec2 vClip;

void main() {
  vClip = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  gl_Position = vec4(vClip, 1.0, 1.0);
}
)";

// A star's centre lies between 0.25 and 0.75 of its cell and its radius is 0.2, so no cell border
// cuts it.
const char* const kSkyFragment = R"(
in vec2 vClip;
out vec4 fragment;

uniform mat4 uFromClip;
uniform sampler2D uCloudMap;  // r: density; g: its slope
uniform vec3 uCloud;
uniform float uCloudThreshold, uStars;

void main() {
  vec3 direction = normalize((uFromClip * vec4(vClip, 0.0, 1.0)).xyz);
  float towardsSun = dot(direction, uToSun);
  vec3 color = AirColor(direction);
  float corona = Pow4(Pow4(Pow4(Pow4(max(towardsSun, 0.0)))));
  color += uSunLight * (0.25 * corona + smoothstep(0.9993, 0.9996, towardsSun));

#ifdef STARS
  vec3 grid = direction * 90.0;
  vec3 chance = fract(floor(grid) * vec3(0.1031, 0.103, 0.0973));
  chance += dot(chance, chance.yxz + 33.33);
  chance = fract((chance.xxy + chance.yxx) * chance.zyx);
  float star = Saturate(1.0 - 5.0 * length(fract(grid) - 0.25 - 0.5 * chance));
  color += uStars * star * Pow4(chance.x) * 3.0 * Saturate(direction.y * 5.0);
#endif

#ifdef CLOUDS
  vec2 at = direction.xz / (abs(direction.y) + 0.22) * 0.16 + uTime * vec2(0.0012, 0.0005);
  vec2 cloud = texture(uCloudMap, at).rg;
  float depth = cloud.r - uCloudThreshold;
  vec3 shaded = mix(uCloud, mix(uZenith, uHorizon, 0.6), Saturate(depth * 2.0 + (cloud.g - 0.5) * 1.2) * 0.7);
  shaded = mix(shaded, uSunGlow * 1.15, 0.5 * Pow4(Pow4(max(towardsSun, 0.0))));
  color = mix(color, shaded, smoothstep(0.0, 0.13, depth) * smoothstep(0.03, 0.22, direction.y) * 0.92);
#endif
  fragment = vec4(color, 1.0);
}
)";

// The effect's source has to define Effect, which is only declared here. Depth measures along
// uForward, not the straight distance from the eye.
const char* const kEffectFragment = R"(
in vec2 vClip;
out vec4 fragment;

uniform sampler2D uFrame, uFrameDepth, uHalf;
uniform mat4 uFromClip;
uniform vec3 uEye, uForward;

vec4 Frame(vec2 uv) { return texture(uFrame, uv); }
vec2 FrameSize() { return vec2(textureSize(uFrame, 0)); }
vec4 Here() { return texelFetch(uFrame, ivec2((vClip * 0.5 + 0.5) * FrameSize()), 0); }
vec4 Half(vec2 uv) { return texture(uHalf, uv); }

vec3 OffsetFromEye(vec2 uv) {
  vec4 point = uFromClip * vec4(vec3(uv, texture(uFrameDepth, uv).r) * 2.0 - 1.0, 1.0);
  return point.xyz / point.w;
}
vec3 WorldPosition(vec2 uv) { return uEye + OffsetFromEye(uv); }
float Depth(vec2 uv) { return dot(OffsetFromEye(uv), uForward); }

vec4 Effect(vec2 uv);
void main() { fragment = Effect(vClip * 0.5 + 0.5); }
)";

// Maps 0 to uScreenSize onto -1 to 1: x = 200 on a screen 800 wide gives -0.5.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;

void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Without TEXTURED the sampler goes unread, so plain shapes need no picture bound.
const char* const kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uPicture;
out vec4 fragment;

void main() {
#ifdef TEXTURED
  fragment = vColor * texture(uPicture, vUv);
#else
  fragment = vColor;
#endif
}
)";

}  // namespace cs::gl::glsl
