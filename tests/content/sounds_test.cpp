/*
 * Renders the game's sounds and checks their samples. Both tests gather clips into one list and
 * check that each is loud enough without clipping. Loops must then pass from their last sample to
 * their first as smoothly as they run inside, while shots must begin and end near zero.
 */
#include "content/sound/sounds.h"

#include <gtest/gtest.h>

#include "engine/math/format.h"

namespace cs::sounds {
namespace {

// Keeps the order of the lists, so the index in a failure message can be counted off in the calls
// below: loop 16 is MenuMusic, after the 16 clips of the first list.
Clips Joined(std::initializer_list<Clips> lists) {
  Clips all;
  for (const Clips& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

void ExpectAudibleAndUnclipped(std::span<const float> samples) {
  EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.9f; }));
  EXPECT_TRUE(std::ranges::any_of(samples, [](float sample) { return std::abs(sample) > 0.1f; }));
}

/// How sharply the wave turns at a sample of a loop.
float Kink(std::span<const float> loop, std::size_t at) {
  const std::size_t size = loop.size();
  // The second difference, with neighbours taken round the end of the loop. A straight slope gives
  // 0, while 0.5 at the end followed by 0, 0 at the start gives 0.5. Adding the size before
  // subtracting keeps the unsigned index from wrapping below zero.
  return std::abs(loop[(at + size - 1) % size] - 2 * loop[at] + loop[(at + 1) % size]);
}

TEST(Sounds, LoopsTurnRoundWithoutAClick) {
  Clips loops = Joined({{BoatEngine(), SkidAsphalt(), SkidGrass(), SkidSand(), Wind(), Brake(), Reversing(),
                         ReverseBeep(), Turbo(), Boost(), Grind(), Rotor(), Water(), Fire(), Typewriter(), Counter()},
                        {MenuMusic(), RoamMusic(), MissionMusic()},
                        RaceMusic(),
                        Sirens()});
  for (Voice voice : {Voice::Four, Voice::Six, Voice::Eight, Voice::Racing}) {
    loops = Joined({loops, {EngineOn(voice), EngineOff(voice), EngineIdle(voice)}});
  }
  for (std::size_t index = 0; index < loops.size(); ++index) {
    SCOPED_TRACE(Concat("loop ", index));
    const std::span<const float> samples = loops[index]->Samples();
    ExpectAudibleAndUnclipped(samples);
    float sharpestInside = 0;
    // Leaves out two samples at either end, so that a click at the seam cannot raise the limit it
    // is measured against.
    for (std::size_t at = 2; at + 2 < samples.size(); ++at)
      sharpestInside = std::max(sharpestInside, Kink(samples, at));
    // The limit is relative, because a harsh sound has sharp turns of its own that would hide one
    // more at the seam.
    EXPECT_LE(Kink(samples, 0), 1.1f * sharpestInside);
  }
}

TEST(Sounds, ShotsStartAndEndInSilence) {
  const Clips shots = Joined(
      {{EngineStart(Voice::Four), EngineStart(Voice::Racing), Indicator(), Horn(), RotorStart(), RotorStop(), Rocket()},
       {Thud(), Explosion(), Splash(), Thunder(), Fireworks(), Yelp(), Bleat(), Growl(), Grunt(), Wings()},
       {Click(), Tick(), Whoosh(), Coin(), Purchase(), Star(), PickUp(), Checkpoint(), Notification(), Alert(),
        Refusal()},
       {DriftBanked(), TopMultiplier(), CountdownBeep(), CountdownGo(), WinJingle(), LoseJingle(), Fanfare()},
       Crashes(),
       GearShifts(),
       BlowOffs(),
       Backfires(),
       Howls(),
       BirdCalls()});
  for (std::size_t index = 0; index < shots.size(); ++index) {
    SCOPED_TRACE(Concat("shot ", index));
    const std::span<const float> samples = shots[index]->Samples();
    ExpectAudibleAndUnclipped(samples);
    // A shot is played out of silence and back into it, so a jump at either end would be heard as
    // a click.
    EXPECT_NEAR(samples.front(), 0, 1e-3f);
    EXPECT_NEAR(samples.back(), 0, 1e-3f);
  }
}

}  // namespace
}  // namespace cs::sounds
