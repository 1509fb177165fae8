/*
 * Builds the sounds of weapons, weather, water, fire, people and animals out of filtered noise,
 * crackle and tones. Cry, Boom and Bubbles make the shared raw material; the track passed to them
 * sets only length and looping, and its samples are not read. Recipes then layer the results with
 * Mix, which brings each layer to a set peak, or replace the track and shape it. Different noise
 * seeds keep layers from being copies of one another.
 */
#include "content/sound/sounds.h"
#include "content/sound/track.h"

namespace cs::sounds {
namespace {

/// A throat at `pitch`, heard through a mouth that rings at two frequencies.
Track Cry(const Track& like, const Contour& pitch, const Contour& lowFormant, const Contour& highFormant,
          float breath) {
  // One pulse per cycle: it opens within the first 12% and then falls away to zero. It counts on
  // Tone passing a phase between 0 and 1.
  Track throat = like.Tone(pitch, [](float cycles) { return SmoothStep(0, 0.12f, cycles) * Square(1 - cycles); });
  // Shaping the noise with the pulses lets breath through only while the throat is open.
  throat.Mix(like.Noise().Shape(throat), breath);
  Track cry = like.Blank();
  // Filters work in place, so the low formant takes a copy and leaves the throat intact for the
  // high one.
  cry.Mix(Track(throat).BandPass(lowFormant, 4), 1);
  return cry.Mix(throat.BandPass(highFormant, 6), 0.6f);
}

/// A blast that darkens as it dies away.
Track Boom(const Track& like, float decay, int seed = 1) {
  // Brightness fades three times as fast as loudness: the cutoff starts at 3110 Hz and is down to
  // about 260 Hz after one decay.
  const auto brightness = [decay](float time) { return 110 + 3000 * std::exp(-3 * time / decay); };
  Track boom = like.Blank();
  boom.Mix(like.Noise(seed).LowPass(brightness).Shape(Strike(0.002f, decay)), 1);
  // Uses the next seed as well, so a second blast in the same sound should start at least two
  // seeds on. The slower attack brings the rumble in behind the crack.
  boom.Mix(like.Noise(seed + 1).LowPass(120).Shape(Strike(0.02f, decay)), 0.8f);
  return boom.Drive(2.5f);
}

Track Bubbles(const Track& like, const Contour& rate) {
  Track bubbles = like.Blank();
  int seed = 0;
  // The narrow filters make each click ring at a pitch. The rate counts for each of the four
  // pitches, so 22 gives about 88 bubbles a second.
  for (float frequency : {520, 790, 1150, 1700})
    bubbles.Mix(like.Crackle(rate, 0.001f, ++seed).BandPass(frequency, 25), 1);
  return bubbles;
}

}  // namespace

AudioClipPtr Rocket() {
  return Shot(1.4f, 0.6f, [](Track& track) {
    track.Mix(Boom(track, 0.08f), 0.7f);
    track.Mix(track.Noise(5).BandPass(Path({{0, 900}, {0.12f, 2600}, {1.4f, 600}}), 1.3f).Shape(Strike(0.05f, 0.4f)),
              1);
  });
}

AudioClipPtr Thud() {
  return Shot(0.4f, 0.7f, [](Track& track) {
    track.Mix(track.Tone(Path({{0, 140}, {0.08f, 60}})).Shape(Strike(0.002f, 0.06f)), 1);
    track.Mix(track.Noise().LowPass(900).Shape(Strike(0.001f, 0.035f)), 0.8f);
  });
}

AudioClipPtr Explosion() {
  return Shot(2.4f, 0.85f, [](Track& track) {
    track.Mix(Boom(track, 0.45f), 1);
    track.Mix(track.Crackle(70, 0.005f).BandPass(1500, 0.8f).Shape(Strike(0.2f, 0.5f)), 0.2f);
  });
}

AudioClipPtr Splash() {
  return Shot(1.5f, 0.65f, [](Track& track) {
    track.Mix(Boom(track, 0.06f).LowPass(500), 0.6f);
    track.Mix(track.Noise(4).BandPass(Path({{0, 900}, {0.15f, 2800}, {1.5f, 1800}}), 0.6f).Shape(Strike(0.04f, 0.28f)),
              1);
    track.Mix(Bubbles(track, 22).Shape(Strike(0.25f, 0.4f)), 0.4f);
  });
}

AudioClipPtr Water() {
  return Loop(3, 0.42f, [](Track& track) {
    // One swing a second fits the three-second loop; another rate must still give whole swings.
    track.Mix(track.Noise().BandPass(1900, 0.4f).Shape(Wobble(1, 0.12f, 1)), 1);
    track.Mix(Bubbles(track, 40), 0.8f);
  });
}

AudioClipPtr Fire() {
  return Loop(4, 0.5f, [](Track& track) {
    // 1.25 swings a second make five in the four-second loop.
    track.Mix(track.Noise().LowPass(240).Shape(Wobble(1, 0.25f, 1.25f)), 0.7f);
    track.Mix(track.Crackle(16, 0.003f).HighPass(900), 1);
    track.Mix(track.Noise(2).BandPass(2500, 0.5f), 0.08f);
  });
}

AudioClipPtr Thunder() {
  return Shot(3, 0.8f, [](Track& track) {
    track.Mix(Boom(track, 0.2f), 0.7f);
    // Bursts last up to 0.36 s and about 24 start each second, so they overlap into a roll instead
    // of separate cracks.
    track.Mix(track.Crackle(24, 0.06f).LowPass(Path({{0, 600}, {2, 130}})).Shape(Strike(0.2f, 0.9f)), 1);
  });
}

AudioClipPtr Fireworks() {
  return Shot(2.4f, 0.5f, [](Track& track) {
    track.Mix(track.Tone(Path({{0, 1100}, {0.5f, 2300}})).Shape(Path({{0, 0}, {0.1f, 1}, {0.5f, 0}})), 0.12f);
    // The whistle has faded out by 0.5 s, just as the first blast starts. Seed 3 gives the second
    // blast noise of its own.
    track.Mix(Boom(track, 0.1f), 1, 0.5f).Mix(Boom(track, 0.08f, 3), 0.6f, 0.95f);
    track.Mix(track.Crackle(90, 0.002f).HighPass(2000).Shape(Strike(0.2f, 0.45f)), 0.45f, 0.6f);
  });
}

AudioClipPtr Yelp() {
  return Shot(0.4f, 0.5f, [](Track& track) {
    const Contour pitch = Path({{0, 230}, {0.08f, 320}, {0.4f, 170}});
    track = Cry(track, pitch, Path({{0, 780}, {0.4f, 380}}), Path({{0, 1250}, {0.4f, 800}}), 0.2f);
    track.Shape(Path({{0, 0}, {0.03f, 1}, {0.2f, 0.8f}, {0.4f, 0}}));
  });
}

AudioClipPtr Bleat() {
  return Shot(0.9f, 0.45f, [](Track& track) {
    // Pitch and loudness swing at the same rate of 9 a second, so they rise and fall together.
    track = Cry(track, Wobble(285, 16, 9), Path({{0, 350}, {0.08f, 820}}), 1850, 0.25f).Shape(Wobble(1, 0.5f, 9));
    track.Shape(Path({{0, 0}, {0.06f, 1}, {0.65f, 0.8f}, {0.9f, 0}}));
  });
}

AudioClipPtr Growl() {
  return Shot(1.1f, 0.55f, [](Track& track) {
    track =
        Cry(track, Wobble(68, 9, 5), 330, Path({{0, 750}, {0.5f, 1050}, {1.1f, 700}}), 1).Shape(Wobble(1, 0.6f, 26));
    track.Shape(Path({{0, 0}, {0.15f, 1}, {0.8f, 0.9f}, {1.1f, 0}}));
  });
}

AudioClipPtr Grunt() {
  return Shot(0.6f, 0.55f, [](Track& track) {
    const Track oink =
        Cry(track, Path({{0, 75}, {0.06f, 115}, {0.2f, 60}}), 420, 1300, 0.8f).Shape(Strike(0.04f, 0.05f));
    // By 0.24 s the first grunt has faded to about 2%, so the quieter repeat stands apart.
    track.Mix(oink, 1).Mix(oink, 0.8f, 0.24f);
  });
}

AudioClipPtr Wings() {
  return Shot(1.2f, 0.4f, [](Track& track) {
    // The fourth power turns both halves of the sine into narrow peaks, so 3.5 cycles give seven
    // beats a second.
    track = track.Noise().BandPass(650, 0.7f).Shape([](float time) { return Square(Square(Sine(3.5f * time))); });
    track.Shape(Strike(0.05f, 0.7f));
  });
}

Clips Howls() {
  return Variants(3, 2.4f, kOnce, 0.35f, [](Track& track, int variant) {
    const float top = 470 + 60 * float(variant);
    const Contour rise = Path({{0, 0.6f * top}, {0.45f, top}, {1.5f, 0.96f * top}, {2.4f, 0.7f * top}});
    track = track.Tone([&](float time) { return rise(time) + 4 * Sine(5 * time); }, Buzz).LowPass(750, 1.2f);
    // The envelope comes before the echo and closes at 2.1 s, which leaves the repeats to ring on
    // into the last 0.3 s.
    track.Shape(Path({{0, 0}, {0.4f, 1}, {1.5f, 0.8f}, {2.1f, 0}})).Echo(0.17f, 0.25f);
  });
}

Clips BirdCalls() {
  return Variants(3, 1, kOnce, 0.25f, [](Track& track, int variant) {
    const float base = 2300 + 450 * float(variant);
    const Contour sweep = Path({{0, base}, {0.03f, 1.45f * base}, {0.1f, 0.9f * base}});
    const Track chirp = track.Tone(sweep).Shape(Path({{0, 0}, {0.02f, 1}, {0.1f, 0}}));
    // Higher variants call more often and faster: 3, 4 or 5 chirps, 0.22, 0.18 or 0.14 s apart.
    // The gap must stay above the chirp's 0.1 s or they run together.
    for (int call = 0; call < 3 + variant; ++call) track.Mix(chirp, 1, (0.22f - 0.04f * float(variant)) * float(call));
  });
}

}  // namespace cs::sounds
