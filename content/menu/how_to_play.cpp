/*
 * Builds the dialog that teaches the game in four slides. One table of lessons drives it: a loop
 * makes a slide, a tab, an icon and a dot for each entry, so the four stay in step by index. The
 * swipe component, the slider and the tab dimmer are all tied to the same scroll view, so turning
 * a page, tapping a tab and dragging the knob concern one shared position.
 */
#include "content/menu/menu_pieces.h"
#include "engine/math/format.h"
#include "game/frontend/menu/menu46.h"
#include "game/frontend/menu/selection_effects.h"
#include "game/frontend/menu/swipe.h"

namespace cs {
namespace {

struct Lesson {
  const char* icon;
  const char* title;
  const char* text;
};
constexpr std::array<Lesson, 4> kLessons{{
    {"sports_esports", "DRIVE",
     "Use the pedals and arrows on the screen, or the <b>arrow keys</b> or <b>W A S D</b>. <b>Space</b> is the "
     "handbrake, and <b>Escape</b> pauses or goes back."},
    {"gesture", "DRIFT",
     "Come in fast, turn and tug the handbrake. Then <b>steer into the slide</b> and stay on the gas. Points pile up "
     "until you straighten out, and are lost if you hit anything."},
    {"flag", "TAKE ON MISSIONS",
     "Each of the island's eight districts has its own track. Reach the <b>drift goal</b> before the time runs out to "
     "earn stars and coins, and watch your fuel."},
    {"build", "BUILD YOUR CAR",
     "Coins buy <b>new cars</b>, upgrades, paint, rims, spoilers and stickers in the garage. Each chapter of the "
     "career wins you a car."},
}};

constexpr float kSlideWidth = 760;
constexpr float kTabSide = 84, kTabPitch = 104;
constexpr float kPictureSide = 290;  // the picker shows it at about a fifth

// Centres the row on its parent by measuring from the middle index. With four lessons that is 1.5,
// so index 0 lands at -1.5 times 104 = -156 and index 3 at 156. A positive drop moves a piece
// down, a negative one up.
ui::Place TabPlace(int index, Vec2 size, float drop = 0) {
  return ui::At(Align::Center, {(index - (kLessons.size() - 1) / 2.f) * kTabPitch, -drop}, size);
}

void AddSlide(SceneObject& slides, const Lesson& lesson) {
  SceneObject& slide = ui::Node(slides, "Slide", ui::Sized(kSlideWidth, 200));
  ui::Label(slide, lesson.title, ui::Strip(Align::Top, 48), ui::kHeading.Sized(34).Colored(ui::kAccent));
  // Starts 56 down to clear the title's strip of 48, and wraps because a lesson is longer than one
  // line.
  ui::Label(slide, lesson.text, ui::Fill(30, 56, 30, 0), ui::kBody.Sized(28).Aligned(Align::Top)).wrap = true;
}

}  // namespace

void BuildHowToPlay(const MenuFrame& frame) {
  Menu46& menu = frame.menu;
  menu.uiStoryMode = frame.AddDialog("uiStoryMode");
  ui::Card card(*menu.uiStoryMode, "HOW TO PLAY", kSlideWidth + 72);
  card.CloseButton().OnClick(menu, &Menu46::onClickBack);
  SceneObject& tabLine = card.Line(kTabSide + 24);
  const ui::Scroller slides = ui::ScrollList(card.Line(200), "Slides", ui::Fill(), true, 0);
  slides.content.Get<UiStack>()->padding = {};
  SceneObject& footer = card.Line(ui::kButtonHeight);

  auto& picker = slides.content.Add<swipe>();
  // A knob on the track says where the reader is and that the lessons go on; dragging it turns the pages.
  slides.view.scrollbar = ui::Slider(footer, "Progress", ui::At(Align::Left, {}, {kSlideWidth - 280, 32}), 0, 1);
  // The picker is given the same slider object as the view, so both go by one position.
  picker.scrollbar = slides.view.scrollbar->Object();
  picker.nextBtn = ui::Button(footer, "GOT IT", ui::Strip(Align::Right, 240), ui::Look::Primary)
                       .OnClick(menu, &Menu46::onClickBack)
                       .object;
  auto& dimmer = tabLine.Add<ScrollDriftImages>();
  dimmer.scroller = slides.view;

  SceneObject& tabs = ui::Node(tabLine, "Tabs");
  picker.imageContent = ui::Node(tabLine, "Pictures");
  for (int index = 0; index < int(kLessons.size()); ++index) {
    const Lesson& lesson = kLessons[index];
    AddSlide(slides.content, lesson);
    const ui::ButtonParts tab = ui::Tile(tabs, Concat("Lesson", index + 1), TabPlace(index, Vec2(kTabSide), -8));
    // Holds the picker and the button themselves, not the local tab, which is gone after each turn
    // of the loop.
    tab.OnClick([&picker, &button = tab.button] { picker.WhichBtnClicked(button); });
    dimmer.BtnImages.emplace_back(tab.button);
    // At this scale 290 comes to about 52, so the icon fits inside its tab of 84.
    ui::Picture(*picker.imageContent, "Picture", TabPlace(index, Vec2(kPictureSide), -8), ui::IconSprite(lesson.icon))
        .Object()
        .SetLocalScale(Vec3(0.18f));
    picker.selectedImage.emplace_back(ui::Picture(tabLine, "Dot", TabPlace(index, {8, 8}, 47), ui::DiscSprite()));
  }
}

}  // namespace cs
