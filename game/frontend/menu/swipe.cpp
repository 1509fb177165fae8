/*
 * Each frame reads or moves the scrollbar, works out the nearest item and highlights it. While the
 * pointer is held the bar leads and scroll_pos follows; after release scroll_pos stays put and the
 * bar eases to the nearest item. A click adds a glide of about a second on top of that easing.
 */
#include "game/frontend/menu/swipe.h"

#include "engine/platform/log.h"

namespace cs {
namespace {

constexpr float kShareEachFrame = 0.1f;
constexpr float kGlideSeconds = 1;
constexpr float kChosenScale = 0.1952848f, kOtherScale = 0.1794032f;
constexpr int kItemWithNextButton = 3;
constexpr Color kGreen{0, 1, 0, 1};

}  // namespace

// Spreads the items evenly over 0..1: five children lie at 0, 0.25, 0.5, 0.75 and 1. The lower
// limit of 1 avoids dividing by zero for a single child.
float swipe::PositionOf(int item) const { return float(item) / std::max(Object().ChildCount() - 1, 1); }

void swipe::OnFrame() {
  UiSlider& bar = *scrollbar->Get<UiSlider>();
  if (runIt) GlideToClicked(bar);
  const bool isHeld = Input::IsPointerHeld();
  if (isHeld) scroll_pos = bar.Value();
  // PositionOf(1) is the gap between items. With five items, 0.6 / 0.25 = 2.4, which rounds to
  // item 2.
  const int nearest = RoundToInt(scroll_pos / PositionOf(1));
  if (!isHeld) bar.SetValue(Lerp(bar.Value(), PositionOf(nearest), kShareEachFrame));
  Highlight(nearest);
}

void swipe::WhichBtnClicked(UiButton& button) {
  button.Object().SetName("clicked");
  takeTheBtn = button;
  btnNumber = button.Object().SiblingIndex();
  time = 0;
  // Makes the snapping in OnFrame head for the same item as the glide.
  scroll_pos = PositionOf(btnNumber);
  runIt = true;
}

void swipe::GlideToClicked(UiSlider& bar) {
  bar.SetValue(Lerp(bar.Value(), PositionOf(btnNumber), Clock::Delta()));
  if (takeTheBtn) takeTheBtn->Object().SetName(".");
  time += Clock::Delta();
  runIt = time <= kGlideSeconds;
}

void swipe::Highlight(int chosen) {
  // Logs just when the item changes, not on every frame.
  if (std::exchange(m_highlighted, chosen) != chosen) Log::Warning("Current Selected Level", chosen);
  nextBtn->SetActive(chosen == kItemWithNextButton);
  for (int item = 0; item < Object().ChildCount(); ++item) {
    const bool isChosen = item == chosen;
    SceneObject& picture = *imageContent->Child(item);
    const Vec2 scale = Lerp(Vec2(picture.LocalScale()), Vec2(isChosen ? kChosenScale : kOtherScale), kShareEachFrame);
    picture.SetLocalScale(Vec3(scale, 0));
    picture.Get<UiImage>()->color.a = isChosen ? 1 : 0.5f;
    selectedImage.at(item)->color = isChosen ? kGreen : kWhite;
  }
}

}  // namespace cs
