/*
 * Builds the pieces a player taps, drags or types into, out of the display and container builders,
 * and wires them up. The builders make the visuals, add the control component and hand it the
 * parts it is to drive. Buttons come back as ButtonParts, a bundle of references whose chained
 * calls act on the live objects. MakeClickable attaches the click sound to an object, while
 * ClickingToggle plays it for switches.
 */
#include "content/ui/kit.h"

namespace cs::ui {
namespace {

constexpr float kRound = 1000;
constexpr float kFieldInset = 16;
constexpr Color kFaceShade = Rgb(0xdad6dc);
constexpr Color kAccentShade = Rgb(0xffc8a0);

/// The middle `share` of the parent, on both axes.
Place Middle(float share) { return {Vec2(0.5f - share / 2), Vec2(0.5f + share / 2)}; }

UiButton& MakeClickable(SceneObject& object) {
  auto& button = object.Add<UiButton>();
  // Registered before a caller can add a handler, so the sound needs no wiring in the chain.
  button.onClick.Add(PlayClick);
  return button;
}

/// Clicks when it is tapped, but not when the game sets it.
class ClickingToggle : public UiToggle {
 public:
  void OnClick(const PointerEvent& pointer) override {
    PlayClick();
    UiToggle::OnClick(pointer);
  }
};

}  // namespace

// The returned copy holds the same references, so later calls in the chain still change this
// button. Handlers add up: a second OnClick does not replace the first.
ButtonParts ButtonParts::OnClick(std::function<void()> call) const {
  button.onClick.Add(std::move(call));
  return *this;
}

ButtonParts ButtonParts::Shows(SceneObject& panel) const {
  return OnClick([panel = Ref(panel)] { panel->SetActive(true); });
}

ButtonParts ButtonParts::Hides(SceneObject& panel) const {
  return OnClick([panel = Ref(panel)] { panel->SetActive(false); });
}

ButtonParts ButtonParts::OnKey(Key key) const {
  button.keys.push_back(key);
  return *this;
}

ButtonParts ButtonParts::Named(std::string name) const {
  object.SetName(std::move(name));
  return *this;
}

ButtonParts ButtonParts::Styled(Look look) const {
  // Indexed by the value of Look, so the order must follow the enum: Primary, Plain, Glass,
  // Danger.
  constexpr Color kFaces[] = {Rgb(0xffa033), kRaised.Shaded(1.2f), kGlass, kBad.Shaded(0.85f)};
  face.color = kFaces[int(look)];
  face.bottomTint = look == Look::Primary ? kAccentShade : kFaceShade;
  // Recolours the texts present now, including an icon from WithIcon; a text added later keeps its
  // own colour.
  object.ForEach<UiText>([look](UiText& text) { text.color = look == Look::Primary ? kOnAccent : kText; });
  return *this;
}

ButtonParts ButtonParts::WithIcon(std::string icon) const {
  // The icon spans 16 to 50 from the left edge, and the label then starts at 56. Taking
  // label.color makes the icon match the style already applied.
  Icon(object, std::move(icon), Strip(Align::Left, 34, 16, 6), label.color);
  Put(label.Object(), Fill(56, 4, 22, 4));
  return *this;
}

ButtonParts Button(SceneObject& parent, std::string label, const Place& place, Look look) {
  // The label is copied here for the object's name and moved from in the Label call below, so the
  // order matters.
  UiImage& face = Rounded(parent, label, place, kRaised);
  SceneObject& object = face.Object();
  UiText& text = Label(object, std::move(label), Fill(14, 4, 14, 4), kHeading.Sized(28));
  return ButtonParts{object, MakeClickable(object), face, text}.Styled(look);
}

ButtonParts IconButton(SceneObject& parent, std::string name, std::string icon, const Place& place, Look look) {
  UiImage& face = Picture(parent, std::move(name), place, DiscSprite());
  face.keepAspect = true;
  SceneObject& object = face.Object();
  // Middle(0.58f) anchors the icon from 0.21 to 0.79 of the face, so it scales with the button.
  return ButtonParts{object, MakeClickable(object), face, Icon(object, std::move(icon), Middle(0.58f))}.Styled(look);
}

ButtonParts Tile(SceneObject& parent, std::string name, const Place& place, Color color) {
  UiImage& face = Rounded(parent, std::move(name), place, color);
  face.bottomTint = kFaceShade;
  SceneObject& object = face.Object();
  auto& label = object.Add<UiText>();
  label.font = kHeading.font;
  label.size = kHeading.size;
  label.color = kText;
  return {object, MakeClickable(object), face, label};
}

UiSlider& Slider(SceneObject& parent, std::string name, const Place& place, float minValue, float maxValue) {
  constexpr float kKnob = 32, kTrack = 10;
  SceneObject& object = Node(parent, std::move(name), place);
  // The track is one knob narrower than the slider, 16 units at each end, so a handle centred on
  // either end of the track stays within the slider's place.
  SceneObject& track =
      Panel(object, "Track", {{0, 0.5f}, {1, 0.5f}, Vec2(0.5f), {}, {-kKnob, kTrack}}, kSunken, kRound);
  auto& slider = object.Add<UiSlider>();
  slider.minValue = minValue;
  slider.maxValue = maxValue;
  slider.fill = Rounded(track, "Fill", Fill(), kAccent, kRound).Get<UiRect>();
  slider.handle = Picture(track, "Handle", Sized(kKnob, kKnob), DiscSprite(), kText).Get<UiRect>();
  return slider;
}

UiToggle& Toggle(SceneObject& parent, std::string label, const Place& place) {
  const Vec2 switchSize(72, 38), knobSize(30);
  SceneObject& object = Node(parent, label, place);
  Label(object, std::move(label), Fill(0, 0, switchSize.x + kGap, 0), kBody.Left());
  SceneObject& off = Panel(object, "Switch", At(Align::Right, {}, switchSize), kRaised.Shaded(1.2f), kRound);
  Picture(off, "Knob", At(Align::Left, {4, 0}, knobSize), DiscSprite(), kMuted);
  // Lies over the whole off switch, its muted knob included, so showing or hiding this one object
  // flips the look. The knobs' inset of 4 matches the (38 - 30) / 2 left above and below them.
  SceneObject& on = Panel(off, "On", Fill(), kAccent, kRound);
  Picture(on, "Knob", At(Align::Right, {4, 0}, knobSize), DiscSprite(), kText);
  on.SetActive(false);

  auto& toggle = object.Add<ClickingToggle>();
  toggle.checkmark = on;
  return toggle;
}

UiDropdown& Dropdown(SceneObject& parent, std::string name, const Place& place, std::vector<std::string> options) {
  SceneObject& object = Panel(parent, std::move(name), place, kRaised, 10);
  auto& dropdown = object.Add<UiDropdown>();
  dropdown.options = std::move(options);
  // The 46 kept free at the right holds the arrow: 8 of inset, 34 of icon and 4 of air.
  dropdown.caption = Label(object, "", Fill(kFieldInset, 0, 46, 0), kStrong.Sized(24).Left());
  dropdown.listSprite = RoundedSprite();
  dropdown.listColor = kRaised.Shaded(1.25f);
  dropdown.highlightColor = kAccent.WithAlpha(0.45f);
  Icon(object, "expand_more", At(Align::Right, {8, 0}, {34, 34}), kAccent);
  MakeClickable(object);
  return dropdown;
}

UiInputField& InputField(SceneObject& parent, std::string name, const Place& place, std::string placeholder) {
  SceneObject& object = Panel(parent, std::move(name), place, kSunken, 10);
  Outline(object, "Frame", Fill(), kRaised, 10);
  const Place textPlace = Fill(kFieldInset, 0, kFieldInset, 0);
  auto& field = object.Add<UiInputField>();
  // Display and placeholder share one place, so typed text starts where the hint stood.
  field.display = Label(object, "", textPlace, kStrong.Left());
  field.placeholder = Label(object, std::move(placeholder), textPlace, kBody.Left().Colored(kMuted)).Object();
  return field;
}

}  // namespace cs::ui
