/*
 * Tests audio in two ways. With silent output the sources only keep time, so the tests read their
 * clocks and states. With loopback the mixer records what would reach the speakers, and the tests
 * measure peaks, pitch and spectrum of pure tones, for which the right answers are known.
 */
#include "engine/audio/mixer.h"
#include "tests/support/engine_test.h"

namespace cs {
namespace {

AudioClipPtr Tone(float hertz, float seconds = 1) {
  // The samples are made by a callback, not here. The peak is 0.5, which the spectrum test relies
  // on.
  return std::make_shared<AudioClip>(seconds, [hertz](std::span<float> samples) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = 0.5f * std::sin(kTwoPi * hertz * float(i) / AudioClip::kSampleRate);
    }
  });
}

AudioSource& AddSource(AudioClipPtr clip, bool loop = false) {
  auto& source = SceneObject::Create("Sound").Add<AudioSource>();
  source.clip = std::move(clip);
  source.loop = loop;
  return source;
}

using SilentAudio = EngineTest;

TEST_F(SilentAudio, ClipsRunTheirCourseWithoutBeingSynthesised) {
  // The callback fails the test if it runs, which proves that no samples are made when nobody
  // listens.
  AudioSource& source = AddSource(std::make_shared<AudioClip>(1, [](std::span<float>) { ADD_FAILURE(); }));
  // Stops the game's clock, to show that sounds run on regardless.
  Clock::SetScale(0);
  source.pitch = 2;
  source.Play();
  RunFor(0.4f);
  // At a pitch of 2, 0.4 seconds play 0.8 of the clip. Another 0.2 passes its end at 1.
  EXPECT_NEAR(source.Time(), 0.8f, 1e-3f);
  RunFor(0.2f);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.SetTime(0.5f);
  source.Play();
  RunFor(0.4f);
  // 0.5 + 0.8 = 1.3, which wraps to 0.3 in a loop of one second.
  EXPECT_NEAR(source.Time(), 0.3f, 1e-3f);
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudio, APauseHoldsSourcesAndDropsShots) {
  AudioSource &music = AddSource(Tone(440)), &click = AddSource(Tone(440)), &shots = AddSource({});
  click.ignorePause = true;
  music.Play();
  click.Play();
  Audio::SetPaused(true);
  shots.PlayOneShot(Tone(440));
  RunFor(0.5f);
  Audio::SetPaused(false);
  RunFor(0.2f);
  EXPECT_NEAR(music.Time(), 0.2f, 1e-3f);
  EXPECT_NEAR(click.Time(), 0.7f, 1e-3f);
  // The shot lasts a second, so it would still be playing had it been delayed or left running
  // instead of dropped.
  EXPECT_FALSE(shots.IsPlaying());
}

class HeardAudio : public EngineTest {
 protected:
  HeardAudio() : EngineTest({.sound = EngineOptions::Sound::Loopback}) {}

  /// A fifth of a second, once changes have settled.
  std::vector<Vec2> Listen() {
    RunFor(0.2f);
    // Empties the recording, so that what was heard before the change settled is not measured.
    Mixer::Get().TakeRecording();
    RunFor(0.2f);
    return Mixer::Get().TakeRecording();
  }

  /// The left and right peaks.
  Vec2 Loudness() {
    Vec2 peak;
    for (Vec2 frame : Listen()) peak = glm::max(peak, glm::abs(frame));
    return peak;
  }

  float Frequency() {
    const std::vector<Vec2> frames = Listen();
    int rises = 0;
    // Counts the rises through zero on the left. Over 0.2 seconds one rise stands for 5 hertz, so
    // a tone of 600 gives 120.
    for (std::size_t i = 1; i < frames.size(); ++i) rises += frames[i - 1].x < 0 && frames[i].x >= 0;
    return float(rises) / 0.2f;
  }
};

TEST_F(HeardAudio, VolumePitchAndPauseReachTheSpeakers) {
  AudioSource& source = AddSource(Tone(400), true);
  source.Play();
  const float full = Loudness().x;
  EXPECT_GT(full, 0.1f);
  source.volume = 0.5f;
  source.pitch = 1.5f;
  EXPECT_NEAR(Loudness().x, full / 2, 0.02f);
  EXPECT_NEAR(Frequency(), 600, 10);

  Audio::SetPaused(true);
  EXPECT_LT(Loudness().x, 1e-3f);
  Audio::SetPaused(false);
  EXPECT_NEAR(Loudness().x, full / 2, 0.02f);
  source.Object().Destroy();
  EXPECT_LT(Loudness().x, 1e-3f);
}

TEST_F(HeardAudio, APositionalSourceHasASideAndARange) {
  // The tagged camera is the listener, so positions along X are heard relative to 100.
  SceneObject::Create("Camera", {100, 0, 0}).SetTag("MainCamera");
  AudioSource& source = AddSource(Tone(400), true);
  source.spatialBlend = 1;
  source.minDistance = 5;
  source.maxDistance = 50;
  source.Play();
  const auto loudnessAt = [&](float x) {
    source.Object().SetPosition({x, 0, 0});
    return Loudness();
  };
  const Vec2 right = loudnessAt(105);
  EXPECT_GT(right.y, 2 * right.x);
  EXPECT_LT(loudnessAt(200).y, 1e-3f);
  // 20 away is four times the minimum distance, and loudness falls off as its inverse. The source
  // is now on the left, so the left peak is compared with the earlier right one.
  EXPECT_NEAR(loudnessAt(80).x, right.y / 4, 0.01f);
}

TEST_F(HeardAudio, FiltersAndSnapshotsShapeTheSound) {
  AudioSource& hiss = AddSource(Tone(7000), true);
  hiss.Play();
  const float plain = Loudness().x;
  Audio::TransitionTo({.muffle = 1}, 0.1f);
  EXPECT_LT(Loudness().x, plain / 2);
  Audio::TransitionTo({.echo = 1}, 0);
  // Lets the tone feed the echo before it is stopped. What is heard afterwards can only come from
  // the echo.
  Listen();
  hiss.Stop();
  EXPECT_GT(Loudness().x, 1e-3f) << "it rings on";

  Audio::TransitionTo({}, 0);
  AudioSource& hum = AddSource(Tone(100), true);
  hum.Object().Add<HighPassFilter>();
  hum.Play();
  EXPECT_LT(Loudness().x, 0.01f);
}

TEST_F(HeardAudio, TheSpectrumPeaksAtWhatPlays) {
  std::array<float, 256> bins;
  const float binWidth = AudioClip::kSampleRate / 2.f / bins.size();
  // Places the tone exactly on bin 40, so its peak is not split between two bins.
  AudioSource& source = AddSource(Tone(40 * binWidth));
  source.Play();
  RunFrames(3);
  source.GetSpectrum(bins, SpectrumWindow::Hanning);
  EXPECT_EQ(std::ranges::max_element(bins) - bins.begin(), 40);
  // The tone's peak of 0.5 times the Hann window's mean of 0.5.
  EXPECT_NEAR(bins[40], 0.25f, 0.01f);
}

}  // namespace
}  // namespace cs
