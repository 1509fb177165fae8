/*
 * Paints pictures of coin heaps and assembles the pop-up that announces a prize. A heap is drawn
 * from a table of spots into a texture; the card is built once and handed back as references for
 * the caller to fill in. Each showing starts the chime and the confetti and makes the video button
 * usable again, and one click on that button uses it up.
 */
#include "content/menu/prizes.h"

#include "content/modelling/painter.h"
#include "content/sound/sounds.h"
#include "content/ui/confetti.h"

namespace cs {
namespace {

constexpr int kLargestHeap = 6;

// Centres the chosen spots by their own bounds, so that a heap of any size sits in the middle.
// Three coins span (-40, -40) to (40, 22), so their middle, (0, -9), lands on (108, 108) of a 216
// square. `coins` must not exceed kLargestHeap, since last() needs that many spots.
Image PaintHeap(int coins, int side) {
  // Back to front; a smaller heap takes the last ones.
  const std::array<Vec2, kLargestHeap> kSpots{{{0, 68}, {-66, -44}, {66, -44}, {40, 22}, {-40, 14}, {0, -40}}};
  const std::span<const Vec2> spots = std::span(kSpots).last(coins);
  Vec2 low(kInfinity), high(-kInfinity);
  for (const Vec2& spot : spots) {
    low = glm::min(low, spot);
    high = glm::max(high, spot);
  }
  const Image& coin = ui::CoinPicture();
  Painter painter(side, side, ui::kGold.WithAlpha(0));
  for (const Vec2& spot : spots) {
    const Vec2 center = glm::round(spot - (low + high) / 2.f) + side / 2.f;
    painter.Circle(center - Vec2(0, 4), 62, Rgb(0x8a4a08)).Stamp(coin, center - coin.width / 2.f);
  }
  return painter.Take();
}

}  // namespace

Sprite CoinHeap(int coins) {
  // Four coins have centres 106 apart at the widest; with a radius of 62 they need 230, more than
  // 216 offers.
  const int side = coins > 3 ? 272 : 216;
  return {Texture::Painted(side, side, [coins, side] { return PaintHeap(coins, side); })};
}

PrizeCard BuildPrizeCard(SceneObject& panel, std::string title, std::string offer) {
  ui::Card card(panel, std::move(title), 640);
  SceneObject& showcase = card.Line(170);
  ui::Pulse(ui::Picture(showcase, "Glow", ui::Sized(400, 300), ui::GlowSprite(), ui::kGold.WithAlpha(0.4f)).Object(),
            0.2f);
  UiImage& picture = ui::Picture(showcase, "Prize", ui::Sized(170, 170), ui::CoinSprite());
  UiText& message = card.Paragraph("", ui::kTitle.Sized(40));
  const ui::ButtonParts close = card.Button("COLLECT").Named("Collect").OnBackKey();

  const ui::ButtonParts video = card.Button(std::move(offer)).Named("WatchForMore").WithIcon("smart_display");
  // The offer and its sum read as one line, "BONUS 2 x 100", meeting in the middle of the button's text room.
  ui::Put(video.label.Object(), ui::Fill(56, 4, 106, 4));
  video.label.align = Align::Right;
  UiText& number =
      ui::Label(video.object, "", ui::Strip(Align::Right, 84, 12), ui::kNumber.Sized(28).Colored(ui::kGold));
  number.align = Align::Left;
  video.OnClick([&button = video.button] { button.interactable = false; });

  auto& chime = panel.AddChild("Chime").Add<AudioSource>();
  chime.clip = sounds::Coin();
  chime.playOnEnable = true;
  // Unlike the chime, this source is not set to play on enable; the caller gets it back to run.
  auto& ticking = panel.Add<AudioSource>();
  ticking.clip = sounds::Counter();
  SceneObject& confetti = ui::Confetti(panel);
  ui::WhenShown(panel, [&button = video.button, &confetti] {
    button.interactable = true;
    confetti.SetActive(true);
  });
  return {picture, message, number, close, video, ticking};
}

}  // namespace cs
