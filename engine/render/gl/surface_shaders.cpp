/*
 * Holds the GLSL source of the surface shaders: one vertex stage and one fragment stage, cut into
 * variants by preprocessor names such as FOG, CUTOUT and GLASS. The vertex stage hands on offset,
 * normal, texture coordinates and colour. The fragment stage defines shared helpers for pattern,
 * light, shadow, reflection and fog, then compiles exactly one main(). Both strings call functions
 * that they do not declare, among them Place, Daylight and Saturate, so a shader compiles only
 * with text that declares these ahead of them. The varyings must keep the same names and types in
 * both strings, or the program fails to link.
 */
#include "engine/render/gl/shader_sources.h"

namespace cs::gl::glsl {

// Place has to give positions relative to the eye: the fragment stage takes the length of vOffset
// as the distance and adds uEye to get back to a fixed point. The displacement is added before
// Place, so whatever Place does to a position acts on it too; with a uDisplacement of 0 the UNLIT
// shape equals the lit one. Only UNLIT reads that uniform, so in other variants it may have no
// location. The alpha of vColor is not always opacity: PAINT uses it to weigh gloss and rim.
// Interpolation shortens vNormal, which is why Normal() scales it again.
const char* const kSurfaceVertex = R"(
uniform float uDisplacement;

out vec3 vOffset;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
#ifdef UNLIT
  vOffset = Place(aPosition + aNormal * uDisplacement);
#else
  vOffset = Place(aPosition);
#endif
  vNormal = PlacedNormal();
  vUv = PlacedUv();
  vColor = aColor * aTint;
}
)";

const char* const kSurfaceFragment = R"(
in vec3 vOffset;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragment;

uniform vec3 uEye;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uMainTexture;

float Distance() { return sqrt(dot(vOffset, vOffset) + 1e-8); }
vec3 Sight() { return vOffset * inversesqrt(dot(vOffset, vOffset) + 1e-8); }
vec3 Normal() { return vNormal * inversesqrt(dot(vNormal, vNormal) + 1e-20) * (gl_FrontFacing ? 1.0 : -1.0); }

vec4 Pattern() {
#if defined(GROUND)
  return vec4(texture(uMainTexture, vUv).rgb, 1.0);
#elif defined(TEXTURED)
  return vColor * texture(uMainTexture, vUv);
#else
  return vColor;
#endif
}

float FogAmount() {
#ifdef FOG
  return FogAt(Distance());
#else
  return 0.0;
#endif
}

vec3 Fogged(vec3 color) {
#ifdef FOG
  return mix(color, FogColor(Sight()), FogAmount());
#else
  return color;
#endif
}

float Sunshine(vec3 normal) {
#ifdef SHADOWED
  return SunshineAt(ShadowPoint(vOffset, normal));
#else
  return 1.0;
#endif
}

#ifdef LAMPS
uniform int uLampCount;
uniform vec4 uLamps[12];  // three a lamp: place and one over range, colour and cone sharpness, axis and cone cosine
#endif

vec3 Lighting(vec3 normal, float sunshine) {
  vec3 light = Daylight(normal, sunshine);
#ifdef LAMPS
  for (int i = 0; i < 3 * uLampCount; i += 3) {
    vec3 toLamp = (uLamps[i].xyz - vOffset) * uLamps[i].w;
    float reach = Saturate(1.0 - length(toLamp));
    toLamp = normalize(toLamp);
    float cone = Saturate((-dot(toLamp, uLamps[i + 2].xyz) - uLamps[i + 2].w) * uLamps[i + 1].w);
    light += uLamps[i + 1].rgb * (reach * reach * cone * Saturate(dot(normal, toLamp) * 0.8 + 0.2));
  }
#endif
  return sqrt(light);
}

// Reflections

uniform samplerCube uCube;
uniform float uReflection;
uniform vec4 uRimColor;

// The sky, with a bright band overhead, above a dark and uneven skyline: lines that slide over a curved body.
vec3 Surroundings(vec3 direction) {
#ifdef CUBE
  return texture(uCube, direction).rgb;
#else
  float skyline = 0.05 + 0.035 * sin(direction.x * 9.0) * sin(direction.z * 7.0 + 1.0);
  float band = smoothstep(0.2, 0.08, abs(direction.y - 0.62 + 0.18 * direction.x));
  vec3 sky = AirColor(direction) + uHorizon * (0.3 * band);
  vec3 ground = sqrt(uGroundLight) * (0.35 - 0.4 * direction.y);
  return mix(ground, sky, smoothstep(-0.025, 0.025, direction.y - skyline));
#endif
}

vec3 Glint(vec3 mirrored, float sunshine) {
  float broad = Pow4(Pow4(max(dot(mirrored, uToSun), 0.0)));
  return uSunLight * (sunshine * (0.14 * broad + 0.9 * Pow4(Pow4(broad))));
}

float Grazing(vec3 normal) { return 1.0 - Saturate(-dot(Sight(), normal)); }

#if defined(DEPTH_ONLY)

void main() {
#ifdef CUTOUT
  if (Pattern().a * uColor.a < 0.5) discard;
#endif
}

#elif defined(PROJECTED)

uniform mat4 uToProjector;
uniform vec4 uProjectorDepth;   // a plane: 0 at the near clip, 1 at the far one
uniform vec4 uProjectorSource;  // a point, or with w = 0 a direction

void main() {
  vec4 clip = uToProjector * vec4(vOffset, 1.0);
  vec2 at = clip.xy / max(clip.w, 1e-4);
  float depth = dot(uProjectorDepth, vec4(vOffset, 1.0));
  vec3 normal = Normal();
  float facing = dot(normal, normalize(uProjectorSource.xyz - vOffset * uProjectorSource.w));
  float inside = step(max(max(abs(at.x), abs(at.y)), abs(depth * 2.0 - 1.0)), 1.0);
#ifdef TEXTURED
  vec4 slide = texture(uMainTexture, at * 0.5 + 0.5);
#else
  vec4 slide = vec4(1.0, 1.0, 1.0, Saturate(1.0 - dot(at, at)));
#endif
#ifdef ADDITIVE
  float strength = inside * step(0.0, facing) * (1.0 - depth * depth) * (1.0 - FogAmount());
  fragment = vec4(slide.rgb * uColor.rgb, slide.a * strength);
#else
  slide *= uColor;
  fragment = vec4(Fogged(slide.rgb * Lighting(normal, Sunshine(normal))), slide.a * inside * Saturate(facing * 5.0));
#endif
}

#elif defined(PAINT)

uniform vec2 uDissolve;  // the share that is gone, and the glow of the edge

void main() {
  vec4 pattern = Pattern();
  vec3 normal = Normal();
  vec3 mirrored = reflect(Sight(), normal);
  vec3 surroundings = Surroundings(mirrored);
  float sunshine = Sunshine(normal);
  float gloss = uReflection * vColor.a;
  float grazing = Grazing(normal);
  float rim = grazing * grazing * grazing;

  // The pigment takes on the light and dark of its surroundings; the clear coat mirrors them on top.
  vec3 color = pattern.rgb * uColor.rgb * Lighting(normal, sunshine);
  color *= mix(1.0, 0.5 + dot(surroundings, vec3(0.36)), gloss);
  color = mix(color, surroundings, gloss * (0.09 + 0.7 * rim));
  color += Glint(mirrored, sunshine) * min(2.0 * gloss, 1.0) + uRimColor.rgb * (uRimColor.a * rim * vColor.a);
  color += uEmission * pattern.rgb;
#ifdef DISSOLVING
  vec3 at = (vOffset + uEye) * 4.0;
  float left = 0.5 + dot(sin(at + 1.7 * sin(at.yzx * 1.3)), vec3(0.166)) - uDissolve.x;
  if (left < 0.0) discard;
  color += vec3(1.0, 0.45, 0.1) * (uDissolve.y * Saturate(1.0 - left * 14.0));
#endif
  fragment = vec4(Fogged(color), 1.0);
}

#elif defined(GLASS)

void main() {
  vec4 tint = Pattern() * uColor;
  vec3 normal = Normal();
  vec3 mirrored = reflect(Sight(), normal);
  float sunshine = Sunshine(normal);
  float grazing = Grazing(normal);
  float mirror = uReflection * (0.22 + 0.7 * grazing * grazing);
  vec3 glint = Glint(mirrored, sunshine);

  float opacity = mix(tint.a, 1.0, mirror);
  vec3 color = mix(tint.rgb * Lighting(normal, sunshine) * tint.a, Surroundings(mirrored), mirror) + glint;
  opacity = clamp(opacity + glint.g, 0.01, 1.0);
  fragment = vec4(Fogged(color / opacity), opacity);
}

#elif defined(WATER)

uniform sampler2D uSwell, uRipples;
uniform vec4 uWaveOffsets;

void main() {
  vec4 tint = Pattern() * uColor;
  vec2 at = vOffset.xz + uEye.xz;
  vec2 slope = texture(uSwell, at / 170.0 + uWaveOffsets.xy + uTime * vec2(0.004, 0.003)).rg +
               texture(uRipples, at.yx / 43.0 + uWaveOffsets.zw - uTime * vec2(0.011, 0.006)).gr - 1.0;
  vec3 normal = normalize(vec3(slope.x, 2.6, slope.y));
  vec3 mirrored = reflect(Sight(), normal);
  mirrored.y = abs(mirrored.y) + 0.1;
  mirrored = normalize(mirrored);
  float mirror = uReflection * (0.06 + 0.8 * Pow4(Grazing(normal)));

  vec3 color = mix(tint.rgb * Lighting(normal, 1.0), AirColor(mirrored), mirror);
  color = mix(color, sqrt(uSunLight), Saturate(Glint(mirrored, 1.0).r));
  fragment = vec4(Fogged(color), mix(uColor.a, 1.0, mirror) * vColor.a);
}

#elif defined(PUFF)

// A soft ball with a lump to one side, lit from above.
void main() {
  vec2 at = vUv * 2.0 - 1.0;
  vec2 lump = at - vec2(0.3, 0.15);
  float density = Saturate(1.0 - dot(at, at)) * (0.7 + 0.3 * Saturate(1.0 - 3.0 * dot(lump, lump)));
  fragment = vec4(vColor.rgb * (0.9 + 0.1 * density), vColor.a * density * density * (1.0 - FogAmount()));
}

#elif defined(UNLIT)

void main() {
  vec4 color = Pattern() * uColor;
#if defined(ADDITIVE)
  fragment = vec4(color.rgb, color.a * (1.0 - FogAmount()));
#elif defined(BLENDED)
  fragment = vec4(Fogged(color.rgb), color.a);
#else
  fragment = vec4(Fogged(color.rgb), 1.0);
#endif
}

#else

uniform sampler2D uGrain;
uniform vec2 uGrainSpread;  // repeats over the whole ground, and one over the distance where it ends

void main() {
  vec4 pattern = Pattern();
  vec4 color = pattern * uColor;
#ifdef CUTOUT
  if (color.a < 0.5) discard;
#endif
#ifdef GRAINED
  float grain = texture(uGrain, vUv * uGrainSpread.x).r * 2.0;
  color.rgb *= mix(1.0, grain, Saturate(2.0 - 2.0 * Distance() * uGrainSpread.y));
#endif
  vec3 normal = Normal();
  color.rgb = Fogged(color.rgb * Lighting(normal, Sunshine(normal)) + uEmission * pattern.rgb);
#ifdef BLENDED
  fragment = color;
#else
  fragment = vec4(color.rgb, 1.0);
#endif
}

#endif
)";

}  // namespace cs::gl::glsl
