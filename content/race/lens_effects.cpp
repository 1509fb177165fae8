#include "content/race/race_content.h"
#include "engine/math/format.h"
#include "engine/render/material.h"

namespace cs::race {
namespace {

// The speed blur streaks the edges of the picture towards its middle and leaves the middle, where the car and the
// road ahead are, sharp. The colour fringe moves red out from the middle and blue in.
const char* const kLens = R"(
const int kBlurTaps = 6;

// The picture through both: the mean of taps on the line towards the middle, each with its red and blue fringed.
// Taps that would lie within a pixel of each other are one, and a fringe of under half a pixel, as the fringe's
// resting one is nearly everywhere, is left out.
vec4 Lens(vec2 uv, float blur, float fringe) {
  vec2 fromMiddle = uv - vec2(0.5), pixels = vec2(textureSize(uFrame, 0));
  vec2 reach = fromMiddle * blur * 0.4 * smoothstep(0.2, 0.9, 2.0 * length(fromMiddle));
  vec2 away = fromMiddle * fringe;
  int taps = length(reach * pixels) < 1.0 ? 1 : kBlurTaps;
  bool fringed = length(away * pixels) >= 0.5;
  vec3 sum = vec3(0.0);
  for (int i = 0; i < taps; ++i) {
    vec2 tap = uv - reach * float(i) / float(kBlurTaps);
    vec3 here = Frame(tap).rgb;
    sum += fringed ? vec3(Frame(tap + away).r, here.g, Frame(tap - away).b) : here;
  }
  return vec4(sum / float(taps), 1.0);
}
)";

}  // namespace

void RegisterImageEffects() {
  Shaders::RegisterEffect("Radial Blur", Concat(kLens, R"(
uniform float _EffectAmount;
vec4 Effect(vec2 uv) { return Lens(uv, _EffectAmount, 0.0); }
)"));
  Shaders::RegisterEffect("Colour Fringe", Concat(kLens, R"(
uniform float _Amount;
vec4 Effect(vec2 uv) { return Lens(uv, 0.0, _Amount); }
)"));
  // The blur and then the fringe, in one pass instead of two with a picture between them.
  Shaders::RegisterFusedEffect("Radial Blur", "Colour Fringe", Concat(kLens, R"(
uniform float _EffectAmount, _Amount;
vec4 Effect(vec2 uv) { return Lens(uv, _EffectAmount, _Amount); }
)"));
}

}  // namespace cs::race
