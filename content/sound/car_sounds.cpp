#include "content/sound/sounds.h"
#include "content/sound/track.h"

namespace cs::sounds {
namespace {

/// Noise ringing at several frequencies, each weaker than the one before.
Track Ringing(const Track& excitement, std::initializer_list<float> frequencies, float resonance) {
  Track rung = excitement.Blank();
  float level = 1;
  for (float frequency : frequencies) {
    rung.Mix(Track(excitement).BandPass(frequency, resonance), level);
    level *= 0.7f;
  }
  return rung;
}

void Crash(Track& track, int variant) {
  const float size = 1 + 0.22f * float(variant);
  const Track impact = track.Noise(variant + 1).Shape(Strike(0.001f, 0.09f * size));
  const Track debris = track.Crackle(Path({{0, 160}, {0.3f, 50}, {0.9f, 4}}), 0.004f, variant + 1);
  track.Mix(track.Tone(Path({{0, 130 / size}, {0.12f, 48}})).Shape(Strike(0.002f, 0.08f)), 0.6f);
  track.Mix(Track(impact).LowPass(2200), 0.8f);
  track.Mix(Ringing(impact, {310 / size, 587 / size, 1130 / size, 1790 / size}, 28), 0.6f);
  track.Mix(Ringing(debris, {2900, 4300, 6100}, 18).Shape(Strike(0.03f, 0.3f)), 0.3f);
  track.Drive(1.6f);
}

}  // namespace

AudioClipPtr SkidAsphalt() {
  return Loop(3, 0.42f, [](Track& track) {
    const auto squeal = [](float time) {
      return 830 + 22 * Sine(time * 2 / 3) + 13 * Sine(time * 7) + 9 * Sine(time * 19);
    };
    const auto overtone = [&](float time) { return 1.52f * squeal(time); };
    track.Mix(track.Tone(squeal, Buzz).LowPass(1900).Shape(Wobble(1, 0.3f, 11.f / 3)), 0.3f);
    track.Mix(track.Noise(1).BandPass(squeal, 22), 1);
    track.Mix(track.Noise(2).BandPass(overtone, 18), 0.55f);
    track.Mix(track.Noise(3).BandPass(450, 0.6f), 0.4f);
  });
}

AudioClipPtr SkidGrass() {
  return Loop(2, 0.4f, [](Track& track) {
    track.Mix(track.Noise().LowPass(260), 1);
    track.Mix(track.Crackle(300, 0.008f).BandPass(1700, 0.6f), 0.55f);
  });
}

AudioClipPtr SkidSand() {
  return Loop(2, 0.42f, [](Track& track) {
    track.Mix(track.Noise().BandPass(420, 0.5f), 0.7f);
    track.Mix(track.Crackle(700, 0.0015f).BandPass(2600, 0.8f), 1);
  });
}

AudioClipPtr Wind() {
  return Loop(4, 0.6f, [](Track& track) {
    track.Mix(track.Noise(1).LowPass(320), 1);
    track.Mix(track.Noise(2).BandPass(Wobble(750, 180, 0.5f), 1.6f).Shape(Wobble(1, 0.25f, 0.75f)), 0.6f);
  });
}

AudioClipPtr Brake() {
  return Loop(1, 0.3f, [](Track& track) {
    track.Mix(track.Noise(1).BandPass(900, 0.8f).Shape(Wobble(1, 0.3f, 12)), 1);
    track.Mix(track.Noise(2).BandPass(2700, 60), 0.6f);
  });
}

AudioClipPtr Reversing() {
  return Loop(1, 0.2f, [](Track& track) {
    track.Mix(track.Tone(Wobble(620, 5, 6), Buzz).LowPass(1500), 1);
    track.Mix(track.Tone(415), 0.4f);
  });
}

AudioClipPtr ReverseBeep() {
  return Loop(0.8f, 0.2f, [](Track& track) {
    track = track.Tone(1040, Hollow).Shape(Path({{0, 0}, {0.01f, 1}, {0.36f, 1}, {0.38f, 0}}));
  });
}

AudioClipPtr Turbo() {
  // Mostly hiss, from which the car's resonant filter picks the whistle.
  return Loop(1, 0.16f, [](Track& track) {
    track.Mix(track.Noise().BandPass(5200, 1.2f), 1);
    track.Mix(track.Tone(Wobble(3900, 12, 5)), 0.3f);
  });
}

AudioClipPtr Boost() {
  return Loop(2, 0.55f, [](Track& track) {
    track.Mix(track.Noise(1).LowPass(180).Drive(2), 0.7f);
    track.Mix(track.Noise(2).BandPass(1400, 0.7f).Shape(Wobble(1, 0.15f, 23)), 1);
    track.Mix(track.Noise(3).BandPass(4200, 3), 0.3f);
  });
}

AudioClipPtr Grind() {
  return Loop(2, 0.45f, [](Track& track) {
    track.Mix(Ringing(track.Crackle(450, 0.003f), {740, 1310, 2170, 3400}, 16), 1);
    track.Mix(track.Noise().LowPass(300), 0.5f);
  });
}

AudioClipPtr Indicator() {
  return Shot(0.08f, 0.3f, [](Track& track) {
    track = Ringing(track.Noise().Shape(Strike(0.0005f, 0.002f)), {1250, 2700}, 14);
  });
}

AudioClipPtr Horn() {
  return Shot(0.55f, 0.4f, [](Track& track) {
    track.Mix(track.Tone(410, Buzz), 1).Mix(track.Tone(512, Buzz), 0.9f).Drive(2).LowPass(2400, 1.5f);
    track.Shape(Path({{0, 0}, {0.02f, 1}, {0.45f, 1}, {0.55f, 0}}));
  });
}

Clips Crashes() {
  return Variants(4, 1.1f, kOnce, 0.8f, [](Track& track, int variant) { Crash(track, variant); });
}

Clips GearShifts() {
  return Variants(3, 0.22f, kOnce, 0.55f, [](Track& track, int variant) {
    const float tuning = 1 + 0.12f * float(variant);
    const Track lever = track.Noise(variant + 1).Shape(Strike(0.001f, 0.006f));
    track.Mix(Ringing(lever, {950 * tuning, 2100 * tuning}, 6), 0.45f);
    track.Mix(Ringing(lever, {150 * tuning, 420 * tuning, 1300 * tuning}, 5), 1, 0.06f);
  });
}

Clips BlowOffs() {
  return Variants(3, 0.6f, kOnce, 0.4f, [](Track& track, int variant) {
    const float flutter = 0.4f * float(variant);
    track = track.Noise(variant + 1).BandPass(Path({{0, 4200}, {0.5f, 2100}}), 3);
    track.Shape(Strike(0.012f, 0.13f)).Shape(Wobble(1, flutter, 17));
  });
}

Clips Backfires() {
  return Variants(3, 0.4f, kOnce, 0.6f, [](Track& track, int variant) {
    const Track pop =
        track.Noise(variant + 1).LowPass(Path({{0, 2500}, {0.04f, 260}}), 2).Shape(Strike(0.001f, 0.025f));
    for (int bang = 0; bang <= variant; ++bang) track.Mix(pop, 1 - 0.25f * float(bang), 0.085f * float(bang));
    track.Drive(2);
  });
}

Clips Sirens() {
  return Variants(3, 4, kLoops, 0.26f, [](Track& track, int variant) {
    const Contour wail = Wobble(950, 330, 0.25f), yelp = Wobble(1000, 330, 3);
    const Contour twoTone = [](float time) { return Sine(time) > 0 ? 580.f : 435.f; };
    track = track.Tone(std::array{wail, yelp, twoTone}[variant], Hollow).LowPass(2600);
  });
}

}  // namespace cs::sounds
