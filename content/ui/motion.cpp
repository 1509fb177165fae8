/*
 * Attaches small components that animate an object, or that call back when it is shown or in each
 * frame. An Entrance restarts in OnEnable and advances in OnFrame; both go through Show, which
 * derives fade, scale and offset from the elapsed time. PopIn and SlideIn share AddEntrance and
 * differ in the one field they set.
 */
#include "content/ui/kit.h"
#include "engine/animation/tween.h"

namespace cs::ui {
namespace {

constexpr float kEntranceSeconds = 0.28f;
constexpr float kPopScale = 0.88f;
constexpr float kFaintest = 0.002f;  // unseen, yet on the screen from the first frame
constexpr float kPulsesPerSecond = 0.9f;

/// Plays an object's way in, each time it is shown.
class Entrance : public Component {
 public:
  float delay = 0;  // seconds
  float fromScale = 1;
  Vec2 fromOffset{};
  Ref<UiGroup> group;

  void OnEnable() override {
    // A negative start makes the delay: progress is clamped to 0 until it has run out.
    m_elapsed = -delay;
    Show();
  }
  void OnFrame() override {
    if (m_elapsed >= kEntranceSeconds) return;
    m_elapsed += Clock::UnscaledDelta();
    Show();
  }

 private:
  void Show() {
    const float progress = Clamp01(m_elapsed / kEntranceSeconds);
    // Doubling progress makes the object opaque halfway through, after 0.14 seconds.
    if (group) group->alpha = Lerp(kFaintest, 1, 2 * progress);
    if (fromScale != 1) {
      // OutBack overshoots 1, which LerpUnclamped lets through; the last step sets exactly 1.
      Object().SetLocalScale(Vec3(progress < 1 ? LerpUnclamped(fromScale, 1, Eased(Ease::OutBack, progress)) : 1));
    }
    const Vec2 offset = fromOffset * (1 - Eased(Ease::Out, progress));
    // Adds just the change since the last step, so a position set elsewhere survives. If the
    // object is hidden with 10 of a 24 offset left, showing it again adds 14, not 24.
    if (const Ref<UiRect> rect = Get<UiRect>()) rect->position += offset - std::exchange(m_offset, offset);
  }

  float m_elapsed = 0;
  Vec2 m_offset{};
};

class Pulsing : public Component {
 public:
  float amount = 0;

  void OnFrame() override {
    // The squared sine stays within 0 to 1 and peaks 0.9 times a second, so an amount of 0.05
    // swings the scale between 1 and 1.05. This sets the scale outright, replacing one set
    // elsewhere.
    Object().SetLocalScale(Vec3(1 + amount * Square(std::sin(kPi * kPulsesPerSecond * Clock::UnscaledNow()))));
  }
};

class ShownCall : public Component {
 public:
  // Taken in the constructor so that the call is there before OnEnable can run.
  explicit ShownCall(std::function<void()> call) : m_call(std::move(call)) {}
  void OnEnable() override { m_call(); }

 private:
  std::function<void()> m_call;
};

class FrameCall : public Component {
 public:
  std::function<void()> call;

  void OnFrame() override { call(); }
};

Entrance& AddEntrance(SceneObject& object, float delay) {
  auto& group = object.Add<UiGroup>();
  auto& entrance = object.Add<Entrance>();
  entrance.group = group;
  entrance.delay = delay;
  return entrance;
}

}  // namespace

void PopIn(SceneObject& object, float delay) { AddEntrance(object, delay).fromScale = kPopScale; }

void SlideIn(SceneObject& object, Vec2 offset, float delay) { AddEntrance(object, delay).fromOffset = offset; }

void Pulse(SceneObject& object, float amount) { object.Add<Pulsing>().amount = amount; }

void WhenShown(SceneObject& object, std::function<void()> call) { object.Add<ShownCall>(std::move(call)); }

void EachFrame(SceneObject& object, std::function<void()> call) { object.Add<FrameCall>().call = std::move(call); }

}  // namespace cs::ui
