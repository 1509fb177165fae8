/*
 * Turns a time of day into one set of sky colours, ambient colours and sun angles, writes the
 * first two to the current environment and makes a directional light from the rest. Each call
 * overwrites the environment but adds another sun, so call it once for a scene.
 */
#include "content/world/daylight.h"

#include "engine/render/lighting.h"

namespace cs::world {
namespace {

struct Mood {
  Sky sky;
  Color skyLight, groundLight, sunLight;
  float sunHeight;   // degrees above the horizon
  float sunHeading;  // the way its light travels
};

Mood MoodOf(Daylight daylight) {
  switch (daylight) {
    case Daylight::Alpine:
      return {.sky = {.zenith = Rgb(0x2c68c8), .horizon = Rgb(0xd5e4f2), .sunGlow = Rgb(0xfff0d0), .cloudCover = 0.2f},
              .skyLight = Rgb(0x8aa4d2),
              .groundLight = Rgb(0x666a70),
              .sunLight = Rgb(0xfff3de),
              .sunHeight = 36,
              .sunHeading = -40};
    case Daylight::Sunset:
      return {.sky = {.zenith = Rgb(0x4a5fae),
                      .horizon = Rgb(0xf8be8e),
                      .sunGlow = Rgb(0xff9a4a),
                      .cloud = Rgb(0xffd2b8),
                      .cloudCover = 0.35f},
              .skyLight = Rgb(0x9a96c0),
              .groundLight = Rgb(0x7c6454),
              .sunLight = Rgb(0xffd09a),
              .sunHeight = 21,
              .sunHeading = 115};
    case Daylight::Overcast:
      // Low cloud over everything: a flat grey light with little sun in it.
      return {.sky = {.zenith = Rgb(0x4c5560),
                      .horizon = Rgb(0x9aa2a8),
                      .sunGlow = Rgb(0xb8bcc0),
                      .cloud = Rgb(0x6e7780),
                      .cloudCover = 0.95f,
                      .daylight = 0.8f},
              .skyLight = Rgb(0xa4b0bc),
              .groundLight = Rgb(0x6a6c70),
              .sunLight = Rgb(0xc8ccd2),
              .sunHeight = 48,
              .sunHeading = 30};
    // Afternoon leaves the switch for the return below it, which also serves a value outside the
    // enum.
    case Daylight::Afternoon:
      break;
  }
  return {.sky = {.zenith = Rgb(0x3b80d6), .horizon = Rgb(0xeee0cc), .sunGlow = Rgb(0xffc886)},
          .skyLight = Rgb(0x9aaed0),
          .groundLight = Rgb(0x80766a),
          .sunLight = Rgb(0xffe8c4),
          .sunHeight = 33,
          .sunHeading = 55};
}

}  // namespace

SceneObject& AddDaylight(Daylight daylight) {
  const Mood mood = MoodOf(daylight);
  Environment& environment = Environment::Current();
  // Replacing the whole sky leaves nothing of an earlier mood; fields that a mood omits, such as
  // the cloud colour, take their defaults.
  environment.sky = mood.sky;
  environment.skyLight = mood.skyLight;
  environment.groundLight = mood.groundLight;

  // The height tips the light downwards and the heading turns it. At sunset, 21 and 115, the light
  // travels towards 115 degrees, so the sun stands at 295, and shadows on level ground are about
  // 2.6 times as long as things are high.
  SceneObject& sun = SceneObject::Create("Sun", {}, Euler(mood.sunHeight, mood.sunHeading, 0));
  auto& light = sun.Add<Light>();
  light.kind = Light::Kind::Directional;
  light.color = mood.sunLight;
  return sun;
}

}  // namespace cs::world
