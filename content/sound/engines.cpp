#include "content/sound/sounds.h"
#include "content/sound/track.h"

namespace cs::sounds {
namespace {

struct Motor {
  std::vector<float> cylinders;  // the strength of each firing in turn; uneven ones burble
  float firingRate;              // Hz, under way at pitch 1
  float pipe;                    // Hz at which the exhaust rings
  float rasp;                    // the share of noise
};

/// By Voice.
const std::array kMotors{
    Motor{{1, 0.78f, 0.92f, 0.7f}, 104, 420, 0.3f},
    Motor{{1, 0.85f, 0.95f, 0.8f, 0.97f, 0.88f}, 135, 520, 0.22f},
    Motor{{1, 0.45f, 0.9f, 0.85f, 0.4f, 0.95f, 0.5f, 0.6f}, 116, 270, 0.26f},
    Motor{{1, 0.8f, 0.95f, 0.85f, 0.75f, 1, 0.82f, 0.9f, 0.88f, 0.72f}, 190, 780, 0.2f},
};
const Motor kOutboard{{1, 0.6f}, 58, 240, 0.5f};

constexpr float kIdleShare = 0.4f;  // of the firing rate

/// `load` runs from 0, coasting, to 1.
Track Exhaust(const Track& like, const Motor& motor, const Contour& firingRate, float load) {
  const float count = float(motor.cylinders.size());
  const auto pressure = [&](float cycles) {
    const float firing = std::min(cycles, 0.99999f) * count;
    const float since = firing - std::floor(firing);
    return motor.cylinders[int(firing)] * SmoothStep(0, 0.08f, since) * std::pow(1 - since, 2 + 3 * load);
  };
  Track pulses = like.Tone([&](float time) { return firingRate(time) / count; }, pressure);
  Track unevenness = like.Blank().Mix(like.Noise(2).LowPass(45), 0.3f);
  pulses.Shape(unevenness.Add(0, like.Seconds(), [](float) { return 1.f; }));

  Track exhaust = like.Blank();
  exhaust.Mix(Track(pulses).HighPass(30).LowPass(motor.pipe * 0.6f), 0.55f);
  exhaust.Mix(Track(pulses).BandPass(motor.pipe, 3.5f), 0.65f + 0.35f * load);
  exhaust.Mix(Track(pulses).BandPass(motor.pipe * 2.7f, 4), 0.25f + 0.35f * load);
  exhaust.Mix(like.Noise().BandPass(1500, 0.7f).Shape(pulses), motor.rasp * (0.5f + load));
  return exhaust.Drive(1.2f + load).LowPass(1500 + 1700 * load);
}

/// Hunts a little, as no engine holds its speed exactly.
Contour Steady(float rate) { return Wobble(rate, 0.004f * rate, 1.5f); }

void Start(Track& track, const Motor& motor) {
  constexpr float kCatches = 0.55f;
  const float idle = kIdleShare * motor.firingRate;
  const Contour cranking = Path({{0, 0}, {0.04f, 1}, {kCatches, 1}, {kCatches + 0.1f, 0}});
  track.Mix(track.Tone(Wobble(310, 45, 9), Buzz).BandPass(900, 1).Shape(Wobble(0.7f, 0.3f, 9)).Shape(cranking), 0.35f);
  const Contour revs =
      Path({{0, 9}, {kCatches, 10}, {0.8f, 1.1f * motor.firingRate}, {1.2f, 1.3f * idle}, {1.6f, idle}});
  const Contour loudness = Path({{0, 0.3f}, {kCatches, 0.35f}, {0.7f, 1}, {1.1f, 0.6f}, {1.6f, 0}});
  track.Mix(Exhaust(track, motor, revs, 0.8f).Shape(loudness), 1);
}

Clips Running(float level, float rateShare, float load) {
  Clips clips;
  for (const Motor& motor : kMotors) {
    clips.push_back(MakeClip(2, kLoops, level, [&motor, rateShare, load](Track& track) {
      track = Exhaust(track, motor, Steady(rateShare * motor.firingRate), load);
    }));
  }
  return clips;
}

/// The slap of blades passing at `rate`, over a turbine that keeps pace with them.
void Rotors(Track& track, const Contour& rate) {
  const Track slaps =
      track.Tone(rate, [](float cycles) { return SmoothStep(0, 0.06f, cycles) * std::pow(1 - cycles, 5.f); });
  track.Mix(Track(slaps).BandPass(85, 1.5f), 0.5f);
  track.Mix(track.Noise().BandPass(380, 0.8f).Shape(slaps), 1);
  track.Mix(track.Noise(2).LowPass(900), 0.22f);
  track.Mix(track.Tone([&](float time) { return 110 * rate(time); }, Hollow), 0.025f);
}

constexpr float kBladeRate = 14;

}  // namespace

AudioClipPtr EngineOn(Voice voice) {
  static const Clips clips = Running(0.42f, 1, 1);
  return clips[int(voice)];
}

AudioClipPtr EngineOff(Voice voice) {
  static const Clips clips = Running(0.3f, 1, 0);
  return clips[int(voice)];
}

AudioClipPtr EngineIdle(Voice voice) {
  static const Clips clips = Running(0.3f, kIdleShare, 0.3f);
  return clips[int(voice)];
}

AudioClipPtr EngineStart(Voice voice) {
  return Variants(kMotors.size(), 1.6f, kOnce, 0.5f,
                  [](Track& track, int motor) { Start(track, kMotors[motor]); })[int(voice)];
}

AudioClipPtr BoatEngine() {
  return Loop(2, 0.45f, [](Track& track) {
    track.Mix(Exhaust(track, kOutboard, Steady(kOutboard.firingRate), 0.6f), 1);
    track.Mix(track.Noise(4).BandPass(1100, 0.5f).Shape(Wobble(1, 0.4f, 1)), 0.3f);
  });
}

AudioClipPtr Rotor() {
  return Loop(2, 0.65f, [](Track& track) { Rotors(track, kBladeRate); });
}

AudioClipPtr RotorStart() {
  return Shot(4, 0.6f, [](Track& track) {
    Rotors(track, Path({{0, 1}, {1.2f, 4}, {3.5f, kBladeRate}}));
    track.Shape(Path({{0, 0}, {0.5f, 0.3f}, {3.2f, 1}, {4, 0.3f}}));
  });
}

AudioClipPtr RotorStop() {
  return Shot(4, 0.6f, [](Track& track) {
    Rotors(track, Path({{0, kBladeRate}, {1.5f, 7}, {4, 1.5f}}));
    track.Shape(Path({{0, 1}, {1.5f, 0.5f}, {4, 0}}));
  });
}

}  // namespace cs::sounds
