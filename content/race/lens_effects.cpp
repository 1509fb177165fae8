#include "content/race/race_content.h"
#include "engine/math/format.h"
#include "engine/render/material.h"

namespace cs::race {
namespace {

// The speed blur streaks the edges of the picture towards its middle and leaves the middle, where the car and the
// road ahead are, sharp. The colour fringe moves red out from the middle and blue in.
const char* const kLens = R"(
const int kBlurTaps = 6;

// Where the last tap of the blur lies, from `uv`.
vec2 BlurReach(vec2 uv, float blur) {
  vec2 fromMiddle = uv - vec2(0.5);
  return fromMiddle * blur * 0.4 * smoothstep(0.2, 0.9, 2.0 * length(fromMiddle));
}

// The mean of taps on the line towards the middle.
vec3 Blurred(vec2 uv, float blur) {
  vec2 reach = BlurReach(uv, blur);
  vec3 sum = Frame(uv).rgb;
  for (int i = 1; i < kBlurTaps; ++i) sum += Frame(uv - reach * float(i) / float(kBlurTaps)).rgb;
  return sum / float(kBlurTaps);
}

// How much of the half-sized blurred picture shows: none where the taps lie within a pixel, all where they spread
// over a few, since the half-sized picture is itself a little soft.
float BlurShare(vec2 uv, float blur) {
  vec2 spread = BlurReach(uv, blur) * FrameSize() * (float(kBlurTaps - 1) / float(kBlurTaps));
  return smoothstep(0.0, 2.0, length(spread));
}

vec2 FringeReach(vec2 uv, float fringe) { return (uv - vec2(0.5)) * fringe; }
)";

}  // namespace

// The blur is worked out on a picture of half the size, a quarter of the pixels, and laid over the sharp one where
// it reaches. Every pixel makes the same fetches: a software rasteriser runs both sides of a branch, and every turn of
// a loop that some pixel near by needs, so sparing a few pixels costs them all.
void RegisterImageEffects() {
  const std::string blurredHalf = Concat(kLens, R"(
uniform float _EffectAmount;
vec4 Effect(vec2 uv) { return vec4(Blurred(uv, _EffectAmount), 1.0); }
)");
  Shaders::RegisterEffect("Radial Blur", Concat(kLens, R"(
uniform float _EffectAmount;
vec4 Effect(vec2 uv) { return vec4(mix(Here().rgb, Half(uv).rgb, BlurShare(uv, _EffectAmount)), 1.0); }
)"),
                          blurredHalf);
  Shaders::RegisterEffect("Colour Fringe", Concat(kLens, R"(
uniform float _Amount;
vec4 Effect(vec2 uv) {
  vec2 away = FringeReach(uv, _Amount);
  return vec4(Frame(uv + away).r, Here().g, Frame(uv - away).b, 1.0);
}
)"));
  // The blur and then the fringe in one pass instead of two with a picture between them. The fringe moves the colours
  // of the picture as the blur leaves it, so that a strong one, just after a jump, shows no sharp edges over blurred
  // ones and keeps them in the sharp middle.
  Shaders::RegisterFusedEffect("Radial Blur", "Colour Fringe", Concat(kLens, R"(
uniform float _EffectAmount, _Amount;
vec4 Effect(vec2 uv) {
  float share = BlurShare(uv, _EffectAmount);
  vec2 away = FringeReach(uv, _Amount);
  float red = mix(Frame(uv + away).r, Half(uv + away).r, share);
  float green = mix(Here().g, Half(uv).g, share);
  float blue = mix(Frame(uv - away).b, Half(uv - away).b, share);
  return vec4(red, green, blue, 1.0);
}
)"),
                               blurredHalf);
}

}  // namespace cs::race
