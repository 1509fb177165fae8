/*
 * Keeps the list of playing sources and takes them through each frame. Advance blends the
 * snapshot, drops sources with nothing left to play, then feeds each source that is not held to
 * the card and moves its voices on. Without a card the feeding is skipped but time still runs, so
 * clips end at the same moment either way.
 */
#include "engine/audio/mixer.h"

#include "engine/scene/find.h"
#include "engine/scene/run_state.h"

namespace cs {
namespace {

constexpr float kMaxPitch = 3;
constexpr float kNearestDistance = 0.25f;
constexpr float kDieAwayDistance = 20;  // beyond a source's range; lets a chase camera hear its car's small noises
constexpr float kSpeedOfSound = 343;
constexpr float kFastestMover = 150;  // m/s; anything faster was teleported
constexpr float kDopplerSmoothing = 4;

RunState<Mixer> mixer;

// NaN and infinity become 0, so a bad field value silences a sound instead of reaching the card.
float FiniteWithin(float value, float high) { return std::isfinite(value) ? Clamp(value, 0, high) : 0; }

// Full gain up to `near`, then falling as near / distance, with a last fade to nothing beyond
// `far`. With a range of 2 to 10, a distance of 4 gives 0.5, 10 gives 0.2 and 30 gives 0.
float Attenuation(const AudioSource& source, float distance) {
  const float near = std::max(source.minDistance, kNearestDistance);
  const float far = std::max(source.maxDistance, near);
  return near / Clamp(distance, near, far) * (1 - SmoothStep(far, far + kDieAwayDistance, distance));
}

}  // namespace

Mixer& Mixer::Get() { return *mixer; }

void Mixer::Open(EngineOptions::Sound sound) {
  // The old card must go first: its destructor clears the current OpenAL context, which would undo
  // the one a new card has just set.
  m_card.reset();
  if (sound != EngineOptions::Sound::Off) m_card = SoundCard::Open(sound == EngineOptions::Sound::Loopback);
}

void Mixer::Advance(float seconds) {
  BlendSnapshot(seconds);
  std::erase_if(m_sources, [](const Ref<AudioSource>& source) {
    // Cleared as the source leaves the list, so that its next Add lists it again.
    if (source) source->m_mixed = source->m_voice.clip || !source->m_shots.empty();
    return !source || !source->m_mixed;
  });

  const Ref<SceneObject> camera = m_card ? FindWithTag("MainCamera") : nullptr;
  const Pose listener = camera ? camera->WorldPose() : Pose{};
  for (const Ref<AudioSource>& source : m_sources) {
    AudioSource::Voice& voice = source->m_voice;
    // Giving a playing source another clip starts that clip from 0; a null clip stops the voice.
    if (voice.clip && voice.clip != source->clip) voice = {source->clip};
    // A held source is not fed, so its channel is retired. Once released, its old ticket finds
    // nothing and the card starts it again at the voice's time.
    if (Holds(*source)) continue;
    // Fed before it is moved on, so a new voice reaches the card at time 0. The card mutes the
    // start of one that joins later.
    if (m_card) Feed(*source, listener, seconds);
    Run(*source, seconds);
  }
  if (m_card) m_card->EndFrame(seconds, m_snapshot);
}

void Mixer::SetSuspended(bool suspended) {
  m_suspended = suspended;
  if (m_card && suspended) m_card->Silence();
}

std::vector<Vec2> Mixer::TakeRecording() { return m_card ? m_card->TakeRecording() : std::vector<Vec2>(); }

void Mixer::Add(AudioSource& source) {
  if (std::exchange(source.m_mixed, true)) return;
  // No earlier distance is known, so the first frame yields no speed.
  source.m_distance = -1;
  source.m_recession = 0;
  m_sources.emplace_back(source);
}

bool Mixer::Hears(const AudioSource& source) const { return m_card && !Holds(source); }

float Mixer::PitchOf(const AudioSource& source) { return FiniteWithin(source.pitch, kMaxPitch); }

void Mixer::TransitionTo(const AudioSnapshot& snapshot, float seconds) {
  m_wantedSnapshot = snapshot;
  m_transitionLeft = seconds;
}

bool Mixer::Holds(const AudioSource& source) const {
  return m_suspended || source.m_paused || (paused && !source.ignorePause);
}

void Mixer::BlendSnapshot(float seconds) {
  // The share is of the time still left, which makes the steps even: with 1 s to go and frames of
  // 0.25 s it is 1/4, 1/3, 1/2 and 1.
  const float share = m_transitionLeft > seconds ? seconds / m_transitionLeft : 1;
  m_transitionLeft = std::max(0.f, m_transitionLeft - seconds);
  m_snapshot.volume = Lerp(m_snapshot.volume, m_wantedSnapshot.volume, share);
  m_snapshot.muffle = Lerp(m_snapshot.muffle, m_wantedSnapshot.muffle, share);
  m_snapshot.echo = Lerp(m_snapshot.echo, m_wantedSnapshot.echo, share);
}

void Mixer::Feed(AudioSource& source, const Pose& listener, float seconds) {
  SoundCard::Sound sound{.gain = source.mute ? 0 : FiniteWithin(source.volume, 1), .pitch = PitchOf(source)};
  if (source.spatialBlend > 0) Place(source, listener, seconds, sound);
  if (const auto filter = source.Get<HighPassFilter>(); filter && filter->IsEnabled()) {
    sound.highPass = {filter->cutoff, filter->resonance};
  }

  const auto feed = [&](AudioSource::Voice& voice, bool loop) {
    SoundCard::Sound own = sound;
    own.gain *= FiniteWithin(voice.volume, 1);
    own.loop = loop;
    // A ticket of 0 comes back when the card does not play the voice; the next frame then tries
    // again from the time reached by then.
    voice.ticket = m_card->Keep(voice.ticket, voice.clip, float(voice.time), own);
  };
  if (source.m_voice.clip) feed(source.m_voice, source.loop);
  for (AudioSource::Voice& shot : source.m_shots) feed(shot, false);
}

void Mixer::Place(AudioSource& source, const Pose& listener, float seconds, SoundCard::Sound& sound) {
  const Vec3 offset = Inverse(listener.rotation) * (source.Object().Position() - listener.position);
  if (!IsFinite(offset)) return;
  const float distance = Length(offset);
  const float before = std::exchange(source.m_distance, distance);
  // At 0.02 s a frame, a jump of 3 m or more leaves the speed as it was. A frame of no length
  // fails the test too, which avoids dividing by zero.
  if (before >= 0 && std::abs(distance - before) < kFastestMover * seconds) {
    source.m_recession = Lerp(source.m_recession, (distance - before) / seconds, kDopplerSmoothing * seconds);
  }

  const float blend = Clamp01(source.spatialBlend);
  sound.gain *= Lerp(1, Attenuation(source, distance), blend);
  // Within a metre the pan shrinks with the offset, so a source passing through the listener does
  // not jump from side to side.
  sound.pan = blend * offset.x / std::max(distance, 1.f);
  // Moving away at 34.3 m/s divides the pitch by 1.1 at full blend and a level of 1. The limits
  // keep the shift within an octave.
  sound.pitch /= Clamp(1 + blend * source.dopplerLevel * source.m_recession / kSpeedOfSound, 0.5f, 2);
}

void Mixer::Run(AudioSource& source, float seconds) {
  const double played = seconds * PitchOf(source);
  if (AudioSource::Voice& voice = source.m_voice; voice.clip) {
    voice.time += played;
    const float length = voice.clip->Length();
    // What overshoots the end is carried over: a 2 s loop at 1.9 s that moves 0.3 s goes on at 0.2
    // s. A loop without length ends instead, as fmod by 0 gives NaN.
    if (source.loop && length > 0) {
      voice.time = std::fmod(voice.time, length);
    } else if (voice.time >= length) {
      voice = {};
    }
  }
  for (AudioSource::Voice& shot : source.m_shots) shot.time += played;
  std::erase_if(source.m_shots, [](const AudioSource::Voice& shot) { return shot.time >= shot.clip->Length(); });
}

void Audio::SetPaused(bool paused) { mixer->paused = paused; }
bool Audio::IsPaused() { return mixer->paused; }
void Audio::TransitionTo(const AudioSnapshot& snapshot, float seconds) { mixer->TransitionTo(snapshot, seconds); }

}  // namespace cs
