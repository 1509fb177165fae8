#pragma once

#include "content/ui/theme.h"
#include "engine/ui/controls.h"

/// The pieces that screens are made of. Each builder adds a child to `parent` and returns what the game needs of it.
/// An icon is given by its name in the icon font: "pause", "lock", "local_gas_station".
namespace cs::ui {

// Placing.

/// Where a piece lies in its parent. In a row, a column or a grid only the size counts.
struct Place {
  Vec2 anchorMin{0}, anchorMax{1}, pivot{0.5f}, position{}, size{};
};
/// `inset` counts inwards from the edges that `where` names; on a centred axis it counts right or up.
Place At(Align where, Vec2 inset, Vec2 size);
/// In the middle.
Place Sized(float width, float height);
Place Fill(float margin = 0);
Place Fill(float left, float top, float right, float bottom);
/// Along one whole edge (Top, Bottom, Left or Right), `inset` away from it and `endMargin` short at both ends.
Place Strip(Align edge, float thickness, float inset = 0, float endMargin = 0);
UiRect& Put(SceneObject& object, const Place& place);

// Containers.

/// A new root.
SceneObject& Canvas(std::string name, int order = kOrderHud);
SceneObject& Canvas(SceneObject& parent, std::string name, int order = kOrderHud);
/// Draws nothing.
SceneObject& Node(SceneObject& parent, std::string name, const Place& place = {});
SceneObject& Panel(SceneObject& parent, std::string name, const Place& place, Color color = kPanel,
                   float radius = kRadius);
/// Fills its parent and takes every tap and key meant for what lies behind.
SceneObject& Backdrop(SceneObject& parent, std::string name, Color color = kInk.WithAlpha(0.7f));
/// `align` puts the children at the start (0), the middle or the end (1).
SceneObject& Row(SceneObject& parent, std::string name, const Place& place, float spacing = kGap, float align = 0.5f);
/// A row whose children share its width and fill its height.
SceneObject& EvenRow(SceneObject& parent, std::string name, const Place& place, float spacing = kGap);
/// Its children are stretched to its width.
SceneObject& Column(SceneObject& parent, std::string name, const Place& place, float spacing = kGap, float align = 0);
SceneObject& Grid(SceneObject& parent, std::string name, const Place& place, int columns, Vec2 cellSize,
                  float spacing = kGap);

struct Scroller {
  UiScrollView& view;
  SceneObject& content;  // takes the items
};
Scroller ScrollList(SceneObject& parent, std::string name, const Place& place, bool horizontal = false,
                    float spacing = kGap);
Scroller ScrollGrid(SceneObject& parent, std::string name, const Place& place, int columns, Vec2 cellSize,
                    float spacing = kGap);

// Things to look at.

UiText& Label(SceneObject& parent, std::string text, const Place& place = {}, const TextStyle& style = kBody);
/// As large as its place. Changing its text changes the icon.
UiText& Icon(SceneObject& parent, std::string name, const Place& place = {}, Color color = kText);
/// Without a sprite, a plain rectangle.
UiImage& Picture(SceneObject& parent, std::string name, const Place& place, Sprite sprite = {}, Color color = kWhite);
UiImage& Rounded(SceneObject& parent, std::string name, const Place& place, Color color, float radius = kRadius);
/// A rounded frame, such as marks the chosen cell.
UiImage& Outline(SceneObject& parent, std::string name, const Place& place = {}, Color color = kAccent,
                 float radius = kRadius);
/// An empty track; returns the image whose fill amount fills it.
UiImage& Bar(SceneObject& parent, std::string name, const Place& place, Color color = kAccent);
/// The same look, for a class that wants a slider.
UiSlider& SliderBar(SceneObject& parent, std::string name, const Place& place, Color color = kAccent);
/// A row of dim stars, each under a golden one. Returns the golden ones, of which the first `lit` are active.
std::vector<Ref<UiImage>> Stars(SceneObject& parent, const Place& place, int lit = 0, int count = 3);
/// A pill with a picture and a number; returns the number. 190 by 52 suits it.
UiText& Badge(SceneObject& parent, std::string name, const Place& place, Sprite picture);
UiText& CoinBadge(SceneObject& parent, const Place& place);

// Controls.

enum class Look { Primary, Plain, Glass, Danger };

/// A button's parts, and its wiring as a chain: Button(...).Named("Go").OnClick(hub, &Hub::Go).OnKey(Key::Return).
struct ButtonParts {
  SceneObject& object;
  UiButton& button;
  UiImage& face;
  UiText& label;  // an icon button's icon

  ButtonParts OnClick(std::function<void()> call) const;
  template <class Owner, class Operation>
  ButtonParts OnClick(Owner& owner, Operation operation) const {
    button.onClick.Add(owner, operation);
    return *this;
  }
  ButtonParts Shows(SceneObject& panel) const;
  ButtonParts Hides(SceneObject& panel) const;
  ButtonParts OnKey(Key key) const;
  /// While the button can be tapped the back key presses it, and the game's classes do not see that press.
  ButtonParts OnBackKey() const { return OnKey(kBackKey); }
  ButtonParts Named(std::string name) const;
  ButtonParts Styled(Look look) const;
  /// Puts an icon before the label.
  ButtonParts WithIcon(std::string icon) const;
};
/// Its object is named after the label.
ButtonParts Button(SceneObject& parent, std::string label, const Place& place, Look look = Look::Plain);
/// Round.
ButtonParts IconButton(SceneObject& parent, std::string name, std::string icon, const Place& place,
                       Look look = Look::Glass);
/// A blank cell for the caller to fill. It has no children yet: the label lies on the object itself.
ButtonParts Tile(SceneObject& parent, std::string name, const Place& place = {}, Color color = kRaised);

UiSlider& Slider(SceneObject& parent, std::string name, const Place& place, float minValue = 0, float maxValue = 1);
/// The label at the left and a switch at the right; named after the label.
UiToggle& Toggle(SceneObject& parent, std::string label, const Place& place);
UiDropdown& Dropdown(SceneObject& parent, std::string name, const Place& place, std::vector<std::string> options);
UiInputField& InputField(SceneObject& parent, std::string name, const Place& place, std::string placeholder = {});

// Whole screens.

/// A dialog in the middle of the screen, over a backdrop. It pops in whenever `panel` is shown, and grows downwards
/// by each line added.
class Card {
 public:
  Card(SceneObject& panel, std::string title, float width = 620);

  UiText& Title() const { return *m_title; }
  /// The column of lines.
  SceneObject& Body() const { return *m_body; }
  /// An empty line, for anything.
  SceneObject& Line(float height, std::string name = "Line");
  /// Wraps, and is as tall as its text.
  UiText& Paragraph(std::string text = {}, const TextStyle& style = kBody);
  /// A caption at the left and a value at the right; returns the value.
  UiText& Row(std::string caption, std::string value = {});
  std::vector<Ref<UiImage>> Stars(int lit = 0);
  UiToggle& Toggle(std::string label);
  UiSlider& Slider(std::string label, float minValue = 0, float maxValue = 1);
  UiDropdown& Dropdown(std::string label, std::vector<std::string> options);

  /// Buttons added one after another share a line. The card's first is the primary one.
  ButtonParts Button(std::string label);
  template <class Owner, class Operation>
  ButtonParts Button(std::string label, Owner& owner, Operation operation) {
    return Button(std::move(label)).OnClick(owner, operation);
  }
  /// The next button starts a line of its own.
  void BreakButtons() { m_buttons = nullptr; }
  /// A cross in the corner, named "Close".
  ButtonParts CloseButton();

 private:
  Ref<SceneObject> m_body, m_buttons;
  Ref<UiText> m_title;
  bool m_hasButton = false;
};

/// A full screen: a header with the button "Back", which has the back key, and room below it.
struct PageParts {
  SceneObject& header;  // its right half is free
  SceneObject& body;
  UiText& title;
  ButtonParts back;
};
/// Fills `panel`. A clear backdrop leaves the scene on show.
PageParts Page(SceneObject& panel, std::string title, Color backdrop = kInk.WithAlpha(0.9f));

// Motion and sound. Motion runs on unscaled time.

/// Grows and fades in each time it is shown.
void PopIn(SceneObject& object, float delay = 0);
/// Comes from `offset` away and fades in each time it is shown.
void SlideIn(SceneObject& object, Vec2 offset, float delay = 0);
/// Swells and shrinks, to draw the eye.
void Pulse(SceneObject& object, float amount = 0.05f);
/// Glue for what an editor would bind: a call each time the object is shown, or in each frame that it is.
void WhenShown(SceneObject& object, std::function<void()> call);
void EachFrame(SceneObject& object, std::function<void()> call);
/// Plays the object "ClicButton", making it if need be. Every button of the kit does.
void PlayClick();

/// The resources "MainGui" and "ClicButton".
void RegisterResources();

}  // namespace cs::ui
