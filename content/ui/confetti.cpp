/*
 * Draws a burst of paper scraps or sprites that fly out from the centre, slow down, flutter and
 * fade. Showing the object resets the age, OnFrame advances it and hides the object at the end,
 * and Draw works out every scrap from the age alone.
 */
#include "content/ui/confetti.h"

#include "content/ui/kit.h"
#include "engine/math/random.h"
#include "engine/ui/drawing.h"

namespace cs::ui {
namespace {

constexpr float kSeconds = 2.6f;
constexpr float kDrag = 2.4f;      // a second
constexpr float kFallSpeed = 260;  // units a second
constexpr std::array kPaper{kAccent, kGold, kGood, kCool, kBad, kText};

/// Each scrap's flight follows from the burst's age, so only a drawn frame pays for it.
class Burst : public UiGraphic {
 public:
  Sprite sprite;

  void OnEnable() override { m_age = 0; }
  void OnFrame() override {
    m_age += Clock::UnscaledDelta();
    if (m_age > kSeconds) Object().SetActive(false);
  }

  void Draw(DrawList& list, const UiFrame& frame, Color tint) const override {
    const Vec2 size = sprite ? Vec2(40) : Vec2(16, 9);
    // Seconds of launch speed left after drag, never above 1 / 2.4, so a launch at 1500 carries
    // about 625 units. The fall uses the rest of the age and builds up to its full speed.
    const float travel = (1 - std::exp(-kDrag * m_age)) / kDrag;
    tint.a *= SmoothStep(kSeconds, 0.7f * kSeconds, m_age);
    // The fixed seed gives each scrap the same values in every frame; a draw that happened only in
    // some frames would make the scraps jump.
    Random random(sprite ? 1 : 2);
    for (int scrap = sprite ? 26 : 110; scrap > 0; --scrap) {
      const Vec2 launch(random.Float(-1500, 1500), random.Float(-200, 1500));
      const Vec2 at = frame.size / 2.f + launch * travel - Vec2(0, kFallSpeed * (m_age - travel));
      // Width swings between 1 and -1, which looks like paper turning over.
      const Vec2 flutter(std::cos(random.Float(4, 11) * m_age), 1);
      const float roll = random.Float(0, 360) + random.Float(-300, 300) * m_age;
      const Color shade = sprite ? tint : random.Pick(kPaper) * tint;
      DrawSprite(list, frame.Inner({at.x, at.y, size.x, size.y}).Transformed(size / 2.f, flutter, roll), sprite,
                 {{shade, shade}});
    }
  }

 private:
  float m_age = 0;
};

}  // namespace

SceneObject& Confetti(SceneObject& parent, Sprite sprite) {
  SceneObject& object = Node(parent, "Confetti");
  // Hidden before the burst is added, so it waits for its first showing.
  object.SetActive(false);
  object.Add<Burst>().sprite = std::move(sprite);
  return object;
}

}  // namespace cs::ui
