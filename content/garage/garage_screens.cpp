/*
 * Lays out the garage's car, tyre, smoke and coin screens and the top bar they share. The builders
 * create widgets, store the ones that change in CamGarage or in a shop menu, and connect the
 * buttons to methods of those objects; prices, locks and selection are updated there and not here.
 * Tyres and smoke share one list layout made of rows, a panel sized to fit them and the two offer
 * buttons. The menus and the garage are captured by reference, so they have to live as long as the
 * buttons.
 */
#include "content/cars/customisation.h"
#include "content/garage/garage_pieces.h"
#include "engine/scene/scenes.h"
#include "game/core/helpers/utils.h"
#include "game/frontend/adverts/ad_calling.h"
#include "game/frontend/showroom/tire_menu.h"

namespace cs::garage {
namespace {

constexpr float kTopBarHeight = 60;
// Content starts 16 below the bar; the lists, their offer buttons and the coin cards all hang from
// this height.
constexpr float kBelowTopBar = ui::kMargin + kTopBarHeight + 16;
constexpr float kRowHeight = 56, kRowGap = 6;
constexpr float kListWidth = 400;
constexpr float kSideButtonWidth = 240;
constexpr float kDoneHeight = 68;

// The position in this table becomes the row's ID, so a colour inserted in the middle would change
// the ID of those after it. Add new ones at the end.
constexpr struct {
  const char* name;
  Color color;
  int coins;
} kSmokeColours[] = {
    {"CLOUD WHITE", Rgb(0xf4f2ec), 0},  {"ASH GREY", Rgb(0x8a8d96), 0},      {"FLAME ORANGE", Rgb(0xff8a1f), 300},
    {"RACING RED", Rgb(0xe8322c), 500}, {"TOXIC GREEN", Rgb(0x6aff4a), 800}, {"ICE BLUE", Rgb(0x4cc2ff), 1000},
    {"VIOLET", Rgb(0xa05aff), 1500},    {"HOT PINK", Rgb(0xff5ac8), 2000},
};
// Prices and names run in parallel and are indexed by the rim number, which also picks the rim
// picture. A price of 0 marks a tyre that costs nothing.
constexpr int kTyrePrices[cars::kRimCount] = {0, 0, 150, 300, 500, 800, 1200, 2000, 3000};
constexpr const char* kTyreNames[cars::kRimCount] = {"STOCK",     "FIVE SPOKE", "MESH",  "TURBINE",  "SPLIT SPOKE",
                                                     "DEEP DISH", "RALLY",      "BLADE", "MONOBLOCK"};

/// A row of a shop list, at its slot from the top.
template <class Row>
Row& ShopRowAt(SceneObject& list, int slot, std::string name, std::string caption, int coins) {
  // Slots are 62 apart and start 12 from the top: slot 0 lies at 12, slot 1 at 74 and slot 8 at
  // 508. ListPanel uses the same figures for its height.
  const ui::ButtonParts tile =
      ui::Tile(list, std::move(name),
               ui::At(Align::TopLeft, {12, 12 + slot * (kRowHeight + kRowGap)}, {kListWidth - 24, kRowHeight}));
  // The insets leave 64 at the left for the picture that the caller adds and 150 at the right for
  // the price, which takes 140 and a margin of 8.
  ui::Label(tile.object, std::move(caption), ui::Fill(64, 0, 150, 0), ui::kStrong.Sized(22).Left());
  // The row component sits on the tile itself, so a caller can reach the tile's button through it.
  // Any type used as Row needs the fields CoinNeeded, txtPrice and goPrice.
  Row& row = tile.object.Add<Row>();
  row.CoinNeeded = coins;
  SceneObject& price = ui::Node(tile.object, "Price", ui::At(Align::Right, {8, 0}, {140, 40}));
  ui::Picture(price, "Coin", ui::At(Align::Left, {0, 0}, {26, 26}), ui::CoinSprite()).keepAspect = true;
  row.txtPrice = ui::Label(price, "0", ui::Fill(32, 0, 6, 0), ui::kNumber.Sized(24).Right().Colored(ui::kGold));
  // The whole node, coin included, so that the row can hide the price in one go.
  row.goPrice = price;
  return row;
}

SceneObject& ListPanel(SceneObject& canvas, int rows) {
  // Rows, the gaps between them and 12 of padding at both ends. Nine tyres need 24 + 504 + 48 =
  // 576, and the last row then ends 12 above the panel's edge.
  const float height = 24 + rows * kRowHeight + (rows - 1) * kRowGap;
  return ui::Panel(canvas, "List", ui::At(Align::TopLeft, {ui::kMargin, kBelowTopBar}, {kListWidth, height}),
                   ui::kGlass);
}

/// The unlock and coin-shop buttons that a list offers beside a locked row. They end short of the wheel that the tyre
/// and smoke views frame to the right of them.
void OfferButtons(SceneObject& canvas, ShopList& list, CamGarage& garage) {
  constexpr float kWidth = 170, kGap = 10;
  // Starts 16 to the right of the list. The two buttons and their gap take 350 from there.
  const float left = ui::kMargin + kListWidth + 16;
  // Goes to the list, which knows the chosen row, while the coin button below goes to the garage,
  // as it changes the view. The list keeps both objects so that it can show or hide them.
  list.UnlockBT = ui::Button(canvas, "Unlock", ui::At(Align::TopLeft, {left, kBelowTopBar}, {kWidth, kRowHeight}),
                             ui::Look::Primary)
                      .WithIcon("lock_open")
                      .OnClick(list, &ShopList::OnClickUnlockBT)
                      .object;
  list.BuyBT = ui::Button(canvas, "Get coins",
                          ui::At(Align::TopLeft, {left + kWidth + kGap, kBelowTopBar}, {kWidth, kRowHeight}))
                   .Named("GetCoins")
                   .WithIcon("add_circle")
                   .OnClick(garage, &CamGarage::CustumBuyBT)
                   .object;
}

// Leads back to the car view from any screen that has it. The parts are returned because the coin
// screen hands its button to the garage.
ui::ButtonParts DoneButton(SceneObject& canvas, CamGarage& garage) {
  return ui::Button(canvas, "Done",
                    ui::At(Align::BottomRight, {ui::kMargin, ui::kMargin}, {kSideButtonWidth, kDoneHeight}),
                    ui::Look::Primary)
      .WithIcon("check_circle")
      .OnClick(garage, &CamGarage::CustumCarBT);
}

// Returns the bar's image, whose fill the garage sets for the car on show. The insets of 9 leave a
// bar 16 high in a line of 34.
UiImage& StatBar(SceneObject& panel, const char* caption) {
  SceneObject& line = ui::Node(panel, caption, ui::Sized(0, 34));
  ui::Label(line, caption, ui::At(Align::Left, {0, 0}, {170, 34}), ui::kCaption.Left());
  return ui::Bar(line, "Bar", ui::Fill(180, 9, 0, 9));
}

}  // namespace

void BuildTopBar(SceneObject& canvas, CamGarage& garage) {
  // Laid first, so the buttons and the badge are drawn over the shade.
  ui::Picture(canvas, "TopShade", ui::Strip(Align::Top, 150), ui::FadeSprite(Align::Top), ui::kInk.WithAlpha(0.55f));
  ui::Button(canvas, "Back", ui::At(Align::TopLeft, {ui::kMargin, ui::kMargin}, {150, kTopBarHeight}), ui::Look::Glass)
      .WithIcon("arrow_back")
      .OnClick(garage, &CamGarage::clickBack);
  ui::IconButton(canvas, "Home", "home", ui::At(Align::TopLeft, {ui::kMargin + 162, ui::kMargin}, {60, 60}))
      .OnClick([&garage] {
        // The car view comes first, so that the step back starts from there whichever view is
        // open. In the opposite order it would act on the open view instead.
        garage.CustumCarBT();
        garage.clickBack();
      });
  // 4 lower than the buttons, which centres a badge of 52 on the bar's height of 60.
  garage.CoinsUI = ui::CoinBadge(canvas, ui::At(Align::TopRight, {ui::kMargin, ui::kMargin + 4}, {190, 52}));
  // A rewarded advert pays once its card has gone, in whichever view is open by then.
  ui::EachFrame(canvas, [&garage] { garage.RefreshCoinUI(); });
}

// Centred and as high as the top bar, so it lines up with the bar's buttons although it belongs to
// the view's own canvas.
void Title(SceneObject& canvas, std::string title) {
  ui::Label(canvas, std::move(title), ui::At(Align::Top, {0, ui::kMargin}, {420, kTopBarHeight}),
            ui::kTitle.Sized(38).Shadowed());
}

namespace {

void AddCarPicker(SceneObject& canvas, CamGarage& garage) {
  // The arrow keys are tied to the buttons and so go through the same PreviousCar and NextCar
  // calls as a click.
  ui::IconButton(canvas, "PreviousCar", "chevron_left", ui::At(Align::Left, {ui::kMargin, 20}, {84, 84}))
      .OnClick(garage, &CamGarage::PreviousCar)
      .OnKey(Key::Left);
  ui::IconButton(canvas, "NextCar", "chevron_right", ui::At(Align::Right, {ui::kMargin, 20}, {84, 84}))
      .OnClick(garage, &CamGarage::NextCar)
      .OnKey(Key::Right);
}

void AddCarStats(SceneObject& canvas, CamGarage& garage) {
  SceneObject& stats =
      ui::Panel(canvas, "Stats", ui::At(Align::BottomLeft, {ui::kMargin, ui::kMargin}, {400, 190}), ui::kGlass);
  SceneObject& column = ui::Column(stats, "Lines", ui::Fill(20, 16, 20, 16), 8);
  // Name and bars start blank and are kept in the garage, which writes them again for each car.
  garage.txtCarName = ui::Label(column, "", ui::Sized(0, 44), ui::kHeading.Left());
  garage.progressAcc = StatBar(column, "ACCELERATION");
  garage.progressSpeed = StatBar(column, "TOP SPEED");
  garage.progressHand = StatBar(column, "HANDLING");
}

void AddCarDots(SceneObject& canvas, CamGarage& garage) {
  // 24 per car is a dot of 16 and a gap of 8, so the row grows with the number of cars.
  SceneObject& dots = ui::Row(canvas, "Dots", ui::At(Align::Bottom, {0, 30}, {CamGarage::kCarCount * 24.f, 16}), 8);
  garage.pointOn = ui::DiscSprite();
  garage.pointOff = ui::RingSprite();
  // Every dot starts as a ring. The sprites for on and off are set before this loop, and the
  // garage swaps them by slot to mark the current car.
  for (int slot = 0; slot < CamGarage::kCarCount; ++slot) {
    garage.allPoints[slot] =
        ui::Picture(dots, Concat("Dot", slot + 1), ui::Sized(16, 16), garage.pointOff, ui::kAccent);
  }
}

void AddViewButtons(SceneObject& canvas, CamGarage& garage) {
  SceneObject& views = ui::Column(
      canvas, "Views", ui::At(Align::BottomRight, {ui::kMargin, ui::kMargin}, {kSideButtonWidth, 3 * 68 + 2 * 12}), 12);
  garage.viewMoveTireBT =
      ui::Button(views, "Tyres", ui::Sized(0, 68)).WithIcon("album").OnClick(garage, &CamGarage::CustumTireBT).button;
  garage.viewMoveSmokeBT =
      ui::Button(views, "Smoke", ui::Sized(0, 68)).WithIcon("cloud").OnClick(garage, &CamGarage::CustumSmokeBT).button;
  garage.viewMovePaintBT = ui::Button(views, "Paint", ui::Sized(0, 68), ui::Look::Primary)
                               .WithIcon("format_paint")
                               .OnClick(garage, &CamGarage::CustumPaintBT)
                               .button;
  // The badge is 190 wide, so an offset of 198 puts this button 8 to its left. The badge lives on
  // the shared bar, so the two positions have to be changed together.
  garage.viewMoveBuyBT =
      ui::IconButton(canvas, "Coins", "add", ui::At(Align::TopRight, {ui::kMargin + 198, ui::kMargin + 4}, {52, 52}))
          .OnClick(garage, &CamGarage::CustumBuyBT)
          .button;
}

// The locks sit between the statistics and the view buttons.
void AddLocks(SceneObject& canvas, CamGarage& garage) {
  // Both locks have the same place and size, so the screen looks the same whichever of them a car
  // calls for. The garage holds each panel as a whole and switches it.
  SceneObject& lock = ui::Panel(canvas, "CoinLock", ui::At(Align::Bottom, {0, 64}, {420, 96}), ui::kPanel);
  ui::Icon(lock, "lock", ui::At(Align::Left, {18, 0}, {44, 44}), ui::kGold);
  ui::Picture(lock, "Coin", ui::At(Align::Left, {72, 0}, {30, 30}), ui::CoinSprite()).keepAspect = true;
  // Ends at 228, just short of the unlock button, which begins at 234.
  garage.txtStarU =
      ui::Label(lock, "0", ui::At(Align::Left, {108, 0}, {120, 44}), ui::kNumber.Left().Colored(ui::kGold));
  ui::Button(lock, "Unlock", ui::At(Align::Right, {16, 0}, {170, 64}), ui::Look::Primary)
      .Named("UnlockCar")
      .OnClick(garage, &CamGarage::clickUnlockCar);
  garage.gameobjectLock = lock;

  SceneObject& timeLock = ui::Panel(canvas, "TimeLock", ui::At(Align::Bottom, {0, 64}, {420, 96}), ui::kPanel);
  ui::Icon(timeLock, "schedule", ui::At(Align::Left, {18, 0}, {44, 44}), ui::kCool);
  ui::Label(timeLock, "UNLOCKS IN", ui::At(Align::Left, {74, 14}, {300, 28}), ui::kCaption.Left());
  // Left blank here; the garage writes the remaining time into it.
  garage.txtTimeUnlock =
      ui::Label(timeLock, "", ui::At(Align::Left, {74, -14}, {320, 40}), ui::kNumber.Sized(30).Left());
  garage.gameobjectLockTime = timeLock;
}

}  // namespace

void BuildCarScreen(SceneObject& canvas, CamGarage& garage) {
  Title(canvas, "SHOWROOM");
  AddCarPicker(canvas, garage);
  AddCarStats(canvas, garage);
  AddCarDots(canvas, garage);
  AddViewButtons(canvas, garage);
  AddLocks(canvas, garage);
}

void BuildTireScreen(SceneObject& canvas, CamGarage& garage) {
  Title(canvas, "TYRES");
  SceneObject& list = ListPanel(canvas, cars::kRimCount);
  // Created before the rows, since their click handlers refer to it.
  TireMenu& menu = canvas.Add<TireMenu>();
  menu.myGarage = garage;
  for (int tyre = 0; tyre < cars::kRimCount; ++tyre) {
    TireOne& row = ShopRowAt<TireOne>(list, tyre, Concat("Tire", tyre), kTyreNames[tyre], kTyrePrices[tyre]);
    // The ID equals the row's position in allTires, which holds as long as rows are appended in
    // this order.
    row.ID = tyre;
    ui::Picture(row.Object(), "Rim", ui::At(Align::Left, {8, 0}, {48, 48}), cars::RimPicture(tyre));
    // The tyre number is captured by value, as the loop variable is gone by the time of a click.
    // The button is the one that the tile brought along.
    row.Get<UiButton>()->onClick.Add([&menu, tyre] { menu.OnClickTire(tyre); });
    menu.allTires.push_back(row);
  }
  // Takes the menu as a ShopList, the part it shares with the smoke menu, so one routine serves
  // both screens.
  OfferButtons(canvas, menu, garage);
  DoneButton(canvas, garage);
}

void BuildSmokeScreen(SceneObject& canvas, CamGarage& garage) {
  Title(canvas, "TYRE SMOKE");
  // The panel's height follows the table: eight colours give 24 + 448 + 42 = 514.
  SceneObject& list = ListPanel(canvas, int(std::size(kSmokeColours)));
  SmokeMenu& menu = canvas.Add<SmokeMenu>();
  menu.myGarage = garage;
  for (int colour = 0; colour < int(std::size(kSmokeColours)); ++colour) {
    const auto& [name, color, coins] = kSmokeColours[colour];
    SmokeColorOne& row = ShopRowAt<SmokeColorOne>(list, colour, Concat("Smoke", colour), name, coins);
    row.ID = colour;
    // The table is private to these screens, so the row carries its colour along for the menu to
    // use.
    row.SmokeColor = color;
    ui::Picture(row.Object(), "Swatch", ui::At(Align::Left, {14, 0}, {36, 36}), ui::DiscSprite(), color);
    // Same wiring as for the tyres: the menu by reference, the position by value.
    row.Get<UiButton>()->onClick.Add([&menu, colour] { menu.OnClickColor(colour); });
    menu.allColors.push_back(row);
  }
  OfferButtons(canvas, menu, garage);
  DoneButton(canvas, garage);
}

namespace {

// Also sets the width of the advert button, which is 48 less and so keeps 24 free on both sides.
constexpr float kCoinCardWidth = 480;

/// A rewarded advert for coins, which the placements hide once it has paid.
void AddFreeCoinsOffer(SceneObject& cards, AdCalling& adverts) {
  SceneObject& offer = ui::Panel(cards, "FreeCoins", ui::Sized(0, 190), ui::kPanel);
  ui::Picture(offer, "Coin", ui::At(Align::TopLeft, {24, 24}, {64, 64}), ui::CoinSprite()).keepAspect = true;
  ui::Label(offer, "FREE COINS", ui::At(Align::TopLeft, {104, 20}, {340, 36}), ui::kHeading.Left());
  // The amount comes from the same constant class that runs the advert, so label and reward cannot
  // be edited apart here.
  ui::Label(offer, Concat("+", Utils::FormatSpaceNumber(AdCalling::kFreeCoins)),
            ui::At(Align::TopLeft, {104, 56}, {340, 40}), ui::kNumber.Left().Colored(ui::kGold));
  ui::Button(offer, "Watch an advert", ui::At(Align::Bottom, {0, 20}, {kCoinCardWidth - 48, 64}), ui::Look::Primary)
      .Named("WatchAdvert")
      .WithIcon("play_circle")
      .OnClick([&adverts] { adverts.ShowRewardVideo("FreeCoins"); });
  // Hands over the whole card, so hiding it takes the button away and lets the column move the
  // next card up.
  adverts.rewardPanel = offer;
}

}  // namespace

void BuildBuyScreen(SceneObject& canvas, CamGarage& garage, AdCalling& adverts) {
  Title(canvas, "COINS");
  // The cards close up once the offer has been taken.
  SceneObject& cards =
      ui::Column(canvas, "Cards", ui::At(Align::TopRight, {ui::kMargin, kBelowTopBar}, {kCoinCardWidth, 456}), 16);
  AddFreeCoinsOffer(cards, adverts);
  // This card of 250, the offer of 190 and the gap of 16 fill the column's height of 456 exactly.
  SceneObject& card = ui::Panel(cards, "HowToEarn", ui::Sized(0, 250), ui::kPanel);
  SceneObject& column = ui::Column(card, "Lines", ui::Fill(24, 22, 24, 22), 12);
  ui::Label(column, "GET MORE COINS", ui::Sized(0, 40), ui::kHeading.Left());
  UiText& text = ui::Label(column,
                           "Coins come from missions, drift levels, the lucky wheel and the daily reward. Spend them "
                           "here on cars, tyres and smoke.",
                           ui::Sized(0, 110), ui::kBody.Sized(24).Left());
  // Needed for the long sentence to break within the card's width instead of running on in one
  // line.
  text.wrap = true;
  const ui::ButtonParts rate = ui::Button(column, "Rate the game", ui::Sized(0, 64)).WithIcon("star").Named("RateGame");
  rate.OnClick(garage, &CamGarage::OnClickRate);
  // Without a store page there is nowhere to send the player, so the button is hidden. This is
  // decided once, while the screen is built, so the link must be set by then.
  rate.object.SetActive(!garage.storePageLink.empty());
  // The way back to the car view is kept with the garage's other view buttons.
  garage.viewMoveCarBT = DoneButton(canvas, garage).button;
}

}  // namespace cs::garage
