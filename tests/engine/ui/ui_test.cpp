/*
 * Drives the controls as a player would: a test lays them out on a canvas, feeds touches or keys
 * to InputFeed and runs frames, because the controls take their input as a frame runs. Touches and
 * rects count y upwards from the bottom left corner. Clicks on counted buttons add to one shared
 * counter, so a test can also prove that nothing was clicked. The last two tests call the text
 * functions directly and need no canvas.
 */
#include "engine/gui/gui.h"
#include "engine/ui/controls.h"
#include "engine/ui/inspection.h"
#include "engine/ui/markup.h"
#include "engine/ui/text_layout.h"
#include "tests/support/engine_test.h"

namespace cs {
namespace {

/// A 1280 by 720 canvas, so that units are pixels.
class Ui : public EngineTest {
 protected:
  Ui() { canvas->Add<UiCanvas>(); }

  // Anchors and pivot at zero pin the box by its lower left corner to that of its parent, so the
  // place reads as an offset from there.
  static SceneObject& Box(SceneObject& parent, Rect place) {
    SceneObject& object = parent.AddChild("Box");
    auto& rect = object.Add<UiRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0);
    rect.position = place.Min();
    rect.size = place.Size();
    return object;
  }
  static Rect RectOf(SceneObject& object) { return object.Get<UiRect>()->ScreenRect(); }

  UiButton& CountedButton(SceneObject& parent, Rect place) {
    auto& button = Box(parent, place).Add<UiButton>();
    button.onClick.Add([this] { ++clicks; });
    return button;
  }
  // Each stage gets a frame of its own; fed together, the press, the move and the release would
  // not be seen one after another. A tap is a swipe of no length.
  void Swipe(Vec2 from, Vec2 to) {
    InputFeed::TouchDown(0, from);
    RunFrames(1);
    InputFeed::TouchMove(0, to);
    RunFrames(1);
    InputFeed::TouchUp(0, to);
    RunFrames(1);
  }
  void Tap(Vec2 at) { Swipe(at, at); }
  void SetKey(Key key, bool down) {
    InputFeed::SetKey(key, down);
    RunFrames(1);
  }

  Ref<SceneObject> canvas = SceneObject::Create("Canvas");
  int clicks = 0;
};

TEST_F(Ui, AStackFitsItsShownChildrenAndTheCanvasScalesThem) {
  // On 1280 by 720 the width asks for a scale of 2 and the height for 2.4; the rects below expect
  // 2.
  canvas->Get<UiCanvas>()->referenceSize = {640, 300};
  SceneObject& column = Box(*canvas, {10, 20, 100, 0});
  auto& stack = column.Add<UiStack>();
  stack.spacing = 5;
  stack.fillAcross = stack.fitContent = true;
  SceneObject& first = Box(column, {0, 0, 0, 30});
  Box(column, {0, 0, 0, 500}).SetActive(false);
  SceneObject& last = Box(column, {0, 0, 0, 40});

  // The height is 30 + 5 + 40 = 75 units, doubled to 150 pixels. The hidden child adds neither its
  // 500 nor a second gap.
  EXPECT_EQ(RectOf(column), (Rect{20, 40, 200, 150}));
  // The first child is at the top: the column ends at 40 + 150 = 190, less its own 60 gives 130.
  EXPECT_EQ(RectOf(first), (Rect{20, 130, 200, 60}));
  EXPECT_EQ(RectOf(last), (Rect{20, 40, 200, 80}));
}

TEST_F(Ui, AButtonClicksOnlyWhenReachableAndReleasedInside) {
  UiButton& button = CountedButton(*canvas, {100, 100, 100, 100});
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);

  // Three attempts must leave the count at 1: a release beyond the right edge at 200, a tap while
  // disabled, and a tap through a backdrop that covers the button.
  Swipe({150, 150}, {400, 150});
  button.interactable = false;
  Tap({150, 150});
  button.interactable = true;
  canvas->AddChild("Backdrop").Add<UiImage>().blocksPointer = true;
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(UiInspection::TappableControls().empty());
}

TEST_F(Ui, FingersAndKeysHoldPedalsUntilTheLastLetsGoOrThePedalIsHidden) {
  auto& gas = Box(*canvas, {0, 0, 100, 100}).Add<UiPointerEvents>();
  auto& steer = Box(*canvas, {200, 0, 100, 100}).Add<UiPointerEvents>();
  gas.keys = {Key::Up};
  int releases = 0;
  gas.onUp.Add([&](const PointerEvent&) { ++releases; });

  InputFeed::TouchDown(0, {50, 50});
  InputFeed::TouchDown(1, {250, 50});
  SetKey(Key::Up, true);
  // The finger lifts while the Up key still holds the same pedal, so no release may be reported
  // yet.
  InputFeed::TouchUp(0, {50, 50});
  RunFrames(1);
  EXPECT_TRUE(gas.IsPressed() && steer.IsPressed());
  EXPECT_EQ(releases, 0);

  // Hiding ends both holds on the gas at once but reports a single release.
  canvas->SetActive(false);
  RunFrames(1);
  EXPECT_EQ(releases, 1);
  canvas->SetActive(true);
  // Once shown again, a held key presses its pedal anew, whereas finger 1, never lifted, has to
  // come down again to do so.
  RunFrames(1);
  EXPECT_TRUE(gas.IsPressed()) << "the key is still down";
  EXPECT_FALSE(steer.IsPressed());
}

// What reads the fingers itself must be able to leave alone those that pressed a control, also as they lift.
TEST_F(Ui, AFingerThatCameDownOnAControlIsKnownAsItsUntilLifted) {
  CountedButton(*canvas, {100, 100, 200, 100});
  InputFeed::TouchDown(0, {150, 150});
  InputFeed::TouchDown(1, {800, 150});
  RunFrames(1);
  EXPECT_TRUE(IsTouchOnControl(0));
  EXPECT_FALSE(IsTouchOnControl(1));
  InputFeed::TouchMove(0, {800, 400});  // dragged off the button, it is still the button's
  RunFrames(1);
  EXPECT_TRUE(IsTouchOnControl(0));
  InputFeed::TouchUp(0, {800, 400});
  RunFrames(1);
  EXPECT_TRUE(IsTouchOnControl(0)) << "in the frame it lifts";
  EXPECT_EQ(clicks, 0);
  RunFrames(1);
  EXPECT_FALSE(IsTouchOnControl(0));
  InputFeed::TouchDown(0, {800, 150});
  RunFrames(1);
  EXPECT_FALSE(IsTouchOnControl(0)) << "the same finger, come down elsewhere";
}

TEST_F(Ui, TheBackKeyGoesToTheTopmostButtonAndNoFurther) {
  CountedButton(*canvas, {0, 0, 100, 100}).keys = {kBackKey};
  auto& top = Box(*canvas, {200, 0, 100, 100}).Add<UiButton>();
  top.keys = {kBackKey};
  // The top button hides itself on its click, which leaves the lower one as the topmost; the same
  // press must not then reach it.
  top.onClick.Add([&] { top.Object().SetActive(false); });

  SetKey(kBackKey, true);
  // The button uses the key up, so code that polls Input sees no press.
  EXPECT_FALSE(Input::WasPressed(kBackKey));
  SetKey(kBackKey, false);
  EXPECT_FALSE(top.Object().IsActive());
  EXPECT_EQ(clicks, 0);
}

TEST_F(Ui, DraggingAButtonScrollsItsListAndClicksNothing) {
  SceneObject& window = Box(*canvas, {0, 0, 200, 200});
  SceneObject& content = Box(window, {0, 0, 200, 600});
  auto& view = window.Add<UiScrollView>();
  view.content = content.Get<UiRect>();
  CountedButton(content, {0, 400, 200, 200});
  UiButton& bottom = CountedButton(content, {0, 0, 200, 200});
  // The window shows 200 of the content's 600 units, and the buttons lie at 0 to 200 and 400 to
  // 600, so only one is within reach at a time.
  EXPECT_EQ(UiInspection::TappableControls().size(), 1u);

  // The finger covers 160 of the 400 units that can be scrolled; the rest has to come from
  // coasting during the two seconds.
  Swipe({100, 20}, {100, 180});
  RunFor(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(view.ScrollPosition().y, 0) << "the flick coasts to the end";
  EXPECT_EQ(RectOf(bottom.Object()), (Rect{0, 0, 200, 200}));
}

TEST_F(Ui, SliderDropdownAndFieldTakeThePlayersInput) {
  auto& slider = Box(*canvas, {0, 0, 400, 40}).Add<UiSlider>();
  slider.maxValue = 8;
  slider.steps = 5;
  // Five steps over 0 to 8 allow 0, 2, 4, 6 and 8. Ending at 290 of 400 gives 5.8, which snaps to
  // 6, and leaving the slider upwards does not end the drag.
  Swipe({10, 20}, {290, 300});
  EXPECT_EQ(slider.Value(), 6);

  auto& dropdown = Box(*canvas, {0, 600, 200, 50}).Add<UiDropdown>();
  dropdown.options = {"Low", "Normal", "High"};
  Tap({100, 625});
  // With rows as high as the box opening below it, Low is at 550 to 600, Normal at 500 to 550 and
  // High at 450 to 500, so 475 picks index 2.
  Tap({100, 475});
  EXPECT_EQ(dropdown.Value(), 2);
  EXPECT_TRUE(UiInspection::VisibleTexts().empty()) << "the list has closed";

  auto& field = Box(*canvas, {500, 0, 200, 50}).Add<UiInputField>();
  field.maxLength = 4;
  // This button listens to the same key, to show that a field being typed in takes it first.
  CountedButton(*canvas, {800, 0, 50, 50}).keys = {Key::Backspace};
  Tap({600, 25});
  // The limit counts characters, not bytes: the five typed are cut to four, which take 6 bytes,
  // and Backspace then removes both bytes of the last one.
  InputFeed::Type("Zo\xc3\xa9\xc3\xa9!");
  RunFrames(1);
  SetKey(Key::Backspace, true);
  SetKey(Key::Backspace, false);
  EXPECT_EQ(field.Text(), "Zo\xc3\xa9");
  EXPECT_EQ(clicks, 0);
}

class GuiButtonUser : public Component {
 public:
  int clicks = 0;

  void OnGui() override { clicks += Gui::Button({0, 0, 100, 50}, "<b>GO</b>"); }
};

TEST_F(Ui, AGuiButtonLiesOverTheHudAndUnderDialogs) {
  auto& user = canvas->Add<GuiButtonUser>();
  // Gui counts y from the top, so its button covers 670 to 720 here, inside this one's 620 to 720.
  // The tap at 700 hits both, and their order decides who gets it.
  CountedButton(*canvas, {0, 620, 100, 100});
  RunFrames(1);
  EXPECT_EQ(UiInspection::VisibleTexts(), std::vector<std::string>{"GO"});
  Tap({50, 700});
  EXPECT_EQ(std::pair(user.clicks, clicks), std::pair(1, 0));

  canvas->Get<UiCanvas>()->sortOrder = UiCanvas::kAboveGui;
  Tap({50, 700});
  EXPECT_EQ(std::pair(user.clicks, clicks), std::pair(1, 1));
}

// A closing tag without a partner vanishes, but a tag whose value cannot be read, such as a
// two-digit colour or a size in letters, stays as text, as does a lone "<".
TEST(UiTextLayout, OnlyWellFormedTagsAreMarkup) {
  const std::pair<const char*, const char*> cases[] = {
      {"YOU GOT<color=#2AFF00> 5 </color>COINS", "YOU GOT 5 COINS"},
      {"<size=30><b>big</b></size></size>", "big"},
      {"1 < 2 <color=orange>$</color>", "1 < 2 $"},
      {"<color=#12>x<size=big>", "<color=#12>x<size=big>"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(WithoutMarkup(text), plain);
}

TEST(UiTextLayout, WrapsAtSpacesAndFindsIconsByName) {
  const TextLayout text = LayOutText("keep the tail out through the bend\nnow", {.size = 20, .wrapWidth = 150});
  // The line break accounts for one of the three lines; the sentence before it has to wrap once to
  // fit 150.
  EXPECT_EQ(text.lines.size(), 3u);
  EXPECT_LE(text.size.x, 150);
  const TextFormat format{.size = 20};
  EXPECT_FLOAT_EQ(LayOutText("POS\t\t1/5", format).size.x, LayOutText("POS  1/5", format).size.x) << "a tab is a space";

  // The start of an icon's name is not enough; the whole name must match.
  EXPECT_FALSE(HasIcon("local_gas"));
  EXPECT_GT(RasteriseText("local_gas_station", Font::Icons, 48).height, 30);
  for (const Font font : {Font::Regular, Font::Bold, Font::BoldItalic, Font::Title, Font::Digits}) {
    EXPECT_GT(RasteriseText("8", font, 40).height, 20);
  }
}

}  // namespace
}  // namespace cs
