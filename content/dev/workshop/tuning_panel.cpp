/*
 * Builds the tuning screen that takes the place of the driving instruments: a card with four
 * tabbed menus, and behind it a drag area that orbits the camera. Each menu is filled through a
 * short-lived Menu, which creates labelled controls in a column and ties their events to member
 * functions of one shared Panel. The Fill functions also store many of the controls in the panel's
 * own fields, so that the panel can reach them. AddTuningPanel puts the parts together and, on
 * each switch between driving and tuning, gives the panel the player's current car before changing
 * its mode.
 */
#include "content/cars/customisation.h"
#include "content/dev/workshop/workshop_parts.h"
#include "content/ui/kit.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/demo/color_picker_by_sliders.h"
#include "game/vehicle/demo/customizer_example.h"
#include "game/vehicle/demo/ui_slider_text_reader.h"

namespace cs::dev {
namespace {

using Panel = Quorv1_CustomizerExample;

constexpr float kWidth = 470;
constexpr float kBarHeight = 46;
constexpr float kLineHeight = 42;
constexpr float kCaptionWidth = 170;
constexpr ui::TextStyle kLineText = ui::kBody.Sized(21).Left();

/// One of the panel's four menus: a column of controls, each bound to an operation of the panel.
class Menu {
 public:
  // The column starts inactive, so a new menu stays hidden until something opens it. The 72 left
  // free at its top and bottom makes room for the tab and action bars: an inset of 14 and a bar of
  // 46 end at 60, which leaves a gap of 12.
  Menu(Panel& panel, SceneObject& card, SceneObject& tabs, const char* title)
      : m_panel(panel), m_column(ui::Column(card, title + std::string(" Menu"), ui::Fill(20, 72, 20, 72), 2)) {
    m_column.SetActive(false);
    const ui::ButtonParts tab = ui::Button(tabs, title, {});
    // Both handlers capture the panel and the column, not this Menu, because the Menu is a
    // temporary that is gone before the first click.
    tab.OnClick([&panel, &column = m_column] { panel.OpenMenu(column); }).label.size = 21;
    // The look is read from the column's own active flag each frame, so the tab stays right
    // whichever code opens or closes the menu.
    ui::EachFrame(tab.object, [tab, &column = m_column] {
      tab.Styled(column.IsActiveSelf() ? ui::Look::Primary : ui::Look::Plain);
    });
  }

  SceneObject& Object() const { return m_column; }

  UiSlider& Slider(const char* name, float low, float high, void (Panel::*operation)(UiSlider&)) {
    UiSlider& slider = BareSlider(name, low, high);
    return Bind(slider, slider.onChanged, operation);
  }

  UiToggle& Toggle(const char* name, void (Panel::*operation)(UiToggle&)) {
    UiToggle& toggle = ui::Toggle(m_column, name, ui::Sized(0, kLineHeight));
    // The constructor has already made the column inactive, so the search for the label has to
    // include inactive objects.
    toggle.Object().GetInChildren<UiText>(Include::Inactive)->size = kLineText.size;
    return Bind(toggle, toggle.onChanged, operation);
  }

  UiInputField& Field(const char* name, void (Panel::*operation)(UiInputField&)) {
    UiInputField& field = ui::InputField(Line(name), name, ui::At(Align::Right, {}, {150, kLineHeight - 2}));
    return Bind(field, field.onEndEdit, operation);
  }

  UiDropdown& Dropdown(const char* name, std::vector<std::string> options, void (Panel::*operation)(UiDropdown&)) {
    const ui::Place place = ui::At(Align::Right, {}, {150, kLineHeight - 2});
    UiDropdown& dropdown = ui::Dropdown(Line(name), name, place, std::move(options));
    return Bind(dropdown, dropdown.onChanged, operation);
  }

  // Gives the operation a picker fed by three sliders instead of a single control. Each call adds
  // its own picker to the column, so a menu with two colours carries two pickers on one object.
  void ColorPicker(const std::string& name, void (Panel::*operation)(ColorPickerBySliders&)) {
    auto& picker = m_column.Add<ColorPickerBySliders>();
    const auto channel = [&](const char* suffix) -> UiSlider& {
      UiSlider& slider = BareSlider(name + suffix, 0, 1);
      // All three channels start at full, which makes white. The value is set before the handler
      // below is attached, so building the menu does not run the operation.
      slider.SetValue(1);
      // The picker mixes its colour later in the frame.
      const auto apply = [&panel = m_panel, &picker, operation] { (panel.*operation)(picker); };
      slider.onChanged.Add(picker, [&picker, apply](float) { picker.After(0, apply); });
      return slider;
    };
    picker.redSlider = channel(" red");
    picker.greenSlider = channel(" green");
    picker.blueSlider = channel(" blue");
  }

 private:
  SceneObject& Line(const std::string& caption) {
    SceneObject& line = ui::Node(m_column, "Line", ui::Sized(0, kLineHeight));
    ui::Label(line, caption, ui::Strip(Align::Left, kCaptionWidth), kLineText);
    return line;
  }

  // Makes a captioned slider with a reading but no operation, so that Slider can bind it directly
  // and ColorPicker can go through its picker. The card is 470 wide and the column 40 less; from
  // those 430 the caption takes 170 and the right side 78, which leaves 182 for the slider.
  UiSlider& BareSlider(const std::string& name, float low, float high) {
    SceneObject& line = Line(name);
    UiSlider& slider = ui::Slider(line, name, ui::Fill(kCaptionWidth, 0, 78, 0), low, high);
    UiText& value = ui::Label(line, "", ui::Strip(Align::Right, 74), ui::kCaption.Sized(18).Right());
    value.Object().Add<Quorv1_UISliderTextReader>().slider = slider;
    return slider;
  }

  // Drops the value that the event carries and passes the control itself, so one form serves
  // sliders, toggles, fields and dropdowns although their events carry different types. It returns
  // the control so that callers can store it or adjust it further.
  template <class Control, class Value>
  Control& Bind(Control& control, Event<Value>& event, void (Panel::*operation)(Control&)) {
    event.Add(m_panel, [&panel = m_panel, &control, operation](Value) { (panel.*operation)(control); });
    return control;
  }

  Panel& m_panel;
  SceneObject& m_column;
};

// The Menu comes by value because it holds only references; a copy still works on the same panel
// and column. The returned column goes into the panel's field for this menu.
SceneObject& FillWheels(Panel& panel, Menu menu) {
  panel.frontCamber = menu.Slider("Front camber", -10, 10, &Panel::SetFrontCambersBySlider);
  panel.rearCamber = menu.Slider("Rear camber", -10, 10, &Panel::SetRearCambersBySlider);
  panel.frontSuspensionDistances = menu.Slider("Front travel", 0.1f, 0.4f, &Panel::SetFrontSuspensionDistancesBySlider);
  panel.rearSuspensionDistances = menu.Slider("Rear travel", 0.1f, 0.4f, &Panel::SetRearSuspensionDistancesBySlider);
  // The two height sliders are not stored in the panel, so their start is set here, at the middle
  // of 0.2 to 0.8. Notify::No keeps the operation from running during building, when
  // AddTuningPanel has not yet given the panel a car.
  menu.Slider("Front height", 0.2f, 0.8f, &Panel::SetFrontSuspensionTargetsBySlider).SetValue(0.5f, Notify::No);
  menu.Slider("Rear height", 0.2f, 0.8f, &Panel::SetRearSuspensionTargetsBySlider).SetValue(0.5f, Notify::No);
  panel.frontSuspensionSprings =
      menu.Slider("Front springs", 1e4f, 1e5f, &Panel::SetFrontSuspensionsSpringForceBySlider);
  panel.rearSuspensionSprings = menu.Slider("Rear springs", 1e4f, 1e5f, &Panel::SetRearSuspensionsSpringForceBySlider);
  panel.frontSuspensionDampers =
      menu.Slider("Front dampers", 1e3f, 1e4f, &Panel::SetFrontSuspensionsSpringDamperBySlider);
  panel.rearSuspensionDampers = menu.Slider("Rear dampers", 1e3f, 1e4f, &Panel::SetRearSuspensionsSpringDamperBySlider);
  // Rims are numbered from 0, so the range ends one below the count: five rims would give 0 to 4
  // with the steps set to 5.
  menu.Slider("Rims", 0, cars::kRimCount - 1, &Panel::ChangeWheelsBySlider).steps = cars::kRimCount;
  return menu.Object();
}

SceneObject& FillEngine(Panel& panel, Menu menu) {
  panel.maxSpeed = menu.Field("Top speed", &Panel::SetMaximumSpeedByInputField);
  panel.maxTorque = menu.Field("Torque", &Panel::SetMaximumTorqueByInputField);
  panel.maxBrake = menu.Field("Brakes", &Panel::SetMaximumBrakeByInputField);
  panel.drivetrainMode =
      menu.Dropdown("Drivetrain", {"FWD", "RWD", "AWD", "BIASED"}, &Panel::SetDriveTrainModeByDropdown);
  panel.gearShiftingThreshold = menu.Slider("Shift point", 0.5f, 0.95f, &Panel::SetGearShiftingThresholdBySlider);
  panel.clutchThreshold = menu.Slider("Clutch slip", 0.1f, 0.9f, &Panel::SetClutchThresholdBySlider);
  panel.transmission = menu.Toggle("Automatic gearbox", &Panel::SetTransmission);
  panel.NOS = menu.Toggle("Nitrous", &Panel::SetNOSByToggle);
  panel.turbo = menu.Toggle("Turbo", &Panel::SetTurboByToggle);
  panel.exhaustFlame = menu.Toggle("Exhaust flames", &Panel::SetExhaustFlameByToggle);
  panel.revLimiter = menu.Toggle("Rev limiter", &Panel::SetRevLimiterByToggle);
  panel.clutchMargin = menu.Toggle("Launch clutch", &Panel::SetClutchMarginByToggle);
  return menu.Object();
}

SceneObject& FillAids(Panel& panel, Menu menu) {
  panel.ABS = menu.Toggle("Anti-lock brakes", &Panel::SetABS);
  panel.TCS = menu.Toggle("Traction control", &Panel::SetTCS);
  panel.ESP = menu.Toggle("Stability control", &Panel::SetESP);
  panel.counterSteering = menu.Toggle("Counter-steering", &Panel::SetCounterSteeringByToggle);
  panel.steeringSensitivity = menu.Toggle("Slower steering at speed", &Panel::SetSteeringSensitivityByToggle);
  panel.SH = menu.Toggle("Steering helper", &Panel::SetSH);
  UiSlider& strength = menu.Slider("Helper strength", 0, 1, &Panel::SetSHStrength);
  strength.SetValue(0.1f, Notify::No);
  strength.onChanged.Add(panel, &Panel::CheckUIs);  // it also switches the helper on
  return menu.Object();
}

SceneObject& FillColours(Menu menu) {
  menu.ColorPicker("Lamps", &Panel::SetHeadlightColorByColorPicker);
  menu.ColorPicker("Smoke", &Panel::SetSmokeColorByColorPicker);
  UiToggle& smoke = menu.Toggle("Preview smoke", &Panel::TogglePreviewSmokeByToggle);
  UiToggle& flames = menu.Toggle("Preview flames", &Panel::TogglePreviewExhaustFlameByToggle);
  // Leaving the panel ends both previews.
  ui::WhenShown(*menu.Object().Parent(), [&smoke, &flames] {
    // The parent watched here is the card, not this column, so changing tabs leaves the toggles
    // alone. They are reset silently when the card is shown again, since only the display has to
    // catch up.
    for (UiToggle* preview : {&smoke, &flames}) preview->SetOn(false, Notify::No);
  });
  return menu.Object();
}

}  // namespace

void AddTuningPanel(SceneObject& parent, SceneObject& driving, Quorv1_Camera& rig) {
  auto& panel = parent.Add<Panel>();
  SceneObject& tuning = ui::Node(parent, "Tuning");
  tuning.SetActive(false);
  ui::Node(tuning, "Orbit").Add<UiPointerEvents>().onDrag.Add(panel, &Panel::CameraOrbitDrag);

  SceneObject& card = ui::Panel(tuning, "Card", ui::Strip(Align::Left, kWidth, ui::kMargin, ui::kMargin));
  // The orbit area lies behind the card; without this a drag on a slider could turn the camera as
  // well.
  card.Get<UiImage>()->blocksPointer = true;
  SceneObject& tabs = ui::EvenRow(card, "Tabs", ui::Strip(Align::Top, kBarHeight, 14, 14), 8);
  // Each Menu adds its own button to the tabs, so the order of these four statements is the order
  // of the tabs.
  panel.wheelsMenu = FillWheels(panel, {panel, card, tabs, "Wheels"});
  panel.configurationMenu = FillEngine(panel, {panel, card, tabs, "Power"});
  panel.steeringAssistancesMenu = FillAids(panel, {panel, card, tabs, "Aids"});
  panel.colorsMenu = FillColours({panel, card, tabs, "Colours"});
  // All four columns start inactive, so one has to be opened here or the card would first appear
  // empty.
  panel.wheelsMenu->SetActive(true);

  const auto showTuning = [&tuning, &driving](bool shown) {
    tuning.SetActive(shown);
    driving.SetActive(!shown);
  };
  const auto setMode = [&panel, &rig, showTuning](bool on) {
    // The car is looked up on each switch because the player may have changed cars since the last
    // one. It has to be set before the mode changes, and rig.playerCar must refer to a car by
    // then.
    panel.car = rig.playerCar->Get<Quorv1_CarControllerV3>();
    panel.SetCustomizationMode(on);
    showTuning(on);
  };
  ui::Button(driving, "Tune", ui::At(Align::TopLeft, Vec2(ui::kMargin), {160, 52}), ui::Look::Primary)
      .WithIcon("build")
      .OnClick([setMode] { setMode(true); });
  ui::WhenShown(parent, [showTuning] { showTuning(false); });

  SceneObject& actions = ui::EvenRow(card, "Actions", ui::Strip(Align::Bottom, kBarHeight, 14, 14), 8);
  ui::Button(actions, "Repair", {}).OnClick(panel, &Panel::RepairCar);
  ui::Button(actions, "Load", {}).OnClick(panel, &Panel::LoadStats);
  ui::Button(actions, "Save", {}).OnClick(panel, &Panel::SaveStats);
  ui::Button(actions, "Drive", {}, ui::Look::Primary).OnClick([setMode] { setMode(false); }).OnBackKey();
  // This reaches only the labels that exist already, so it has to follow the last button.
  actions.ForEach<UiText>([](UiText& label) { label.size = 21; });
}

}  // namespace cs::dev
