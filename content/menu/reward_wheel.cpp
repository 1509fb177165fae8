/*
 * Builds the lucky wheel page: a painted face with coin slices, the spin and claim controls, a
 * video offer and a prize card, all wired to one DemoWHEELS. The slice table feeds the painting,
 * the labels and the pieces of the PickerWheel alike, which keeps colour, caption and prize at the
 * same angle. The DemoWHEELS is added before its parts, since the builders store their objects in
 * it and bind buttons to it. The claim button gets its second handler only after BuildControls has
 * made it.
 */
#include "content/menu/menu_pieces.h"
#include "content/menu/prizes.h"
#include "content/modelling/painter.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/ui/confetti.h"
#include "engine/math/format.h"
#include "engine/storage/settings_store.h"
#include "game/core/loading/scene_openers.h"
#include "game/frontend/menu/menu46.h"
#include "game/frontend/menu/panel_behaviours.h"
#include "game/frontend/rewards/demo_wheels.h"

namespace cs {
namespace {

// One prize on the wheel. The heap number picks the coin picture through CoinHeap and has no
// effect on the sum won.
struct Slice {
  int coins;
  float chance;  // percent
  int heap;
  Color color;
};
// Entries run clockwise from the top of the face. The chances add up to 100, and drawn at these
// rates a spin is worth 243 coins on average. The largest prize is also written out in the "2 500
// COINS" caption, so change both together.
constexpr std::array<Slice, 8> kSlices{{
    {100, 24, 1, palette::kBlue},
    {1000, 5, 5, palette::kPink},
    {50, 18, 1, palette::kTeal},
    {500, 10, 4, palette::kViolet},
    {150, 18, 2, palette::kGreen},
    {2500, 1, 6, palette::kOrange},
    {200, 14, 2, palette::kNavy},
    {300, 10, 3, palette::kRed},
}};

// The side of the painted texture in pixels, independent of the size at which the page lays the
// wheel out.
constexpr int kFaceSide = 768;
constexpr float kWheelSide = 540;

Image PaintFace() {
  const Vec2 middle(kFaceSide / 2);
  const float radius = middle.x - 2, sliceAngle = kTwoPi / kSlices.size();
  // Takes its angle in slices, clockwise from the top: a whole number is the middle of a slice,
  // and a half, such as 0.5, is the border between two.
  const auto onRim = [&](float slices, float distance) {
    return middle + Vec2(std::sin(slices * sliceAngle), std::cos(slices * sliceAngle)) * distance;
  };
  const Ink slices([&](Vec2 point) {
    const Vec2 offset = point - middle;
    // With x before y, atan2 measures from straight up, and rounding centres slice 0 there. Adding
    // the slice count keeps the left half from going negative before the remainder: a point
    // straight left is at -90 degrees, which gives -2 + 8 = 6, so slice 6.
    const int slice = RoundToInt(std::atan2(offset.x, offset.y) / sliceAngle + kSlices.size()) % kSlices.size();
    return kSlices[slice].color.Shaded(Lerp(0.6f, 1.05f, Length(offset) / radius));
  });

  Painter painter(kFaceSide, kFaceSide, ui::kInk.WithAlpha(0));
  painter.Circle(middle, radius - 8, slices);
  for (std::size_t i = 0; i < kSlices.size(); ++i) painter.Line(middle, onRim(i + 0.5f, radius - 20), 5, ui::kText);
  painter.Ring(middle, radius - 17, 34, ui::kRaised).Ring(middle, radius - 35, 5, ui::kGold);
  // Three lamps for each slice, 24 in all. Every third one, starting with the first, falls on a
  // border between slices and takes the accent colour.
  for (std::size_t i = 0; i < 3 * kSlices.size(); ++i) {
    painter.Circle(onRim(i / 3.f + 0.5f, radius - 16), 8, i % 3 ? palette::kLamplight : ui::kAccent);
  }
  return painter.Take();
}

PickerWheel& BuildWheel(SceneObject& parent, const ui::Place& place) {
  // Static, so the face is set up once and shared by later calls.
  static const Sprite face{Texture::Painted(kFaceSide, kFaceSide, PaintFace)};
  SceneObject& object = ui::Node(parent, "PickerWheel", place);
  ui::Picture(object, "Glow", ui::Fill(-260), ui::GlowSprite(), ui::kAccent.WithAlpha(0.7f));
  auto& wheel = object.Add<PickerWheel>();
  wheel.circle = ui::Picture(object, "Circle", ui::Fill(), face).Object();
  wheel.tick = object.Add<AudioSource>();
  wheel.tick->clip = sounds::Tick();

  for (const Slice& slice : kSlices) {
    SceneObject& spoke = ui::Node(*wheel.circle, "Spoke");
    // The number of pieces so far is this slice's index, so the turn must be set before the piece
    // is added below. The second slice gets -360 * 1 / 8 = -45 degrees, the same clockwise order
    // as the painted face.
    spoke.SetLocalEulerAngles({0, 0, -360.f * wheel.pieces.size() / kSlices.size()});
    // The reference holds only until the next emplace_back, which may move the vector's contents.
    // It is used up within this pass.
    const WheelPiece& piece = wheel.pieces.emplace_back("Coins", slice.coins, slice.chance, CoinHeap(slice.heap));
    ui::Label(spoke, ToText(slice.coins), ui::At(Align::Top, {0, 46}, {130, 48}), ui::kNumber.Sized(42).Shadowed());
    ui::Picture(spoke, "Heap", ui::At(Align::Top, {0, 94}, {70, 70}), piece.icon);
  }
  // The hub, star and pointer belong to the outer object and not to the circle, so turning the
  // circle carries the spokes round and leaves these in place.
  ui::Picture(object, "Hub", ui::Sized(104, 104), ui::DiscSprite(), ui::kRaised);
  ui::Picture(object, "Star", ui::Sized(62, 62), ui::StarSprite(), ui::kGold);
  ui::Icon(object, "location_on", ui::At(Align::Top, {0, -36}, {84, 84}), ui::kText).shadow = ui::kInk;
  return wheel;
}

SceneObject& BuildVideoOffer(SceneObject& panel, DemoWHEELS& wheel) {
  SceneObject& offer = ui::Node(panel, "SpinOffer");
  offer.SetActive(false);
  ui::Card card(offer, "ANOTHER SPIN?");
  card.Paragraph("Your free spin is used. Watch a short video and the wheel turns again.");
  // WATCH only starts the video and leaves the offer open, while NOT NOW hides it. DemoWHEELS also
  // receives the offer as rewardVideoPanel.
  card.Button("WATCH", wheel, &DemoWHEELS::WatchRewardedVideo).Named("WatchForSpin").WithIcon("smart_display");
  const ui::ButtonParts decline = card.Button("NOT NOW").Hides(offer).OnBackKey();
  decline.object.Add<UiGroup>().alpha = 0.5f;
  decline.object.Add<ActiveNextBn>().timer = 0.6f;
  return offer;
}

void BuildControls(SceneObject& side, DemoWHEELS& wheel) {
  // The promise makes way for what the spin won, and comes back once that is claimed.
  SceneObject& promise = ui::Node(side, "Promise", ui::Strip(Align::Top, 106));
  ui::Label(promise, "WIN UP TO", ui::Strip(Align::Top, 36), ui::kHeading.Colored(ui::kMuted));
  ui::Label(promise, "2 500 COINS", ui::Strip(Align::Top, 70, 36), ui::kTitle.Sized(64).Colored(ui::kGold));
  SceneObject& won = ui::Node(side, "Won", ui::At(Align::Center, {0, -4}, {130, 130}));
  wheel.watchRewardVideoImg = ui::Picture(won, "Prize", ui::Fill());
  won.SetActive(false);
  ui::PopIn(won);
  wheel.RewardIcon = won;
  SceneObject& outcome = ui::Node(side, "Outcome", ui::Strip(Align::Top, 106));
  outcome.SetActive(false);
  ui::Label(outcome, "YOU WON", ui::Strip(Align::Top, 36), ui::kHeading.Colored(ui::kMuted));
  UiText& sum = ui::Label(outcome, "", ui::Strip(Align::Top, 70, 36), ui::kTitle.Sized(64).Colored(ui::kGold));
  // Showing the prize picture, which the wheel holds as RewardIcon, is what swaps the promise for
  // the outcome. The sum is read at that moment, so Owed() must already be up to date: 500 owed
  // reads "500 COINS".
  ui::WhenShown(won, [&promise, &outcome, &sum, &wheel] {
    sum.text = ToText(wheel.Owed()) + " COINS";
    promise.SetActive(false);
    outcome.SetActive(true);
  });
  // The claim card tells the sum, so the running total has no place of its own.
  wheel.rewardText = ui::Label(won, "", ui::Fill());
  // Disabled but still assigned, so the wheel keeps a text object to write to while nothing is
  // drawn.
  wheel.rewardText->SetEnabled(false);

  const ui::Place place = ui::At(Align::Bottom, {}, {320, 88});
  // Once the free spin is used, the button offers the next one for a video, as it does after the first claim.
  const char* caption = SettingsStore::GetInt("oneTimeSpin") != 0 ? "SPIN AGAIN" : "SPIN";
  const ui::ButtonParts spin = ui::Button(side, caption, place, ui::Look::Primary).Named("Spin").OnKey(Key::Return);
  spin.label.size = 40;
  wheel.uiSpinButton = spin.button;
  wheel.uiSpinButtonText = spin.label;

  // Shares its place and its Return key with the spin button, so only one of the two should be
  // active at a time.
  const ui::ButtonParts claim = ui::Button(side, "CLAIM", place, ui::Look::Primary).Named("Claim").OnKey(Key::Return);
  // Undoes the swap made when the prize appeared: the picture and the outcome go, and the promise
  // returns. Without this the next spin would start with the old sum still on show.
  claim.OnBackKey().OnClick(wheel, &DemoWHEELS::claimBtn).Hides(claim.object).Hides(won).Hides(outcome).Shows(promise);
  claim.label.size = 40;
  claim.face.color = ui::kGood;
  claim.face.bottomTint = kWhite.Shaded(0.8f);
  ui::Pulse(claim.object);
  wheel.claimButton = claim.object;
}

}  // namespace

void BuildRewardWheel(const MenuFrame& frame, const ui::ButtonParts& opener, SceneObject& alsoHidden) {
  SceneObject& panel = frame.AddPage("RewardWheel");
  panel.Get<EnableDisableObjects>()->EnableDisableGObjects.emplace_back(alsoHidden);
  frame.menu.Object().Add<EnableScene>().spinner = panel;
  opener.Shows(panel);
  // While the wheel turns there is no way out, and the back key must not reach the menu behind it.
  panel.Add<UiPointerEvents>().keys = {kBackKey};

  auto& wheel = panel.Add<DemoWHEELS>();
  wheel.spinnerObj = panel;
  const ui::PageParts page = ui::Page(panel, "LUCKY WHEEL");
  // The back button is kept as noThanksBtn so that it can be hidden and shown again apart from the
  // page.
  wheel.noThanksBtn = page.back.OnClick(wheel, &DemoWHEELS::spinnerOff).object;
  wheel.pickerWheel = BuildWheel(page.body, ui::At(Align::Center, {-230, -8}, Vec2(kWheelSide)));
  BuildControls(ui::Node(page.body, "Controls", ui::At(Align::Center, {320, 0}, {400, 380})), wheel);
  wheel.coinsParticles = ui::Confetti(panel, ui::CoinSprite());
  wheel.confetiParticles = {ui::Confetti(panel)};
  wheel.rewardVideoPanel = BuildVideoOffer(panel, wheel);

  SceneObject& claimed = ui::Node(panel, "WheelPrize");
  claimed.SetActive(false);
  const PrizeCard prize = BuildPrizeCard(claimed, "LUCKY YOU", "BONUS 2 x");
  // Runs on the same click as claimBtn. The sprite is copied here and not while building, because
  // it depends on what the spin won. The capture binds to the card's picture itself, since the
  // local prize is gone by the time of the click.
  wheel.claimButton->Get<UiButton>()->onClick.Add([&claimed, &wheel, &picture = prize.picture] {
    picture.sprite = wheel.watchRewardVideoImg->sprite;
    wheel.uiSpinButtonText->text = "SPIN AGAIN";
    claimed.SetActive(true);
  });
  // Closing the card brings back the way out of the page, which is the back button.
  prize.close.Hides(claimed).Shows(*wheel.noThanksBtn);
  wheel.RewardClaimText = prize.message;
  wheel.RewardClaimTextInBtn = prize.number;
  wheel.watchRewardedBtn = prize.video.button;
  wheel.counterAudio = prize.ticking;
}

}  // namespace cs
