#include "content/race/race_content.h"
#include "engine/math/format.h"
#include "engine/render/material.h"

namespace cs::race {
namespace {

// The speed blur streaks the edges of the picture towards its middle and leaves the middle, where the car and the
// road ahead are, sharp. The colour fringe moves red out from the middle and blue in.
const char* const kLens = R"(
const int kBlurTaps = 6;

// The picture through both: the mean of taps on the line towards the middle, and over it the fringe's shift of red
// and blue, taken from the sharp picture. Every pixel makes the same eight fetches: a software rasteriser runs both
// sides of a branch and every turn of a loop that some pixel near by needs, so sparing a few pixels costs them all.
vec4 Lens(vec2 uv, float blur, float fringe) {
  vec2 fromMiddle = uv - vec2(0.5);
  vec2 reach = fromMiddle * blur * 0.4 * smoothstep(0.2, 0.9, 2.0 * length(fromMiddle));
  vec2 away = fromMiddle * fringe;
  vec3 here = Frame(uv).rgb, sum = here;
  for (int i = 1; i < kBlurTaps; ++i) sum += Frame(uv - reach * float(i) / float(kBlurTaps)).rgb;
  vec2 shift = vec2(Frame(uv + away).r, Frame(uv - away).b) - here.rb;
  return vec4(sum / float(kBlurTaps) + vec3(shift.x, 0.0, shift.y), 1.0);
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
