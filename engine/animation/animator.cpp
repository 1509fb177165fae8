/*
 * Plays clips by blending weighted layers into the values of the objects below the animator. Each
 * late frame picks the state the parameters ask for, advances the times, shifts the weights,
 * writes the pose and finally fires the cues passed on the way. Weights add up to about one, and
 * the last layer is the current one. Layers point into the state map, and tracks refer to targets
 * by index, so neither states nor targets are ever removed.
 */
#include "engine/animation/animator.h"

#include "engine/platform/log.h"

namespace cs {
namespace {

constexpr int kPosition = 0, kAngles = 3, kScale = 6;
constexpr float kChosenFadeSeconds = 0.2f;

constexpr unsigned ThreeFrom(int first) { return 7u << first; }

unsigned ValuesOf(AnimationClip::Channel channel) {
  // The order of Channel doubles as the bit number, so it must match position, angles, scale: Yaw
  // is 4 and gives 16. Scale drives all three axes, bits 6 to 8.
  return channel == AnimationClip::Channel::Scale ? ThreeFrom(kScale) : 1u << int(channel);
}

/// In -180..180, so that blending towards a small negative angle does not go the long way round.
Vec3 SignedAngles(Quat rotation) {
  const Vec3 euler = ToEuler(rotation);
  // An angle of 350 becomes -10, so half the weight from a rest of 0 gives -5 instead of 175.
  return {DeltaAngle(0, euler.x), DeltaAngle(0, euler.y), DeltaAngle(0, euler.z)};
}

float TimeWithin(const AnimationClip& clip, float time) {
  // A looping clip of 2 seconds at time 5 is at 1. Other clips stop exactly at their length, which
  // HasEnded relies on. A loop of length zero takes the clamp and stays at 0.
  return clip.loop && clip.length > 0 ? Repeat(time, clip.length) : Clamp(time, 0, clip.length);
}

}  // namespace

void Animator::OnEnable() {
  // Forgetting the last choice makes the next frame treat the parameters' answer as new, even if
  // it is the same as before the animator was disabled.
  m_chosenState.clear();
  if (!defaultState.empty() && m_states.contains(defaultState)) Play(defaultState);
}

void Animator::OnLateFrame() {
  FollowParameters();
  // Once a lone clip has ended nothing more is written, and the game may move the objects itself.
  if (m_layers.empty() || (m_layers.size() == 1 && m_layers.back().HasEnded())) return;

  const float seconds = unscaledTime ? Clock::UnscaledDelta() : Clock::Delta();
  const auto travel = [&](const Layer& layer) { return seconds * speed * layer.state->speed; };
  // A copy from before the times move. FireCues needs the time without wrapping, and the layers
  // may change before it is called. It also lets the frame in which a clip ends still fire its
  // last cues.
  const Layer current = m_layers.back();
  for (Layer& layer : m_layers) layer.time = TimeWithin(*layer.state->clip, layer.time + travel(layer));
  Fade(seconds);
  ApplyPose();
  if (!current.HasEnded()) FireCues(current.state->clip, current.time, current.time + travel(current));
}

void Animator::AddState(std::string name, AnimationClipPtr clip) {
  // Compared before the name is moved away. Adding a known name replaces its state in place, with
  // speed 1 and no bindings, so layers' pointers to it stay valid.
  const bool startsNow = IsRunning() && name == defaultState;
  m_states[std::move(name)] = {std::move(clip)};
  if (startsNow) Play(defaultState);
}

void Animator::Play(std::string_view name, float startTime) {
  State* state = FindState(name);
  if (!state) return;
  Bind(*state);
  // Replacing the whole list cuts off any running fade, and the pose is written at once instead of
  // at the next late frame.
  m_layers = {{state, TimeWithin(*state->clip, startTime), 1}};
  ApplyPose();
}

void Animator::CrossFade(std::string_view name, float seconds) {
  if (IsPlaying(name)) return;
  if (m_layers.empty() || seconds <= 0) return Play(name);
  State* state = FindState(name);
  if (!state) return;
  Bind(*state);
  // The layer starts without weight and Fade raises it. A state that is still fading out can be
  // added again and then runs in two layers with separate times.
  m_layers.push_back({state, 0, 0});
  m_fadeSeconds = seconds;
}

// Leaves the objects as they are. Their driven bits remain, so the next pose returns to rest
// whatever the new clip does not drive.
void Animator::Stop() { m_layers.clear(); }

bool Animator::IsPlaying(std::string_view name) const {
  const auto found = m_states.find(name);
  if (found == m_states.end() || m_layers.empty()) return false;
  return m_layers.back().state == &found->second && !m_layers.back().HasEnded();
}

void Animator::SetStateSpeed(std::string_view name, float stateSpeed) {
  if (State* state = FindState(name)) state->speed = stateSpeed;
}

void Animator::SetFloat(std::string_view name, float value) { m_parameters[std::string(name)] = value; }

float Animator::GetFloat(std::string_view name) const {
  const auto found = m_parameters.find(name);
  return found == m_parameters.end() ? 0 : found->second;
}

Animator::State* Animator::FindState(std::string_view name) {
  const auto found = m_states.find(name);
  if (found != m_states.end()) return &found->second;
  Log::Error("The animator of ", Object().Name(), " has no state ", name);
  return nullptr;
}

void Animator::Bind(State& state) {
  if (!state.trackTargets.empty()) return;
  for (const AnimationClip::Track& track : state.clip->tracks) state.trackTargets.push_back(BindTarget(track.path));
}

// States share one target per path, so the rest pose is taken once, at the first binding. A state
// first played in the middle of another's movement still blends against the original pose.
int Animator::BindTarget(const std::string& path) {
  const auto known = std::ranges::find(m_targets, path, &Target::path);
  if (known != m_targets.end()) return int(known - m_targets.begin());

  Target& target = m_targets.emplace_back(Target{path, path.empty() ? Ref(Object()) : Object().FindChild(path)});
  if (target.object) {
    target.rotation = target.object->LocalRotation();
    target.euler = SignedAngles(target.rotation);
    for (int axis = 0; axis < 3; ++axis) {
      target.rest[kPosition + axis] = target.object->LocalPosition()[axis];
      target.rest[kAngles + axis] = target.euler[axis];
      target.rest[kScale + axis] = target.object->LocalScale()[axis];
    }
  } else {
    // The target is kept without its object, so track indices still line up and a missing path is
    // logged only once.
    Log::Error("The animator of ", Object().Name(), " finds no object ", path);
  }
  return int(m_targets.size()) - 1;
}

void Animator::FollowParameters() {
  if (!chooseState) return;
  std::string chosen = chooseState(*this);
  if (chosen == m_chosenState) return;
  // Remembered even if the state is unknown, so the error is logged once and not every frame. An
  // empty answer leaves the current clip playing.
  m_chosenState = std::move(chosen);
  if (!m_chosenState.empty()) CrossFade(m_chosenState, kChosenFadeSeconds);
}

void Animator::Fade(float seconds) {
  if (m_layers.size() == 1) return;
  const float before = m_layers.back().weight;
  const float after = std::min(1.f, before + seconds / m_fadeSeconds);
  // Shrinks the older layers to fill what the current one leaves. When it goes from 0.5 to 0.6,
  // the others are multiplied by 0.4 / 0.5, so 0.5 becomes 0.4 and the sum stays 1.
  for (Layer& layer : m_layers) layer.weight *= (1 - after) / (1 - before);
  m_layers.back().weight = after;
  // The current layer is kept out of the range, since it still weighs 0 after a frame in which no
  // time passed.
  m_layers.erase(
      std::remove_if(m_layers.begin(), m_layers.end() - 1, [](Layer& layer) { return layer.weight < 1e-4f; }),
      m_layers.end() - 1);
  if (m_layers.size() == 1) m_layers.back().weight = 1;
}

void Animator::ApplyPose() {
  for (int index = 0; index < int(m_targets.size()); ++index) {
    if (m_targets[index].object) PoseTarget(index);
  }
  const float time = m_layers.back().time;
  // Holding the clip keeps its tracks alive if one of the calls replaces the state. Custom tracks
  // are not blended: the current layer alone drives them, at full value. There must be at least
  // one layer here.
  const AnimationClipPtr clip = m_layers.back().state->clip;
  for (const auto& track : clip->customTracks) track.apply(Object(), track.curve.Evaluate(time));
}

void Animator::PoseTarget(int index) {
  Target& target = m_targets[index];
  std::array<float, 9> values = target.rest;
  unsigned driven = 0;
  for (const Layer& layer : m_layers) {
    const auto& tracks = layer.state->clip->tracks;
    for (std::size_t track = 0; track < layer.state->trackTargets.size(); ++track) {
      if (layer.state->trackTargets[track] != index) continue;
      const unsigned bits = ValuesOf(tracks[track].channel);
      const float value = tracks[track].curve.Evaluate(layer.time);
      for (int i = 0; i < 9; ++i) {
        // Adds offsets from rest, so a layer that does not drive a value pulls it towards rest.
        // With rest 0, a value of 20 at weight 0.75 gives 15; another layer with 10 at 0.25 brings
        // it to 17.5.
        if (bits >> i & 1) values[i] += layer.weight * (value - target.rest[i]);
      }
      driven |= bits;
    }
  }

  // Values that were just let go are written once more, at rest. Others belong to the game.
  const unsigned written = driven | std::exchange(target.driven, driven);
  const auto merged = [&](int first, Vec3 present) {
    for (int axis = 0; axis < 3; ++axis) {
      if (written >> (first + axis) & 1) present[axis] = values[first + axis];
    }
    return present;
  };
  SceneObject& object = *target.object;
  if (written & ThreeFrom(kPosition)) object.SetLocalPosition(merged(kPosition, object.LocalPosition()));
  if (written & ThreeFrom(kScale)) object.SetLocalScale(merged(kScale, object.LocalScale()));
  if (written & ThreeFrom(kAngles)) {
    // If nobody has turned the object since the last write, the stored angles are used. Reading
    // them back could give another triple for the same rotation, and the undriven axes would then
    // be taken from the wrong one.
    const bool untouched = object.LocalRotation() == target.rotation;
    target.euler = merged(kAngles, untouched ? target.euler : SignedAngles(object.LocalRotation()));
    object.SetLocalEulerAngles(target.euler);
    target.rotation = object.LocalRotation();
  }
}

void Animator::FireCues(AnimationClipPtr clip, float from, float to) {
  const bool reachedEnd = to >= clip->length;
  for (const AnimationClip::Cue& cue : clip->cues) {
    // A cue on the border of two frames belongs to the later one, so it fires once; one at the
    // very end fires when the end is reached. In a loop of 2 seconds going from 1.9 to 2.1, cues
    // at 1.95 and 0.05 both fire.
    const bool passed = cue.time >= from && (cue.time < to || reachedEnd);
    const bool passedAfterWrap = clip->loop && cue.time < to - clip->length;
    if (passed || passedAfterWrap) cue.call(Object());
  }
}

}  // namespace cs
