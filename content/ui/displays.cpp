/*
 * Builds the graphics that show something: text, icons, pictures, rounded shapes, bars, stars and
 * badges. Label is the base for text and Picture for images; Icon, Rounded and Outline build on
 * these and then adjust the component they get back. Bars and badges layer such pieces over a
 * Panel and return the part that the caller goes on to change.
 */
#include "content/ui/kit.h"
#include "engine/platform/log.h"

namespace cs::ui {
namespace {

constexpr float kFillsAnyPlace = 1000;  // a size or a radius that always gets shrunk to fit
constexpr Color kBarShade = Rgb(0xd8c8c0);

UiImage& BarFill(SceneObject& track, Color color) {
  UiImage& fill = Rounded(track, "Fill", Fill(), color, kFillsAnyPlace);
  fill.bottomTint = kBarShade;
  return fill;
}

}  // namespace

UiText& Label(SceneObject& parent, std::string text, const Place& place, const TextStyle& style) {
  auto& label = Node(parent, "Label", place).Add<UiText>();
  label.text = std::move(text);
  label.font = style.font;
  label.size = style.size;
  label.color = style.color;
  label.align = style.align;
  label.shadow = style.shadow;
  return label;
}

UiText& Icon(SceneObject& parent, std::string name, const Place& place, Color color) {
  // An unknown name is logged, but the icon is still built with it as its text. An empty name
  // passes without a message, for an icon chosen later.
  if (!name.empty() && !HasIcon(name)) Log::Error("There is no icon \"", name, "\"");
  UiText& icon = Label(parent, std::move(name), place, {Font::Icons, kFillsAnyPlace, color});
  icon.Object().SetName("Icon");
  return icon;
}

UiImage& Picture(SceneObject& parent, std::string name, const Place& place, Sprite sprite, Color color) {
  auto& image = Node(parent, std::move(name), place).Add<UiImage>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

UiImage& Rounded(SceneObject& parent, std::string name, const Place& place, Color color, float radius) {
  UiImage& image = Picture(parent, std::move(name), place, RoundedSprite(), color);
  // Scales the sprite's corners from kCornerTexels to the radius: a radius of half kCornerTexels
  // gives 0.5.
  image.borderScale = radius / kCornerTexels;
  return image;
}

UiImage& Outline(SceneObject& parent, std::string name, const Place& place, Color color, float radius) {
  UiImage& image = Rounded(parent, std::move(name), place, color, radius);
  image.sprite = OutlineSprite();
  return image;
}

UiImage& Bar(SceneObject& parent, std::string name, const Place& place, Color color) {
  UiImage& fill = BarFill(Panel(parent, std::move(name), place, kSunken, kFillsAnyPlace), color);
  // The fill keeps the track's full rect and is revealed by its amount, whereas SliderBar hands
  // the fill's rect to a slider.
  fill.fill = UiImage::Fill::FromLeft;
  fill.SetFillAmount(0);
  return fill;
}

UiSlider& SliderBar(SceneObject& parent, std::string name, const Place& place, Color color) {
  SceneObject& track = Panel(parent, std::move(name), place, kSunken, kFillsAnyPlace);
  auto& slider = track.Add<UiSlider>();
  slider.interactable = false;
  slider.fill = BarFill(track, color).Get<UiRect>();
  return slider;
}

std::vector<Ref<UiImage>> Stars(SceneObject& parent, const Place& place, int lit, int count) {
  SceneObject& row = EvenRow(parent, "Stars", place, 2);
  std::vector<Ref<UiImage>> golden;
  for (int i = 0; i < count; ++i) {
    UiImage& socket = Picture(row, "Socket", Fill(), StarSprite(), kWhite.WithAlpha(0.14f));
    // A child of its socket, so the row lays out the sockets alone and the star lies exactly on
    // top. With lit = 2 and count = 3, Star1 and Star2 are active; a lit above count lights them
    // all.
    UiImage& star = Picture(socket.Object(), Concat("Star", i + 1), Fill(), StarSprite(), Rgb(0xffe066));
    socket.keepAspect = star.keepAspect = true;
    star.bottomTint = Rgb(0xffb050);
    star.Object().SetActive(i < lit);
    golden.emplace_back(star);
  }
  return golden;
}

UiText& Badge(SceneObject& parent, std::string name, const Place& place, Sprite picture) {
  SceneObject& pill = Panel(parent, std::move(name), place, kGlass, kFillsAnyPlace);
  // At 190 by 52 the picture gets a square, 40 wide and 52 - 2 * 6 = 40 high, and ends at 47, just
  // before the number's margin of 52.
  Picture(pill, "Picture", Strip(Align::Left, 40, 7, 6), std::move(picture)).keepAspect = true;
  return Label(pill, "0", Fill(52, 0, 20, 0), kNumber.Sized(30).Right());
}

UiText& CoinBadge(SceneObject& parent, const Place& place) { return Badge(parent, "Coins", place, CoinSprite()); }

}  // namespace cs::ui
