/*
 * Assembles whole dialogs and pages from the kit's smaller builders. A Card is a column that grows
 * with its lines; consecutive Button calls share a row remembered in m_buttons, until another line
 * clears it. A Page layers a backdrop, a shade, a body that slides in and a header that stays
 * still. Calls such as ui::Stars name the namespace because Card's own methods hide the free
 * functions.
 */
#include "content/ui/kit.h"
#include "engine/ui/drawing.h"

namespace cs::ui {
namespace {

const Vec2 kCardPadding{36, 28};
constexpr float kShadowReach = 56;
constexpr float kTitleHeight = 54;
constexpr float kHeaderHeight = 100;
constexpr float kRoundButton = 64;

/// The right-hand part of a line that has a caption at its left.
const Place kBesideCaption{.anchorMin = {0.42f, 0}};

// Caption and control meet at 0.42 of the line: in a default card, 620 - 2 * 36 = 548 wide inside
// its padding, the caption gets about 230 and the control 318.
SceneObject& CaptionedLine(Card& card, std::string caption, float height) {
  SceneObject& line = card.Line(height);
  Label(line, std::move(caption), {.anchorMax = {kBesideCaption.anchorMin.x, 1}}, kBody.Left());
  return line;
}

/// Draws a soft shadow round its object, under the graphics added after it.
class DropShadow : public UiGraphic {
 public:
  void Draw(DrawList& list, const UiFrame& frame, Color tint) const override {
    const Vec2 size = frame.size + 2 * kShadowReach;
    // Following the tint's alpha lets the shadow fade in with the card.
    const Color shade = kBlack.WithAlpha(0.7f * tint.a);
    DrawSprite(list, frame.Inner({-kShadowReach, -kShadowReach - 10, size.x, size.y}), ShadowSprite(),
               {{shade, shade}, 2 * kShadowReach / kCornerTexels});
  }
};

}  // namespace

Card::Card(SceneObject& panel, std::string title, float width) {
  SceneObject& body = Column(Backdrop(panel, "Backdrop"), "Card", Sized(width, 0), 12);
  body.Get<UiStack>()->fitContent = true;
  body.Get<UiStack>()->padding = kCardPadding;
  // Added before the face so that it is drawn beneath it.
  body.Add<DropShadow>();
  auto& face = body.Add<UiImage>();
  face.sprite = RoundedSprite();
  face.borderScale = 22 / kCornerTexels;
  face.color = kPanel.Shaded(1.3f).WithAlpha(1);
  face.bottomTint = kWhite.Shaded(0.72f);
  PopIn(body);
  // Must be set before the first Line, which adds to *m_body.
  m_body = body;

  SceneObject& head = Line(kTitleHeight + 18, "Head");
  // The 36 kept free at both ends makes room for the cross from CloseButton, which reaches 56 - 20
  // = 36 into the head.
  m_title = Label(head, std::move(title), Strip(Align::Top, kTitleHeight, 0, 36), kTitle);
  Rounded(head, "Rule", At(Align::Bottom, {0, 6}, {72, 5}), kAccent);
}

SceneObject& Card::Line(float height, std::string name) {
  // Ends the shared button row, so a button added after this line goes below it instead of joining
  // the earlier ones. Paragraph and Toggle bypass Line and therefore do the same themselves.
  BreakButtons();
  return Node(*m_body, std::move(name), Sized(0, height));
}

UiText& Card::Paragraph(std::string text, const TextStyle& style) {
  BreakButtons();
  UiText& paragraph = Label(*m_body, std::move(text), Sized(0, 0), style);
  paragraph.wrap = paragraph.fitHeight = true;
  return paragraph;
}

UiText& Card::Row(std::string caption, std::string value) {
  SceneObject& line = Line(kRowHeight, "Row");
  Rounded(line, "Band", Fill(), kWhite.WithAlpha(0.05f), 10);
  Label(line, std::move(caption), Fill(16, 0, 16, 0), kBody.Sized(24).Colored(kMuted).Left());
  return Label(line, std::move(value), Fill(16, 0, 16, 0), kNumber.Sized(28).Right());
}

std::vector<Ref<UiImage>> Card::Stars(int lit) { return ui::Stars(Line(84), Sized(290, 84), lit); }

UiToggle& Card::Toggle(std::string label) {
  BreakButtons();
  return ui::Toggle(*m_body, std::move(label), Sized(0, 52));
}

UiSlider& Card::Slider(std::string label, float minValue, float maxValue) {
  // The label is used twice in one call whose arguments have no fixed order of evaluation, so it
  // is copied, not moved.
  return ui::Slider(CaptionedLine(*this, label, kRowHeight), label, kBesideCaption, minValue, maxValue);
}

UiDropdown& Card::Dropdown(std::string label, std::vector<std::string> options) {
  return ui::Dropdown(CaptionedLine(*this, label, 52), label, kBesideCaption, std::move(options));
}

ButtonParts Card::Button(std::string label) {
  // m_hasButton is not reset by BreakButtons, so a later row of buttons gets neither the primary
  // look nor the air above it.
  const bool isFirst = !std::exchange(m_hasButton, true);
  if (!m_buttons) {
    const float air = isFirst ? 10 : 0;
    // Line clears m_buttons, and the assignment then sets it. In the first row the line is 10
    // taller and Fill keeps that 10 free above the buttons.
    m_buttons = EvenRow(Line(kButtonHeight + air), "Buttons", Fill(0, air, 0, 0));
  }
  return ui::Button(*m_buttons, std::move(label), Fill(), isFirst ? Look::Primary : Look::Plain);
}

ButtonParts Card::CloseButton() {
  // The parent is the head, so the column does not lay the cross out as a line. The negative inset
  // moves it 20 right and 12 up, out of the head and into the card's padding of 36 and 28.
  return IconButton(*m_title->Object().Parent(), "Close", "close", At(Align::TopRight, {-20, -12}, {56, 56}),
                    Look::Plain);
}

PageParts Page(SceneObject& panel, std::string title, Color backdrop) {
  SceneObject& page = Picture(panel, "Page", Fill(), {}, backdrop).Object();
  // A fully clear backdrop lets taps through to the scene.
  page.Get<UiImage>()->blocksPointer = backdrop.a > 0;
  Picture(page, "Shade", Strip(Align::Top, 1.8f * kHeaderHeight), FadeSprite(Align::Top), kInk.WithAlpha(0.75f));
  SceneObject& body = Node(page, "Body", Fill(kMargin, kHeaderHeight, kMargin, kMargin));
  // Moves and fades the body alone; the header is its sibling, not its child.
  SlideIn(body, {0, -24});

  SceneObject& header = Node(page, "Header", Strip(Align::Top, kHeaderHeight, 0, kMargin));
  const ButtonParts back =
      IconButton(header, "Back", "arrow_back", At(Align::Left, {}, Vec2(kRoundButton)), Look::Plain).OnBackKey();
  const Place titlePlace = At(Align::Left, {kRoundButton + 20, 0}, {520, kTitleHeight});
  return {header, body, Label(header, std::move(title), titlePlace, kTitle.Left().Shadowed()), back};
}

}  // namespace cs::ui
