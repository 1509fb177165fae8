/*
 * Builds the pause card: a choice of steering, a left-handed toggle, a quality slider and the
 * buttons that leave or resume the drive. Widgets are stored in the fields of PauseGui, whose
 * methods handle the input. Some appearance is worked out here instead: the frame around the
 * chosen control follows its icon, and one button is renamed whenever the panel is shown.
 */
#include "content/driving/dialogs/dialogs.h"
#include "content/ui/kit.h"
#include "content/vehicle/driving_panel.h"
#include "game/core/config.h"
#include "game/missions/dialogs/pause_gui.h"
#include "game/vehicle/input/mobile_buttons.h"

namespace cs {
namespace {

using namespace ui;

// Describes one control tile. The reference members point into PauseGui, so AddControlChoice fills
// that object's fields directly; the order of members must match the braced lists in
// AddControlOptions.
struct ControlChoice {
  const char* label;
  const char* icon;
  void (PauseGui::*choose)();
  Ref<UiImage>& image;
  Sprite &selected, &unselected;
};

// Applies the stored pad mode to the on-screen controls at once. Does nothing when no panel
// exists, in which case only the setting has changed.
void SteerAsChosen() {
  if (const auto& panel = Quorv1_MobileButtons::instance) panel->ChangeController(SteeringForPadMode(Config::PadMode));
}

void AddControlChoice(SceneObject& row, PauseGui& pause, const ControlChoice& choice) {
  // The chosen PauseGui method is attached first and SteerAsChosen second, because the latter
  // reads Config::PadMode and depends on the choice having been recorded.
  const ButtonParts tile = Tile(row, choice.label).OnClick(pause, choice.choose).OnClick(SteerAsChosen);
  choice.image = Picture(tile.object, "Icon", At(Align::Top, {0, 10}, {48, 48}));
  choice.selected = IconSprite(choice.icon, kAccent);
  choice.unselected = IconSprite(choice.icon, kMuted);
  Label(tile.object, choice.label, Strip(Align::Bottom, 28, 8), kStrong.Sized(22));
  UiImage& frame = Outline(tile.object, "Chosen");
  // The frame has no state of its own: it shows while the icon bears the selected sprite. The
  // image reference and the sprite are captured by value because the ControlChoice is a temporary
  // that is gone once the tile is built.
  EachFrame(tile.object, [&frame, image = choice.image, selected = choice.selected] {
    frame.alpha = image->sprite == selected ? 1 : 0;
  });
}

void AddControlOptions(Card& card, PauseGui& pause) {
  // Left blank here, as is the quality text below; the words come through the PauseGui fields.
  pause.textControl = Label(card.Line(32), "", Fill(), kStrong.Left());
  SceneObject& row = EvenRow(card.Line(96), "Controls", Fill());
  AddControlChoice(row, pause,
                   {"Buttons", "gamepad", &PauseGui::onClick_ControlButton, pause.imgCtrlButton, pause.ctrlButton1,
                    pause.ctrlButton2});
  AddControlChoice(row, pause,
                   {"Wheel", "donut_large", &PauseGui::onClick_ControlWheel, pause.imgCtrlWheel, pause.ctrlWheel1,
                    pause.ctrlWheel2});
  AddControlChoice(
      row, pause,
      {"Gyro", "screen_rotation", &PauseGui::onClick_ControlGyro, pause.imgCtrlGyro, pause.ctrlGyro1, pause.ctrlGyro2});
  pause.optLefthand = card.Toggle("Left-handed");
  pause.optLefthand->onChanged.Add(pause, &PauseGui::onClickOptionLefthand);
}

void AddQualityOption(Card& card, PauseGui& pause) {
  SceneObject& line = card.Line(52);
  pause.textQuality = Label(line, "", At(Align::TopLeft, {}, {280, 32}), kStrong.Left());
  Label(line, "From the next drive on", At(Align::BottomLeft, {}, {280, 20}), kCaption.Sized(16).Left());
  // The left inset of 300 keeps the slider clear of the two labels, which are 280 wide.
  pause.sliderQuality = Slider(line, "Quality", Fill(300, 4, 0, 4));
  pause.sliderQuality->steps = 3;
  pause.sliderQuality->onChanged.Add(pause, &PauseGui::onClick_Quality);
}

}  // namespace

void BuildPauseDialog(SceneObject& panel, PauseGui& pause) {
  Card card(panel, "PAUSED", 720);
  AddControlOptions(card, pause);
  AddQualityOption(card, pause);

  card.Button("Resume", pause, &PauseGui::onClick_Resume).OnKey(Key::Return);
  // Keeps the button's whole object, so PauseGui can act on the button and not just on its text.
  pause.btRetryingMission = card.Button("Retry", pause, &PauseGui::onClick_RetryingMission).object;
  // One button gives up a mission or, in free roam, puts the car back on the road; it is named as it reads.
  const ButtonParts giveUp = card.Button("Abort", pause, &PauseGui::onClick_Retry);
  // Runs at each showing because the mission step can differ from one pause to the next. With
  // mstepNone the button reads "Respawn", otherwise "Abort". The captures bind to the button's own
  // parts, which outlast the local giveUp.
  WhenShown(panel, [&object = giveUp.object, &label = giveUp.label] {
    label.text = Config::MissionStep == Config::mstepNone ? "Respawn" : "Abort";
    object.SetName(label.text);
  });
  // Starts a new row, which sets the two ways out of the drive apart from the buttons above.
  card.BreakButtons();
  // Labelled by where they lead: the menu calls the "Garage" scene its showroom.
  card.Button("Main menu", pause, &PauseGui::onClick_Garage);
  card.Button("Showroom", pause, &PauseGui::onClick_Home);
}

}  // namespace cs
