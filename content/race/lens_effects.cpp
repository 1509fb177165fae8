#include "content/race/race_content.h"
#include "engine/math/format.h"
#include "engine/render/material.h"

namespace cs::race {
namespace {

// The speed blur streaks the edges of the picture towards its middle and leaves the middle, where the car and the
// road ahead are, sharp. The colour fringe moves red out from the middle and blue in.
const char* const kLens = R"(
const int kBlurTaps = 6;

// The mean of taps on the line towards the middle; `here` is the first.
vec3 Blurred(vec2 uv, float blur, vec3 here) {
  vec2 fromMiddle = uv - vec2(0.5);
  vec2 reach = fromMiddle * blur * 0.4 * smoothstep(0.2, 0.9, 2.0 * length(fromMiddle));
  vec3 sum = here;
  for (int i = 1; i < kBlurTaps; ++i) sum += Frame(uv - reach * float(i) / float(kBlurTaps)).rgb;
  return sum / float(kBlurTaps);
}

// How much the fringe changes the red and blue of the sharp picture.
vec3 FringeShift(vec2 uv, float fringe, vec3 here) {
  vec2 away = (uv - vec2(0.5)) * fringe;
  return vec3(Frame(uv + away).r - here.r, 0.0, Frame(uv - away).b - here.b);
}
)";

}  // namespace

// Every pixel makes the same fetches: a software rasteriser runs both sides of a branch, and every turn of a loop that
// some pixel near by needs, so sparing a few pixels costs them all.
void RegisterImageEffects() {
  Shaders::RegisterEffect("Radial Blur", Concat(kLens, R"(
uniform float _EffectAmount;
vec4 Effect(vec2 uv) { return vec4(Blurred(uv, _EffectAmount, Frame(uv).rgb), 1.0); }
)"));
  Shaders::RegisterEffect("Colour Fringe", Concat(kLens, R"(
uniform float _Amount;
vec4 Effect(vec2 uv) {
  vec3 here = Frame(uv).rgb;
  return vec4(here + FringeShift(uv, _Amount, here), 1.0);
}
)"));
  // The blur and then the fringe in one pass instead of two with a picture between them: eight fetches for nine. The
  // fringe's shift is taken from the sharp picture and laid over the blurred one, which is the same where either is
  // slight; a strong fringe, just after a jump, keeps sharp edges on a blurred edge of the picture.
  Shaders::RegisterFusedEffect("Radial Blur", "Colour Fringe", Concat(kLens, R"(
uniform float _EffectAmount, _Amount;
vec4 Effect(vec2 uv) {
  vec3 here = Frame(uv).rgb;
  return vec4(Blurred(uv, _EffectAmount, here) + FringeShift(uv, _Amount, here), 1.0);
}
)"));
}

}  // namespace cs::race
