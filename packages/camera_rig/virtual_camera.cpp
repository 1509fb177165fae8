/*
 * Chooses among the running virtual cameras and moves the main camera to the chosen pose each late
 * frame. Cameras join a shared list when enabled and leave it when disabled; Live picks from it,
 * and CameraBrain asks the winner for its pose and blends towards it after a cut. Compute places
 * the camera first, then aims, rolls and shakes it, each step building on the one before. A
 * state-driven camera passes this work to a child.
 */
#include "packages/camera_rig/virtual_camera.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/run_state.h"

namespace cs {
namespace {

RunState<std::vector<Ref<VirtualCamera>>> s_running;
RunState<std::uint64_t> s_enables;

// The share of a gap to close in this time. Being exponential, two half steps leave the same gap
// as one whole step, so the lag doesn't depend on frame rate. When seconds equals damping, the
// share is 1 - e^-3, about 95%.
float Approach(float seconds, float damping) { return damping <= 0 ? 1 : 1 - std::exp(-3 * seconds / damping); }

}  // namespace

void VirtualCamera::OnEnable() {
  // Grows with each enabling, so a camera that is switched on again wins over others of its
  // priority.
  m_since = ++*s_enables;
  s_running->emplace_back(*this);
}

void VirtualCamera::OnDisable() {
  std::erase_if(*s_running, [this](const Ref<VirtualCamera>& one) { return !one || one.Pointer() == this; });
}

Ref<VirtualCamera> VirtualCamera::Live() {
  Ref<VirtualCamera> best;
  for (const Ref<VirtualCamera>& one : *s_running) {
    // A state-driven camera's children show through it.
    const bool child = one && one->Object().Parent() && one->Object().Parent()->Get<StateDrivenCamera>();
    if (!one || !one->IsRunning() || child) continue;
    if (!best || one->priority > best->priority || (one->priority == best->priority && one->m_since > best->m_since))
      best = one;
  }
  return best;
}

Pose VirtualCamera::Compute(float seconds) {
  SceneObject& self = Object();
  if (follow) {
    if (const Ref<FollowStage> stage = Get<FollowStage>())
      self.SetPosition(stage->Place(*follow, self.Position(), seconds));
  }
  Vec3 aim = self.Forward();
  if (lookAt) aim = lookAt->Position() + kUp * 1.f - self.Position();
  // A camera standing on its aim point has no direction to look in, so it keeps its rotation.
  Quat rotation = Length(aim) > 0.001f ? LookRotation(aim) : self.Rotation();
  rotation = rotation * AngleAxis(lens.dutch, kForward);
  Vec3 position = self.Position();
  if (const Ref<NoiseStage> noise = Get<NoiseStage>()) {
    const Vec3 shake = noise->Offset(Clock::Now());
    position += rotation * Vec3(shake.x, shake.y, 0) * 0.1f;
    rotation = rotation * Euler(shake.y, shake.x, shake.z);
  }
  // Only the rotation is written back. The position shake goes out in the returned pose alone, so
  // the follow lag carries on from the unshaken place.
  self.SetRotation(rotation);
  return {position, rotation};
}

Vec3 FollowStage::Place(const SceneObject& target, Vec3 current, float seconds) {
  // Only the target's heading counts. One that faces straight up or down has none, and kForward
  // takes its place.
  const Quat heading =
      LookRotation(Flat(target.Forward()).x == 0 && Flat(target.Forward()).z == 0 ? kForward : Flat(target.Forward()));
  const Vec3 wanted = target.Position() + heading * offset;
  // The first placement jumps to the wanted spot instead of gliding in from wherever the camera
  // stood.
  if (!m_placed) {
    m_placed = true;
    return wanted;
  }
  // Each axis of the target's frame closes its own share of the gap.
  const Vec3 gap = Inverse(heading) * (wanted - current);
  const Vec3 closed{gap.x * Approach(seconds, xDamping), gap.y * Approach(seconds, yDamping),
                    gap.z * Approach(seconds, zDamping)};
  return current + heading * closed;
}

Vec3 NoiseStage::Offset(float time) const {
  const float t = time * frequencyGain;
  // Depends on time alone. At a gain of 1, x and y stay within 1.5 and z within 1.
  const Vec3 wave{std::sin(t * 7.1f) + 0.5f * std::sin(t * 13.3f),
                  std::sin(t * 8.7f + 1.3f) + 0.5f * std::sin(t * 17.9f), std::sin(t * 5.3f + 2.1f)};
  return wave * amplitudeGain;
}

Ref<VirtualCamera> StateDrivenCamera::LiveChild() const {
  if (instructions.empty()) return {};
  if (animatedTarget) {
    // The first match wins, so order matters when several states are playing.
    for (const Instruction& one : instructions) {
      if (one.camera && animatedTarget->IsPlaying(one.state)) return one.camera;
    }
  }
  return instructions.front().camera;
}

Pose StateDrivenCamera::Compute(float seconds) {
  const Ref<VirtualCamera> child = LiveChild();
  if (!child) return VirtualCamera::Compute(seconds);
  // The child keeps what it is given here, so a later change of this camera's targets doesn't
  // reach it.
  if (!child->follow) child->follow = follow;
  if (!child->lookAt) child->lookAt = lookAt;
  const Pose pose = child->Compute(seconds);
  // CameraBrain reads the field of view from the live camera, which is this one, so the child's
  // lens is copied up.
  lens = child->lens;
  return pose;
}

void CameraBrain::OnLateFrame() {
  const Ref<VirtualCamera> live = VirtualCamera::Live();
  if (!live) return;
  const Ref<Camera> camera = Get<Camera>();
  const float seconds = Clock::UnscaledDelta();
  Ref<VirtualCamera> shown = live;
  // Cuts are judged by the child that shows, so a change of animator state blends too, although
  // the live camera stays the same.
  if (const Ref<StateDrivenCamera> states = live->Object().Get<StateDrivenCamera>()) shown = states->LiveChild();
  if (shown != m_shown) {
    if (m_shown) {
      // Blending from the main camera's present pose keeps a cut in the middle of a blend from
      // jumping. The very first camera has nothing to blend from and is taken at once.
      m_from = Object().WorldPose();
      m_fromFieldOfView = camera ? camera->fieldOfView : 60;
      m_blend = 0;
    }
    m_shown = shown;
  }
  const Pose target = live->Compute(seconds);
  m_blend = std::min(1.f, m_blend + seconds / std::max(blendSeconds, 0.001f));
  const float eased = SmoothStep(0, 1, m_blend);
  Object().SetPose(m_blend >= 1 ? target
                                : Pose{Lerp(m_from.position, target.position, eased),
                                       Slerp(m_from.rotation, target.rotation, eased)});
  if (camera) camera->fieldOfView = Lerp(m_fromFieldOfView, live->lens.fieldOfView, m_blend >= 1 ? 1 : eased);
}

}  // namespace cs
