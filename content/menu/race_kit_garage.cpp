/*
 * Builds the garage page: a 3D showroom with every car, and the screen for browsing, buying,
 * upgrading and customising them. VehicleSelection is the hub. The builders fill its lists and
 * fields with cars, sliders, labels and buttons, and clicks go back to its methods. Its lists are
 * matched by position, so the order in which cars and cells are added is part of the contract.
 * Small frame callbacks then derive what is visible from the save data and from the texts and
 * buttons that VehicleSelection controls.
 */
#include "content/cars/car_model.h"
#include "content/cars/customisation.h"
#include "content/menu/menu_pieces.h"
#include "content/vehicle/effects.h"
#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "game/core/save/data_handler.h"
#include "game/frontend/menu/panel_behaviours.h"
#include "game/frontend/race_kit/showcase.h"
#include "game/frontend/race_kit/vehicle_selection.h"
#include "game/race/menus/camera_manager.h"
#include "game/race/menus/main_menu.h"

namespace cs {
namespace {

constexpr int kCars = GameData::kCarCount;
constexpr float kCarHeading = 218;
constexpr float kLift = 0.9f;  // the garage lowers every car by this much, so the showcase stands that high
const Vec2 kCell{60, 60};
// Five columns of 60 take 300 plus four gaps. The card leaves 344 between its side insets, so a
// sixth column would not fit.
constexpr int kGridColumns = 5;
constexpr float kSideWidth = 372;

// The 3D part.

void BuildShowcaseCar(SceneObject& turntable, VehicleSelection& garage, int index) {
  // Each list below gains one entry per car, so entry `index` in all of them belongs to the same
  // car; calls must therefore come in rising order from 0. The index is also cast to cars::Kind,
  // so the kinds have to follow the order of carData. DataHandler::Instance must exist by now, as
  // it is read without a check.
  SceneObject& car = turntable.AddChild(Concat("Showcase", index + 1));
  const CarData& record = DataHandler::Instance->data.carData[index];
  const cars::Kind kind = cars::Kind(index);
  // The car starts without stickers or spoiler; the projectors and the spoiler are handed to the
  // garage below, to be dressed there.
  const cars::CarModel model = cars::BuildCarModel(car, {kind, record.color, 0, cars::kNone, cars::kNone, cars::kNone});
  AddContactShadow(car, cars::LayoutOf(kind));
  model.headLamps->OwnMaterial().SetColor("_EmissionColor", kWhite);
  // Has to come before materials[0] is stored below, so that the garage holds this car's own
  // material and repaints nothing else that was built from the shared one.
  model.body->OwnMaterial();
  car.SetActive(false);
  garage.vehicleShowCase.emplace_back(car);
  garage.bonnetProjectors.emplace_back(model.bonnetProjector);
  garage.sideProjectors.emplace_back(model.sideProjector);
  garage.carWheels.push_back({{model.wheelMeshes.begin(), model.wheelMeshes.end()}});
  garage.carSpoilers.emplace_back(model.spoiler);
  garage.carMaterialIndexes.push_back(model.body->materials[0]);
}

/// The cars on their turntable, and the orbit camera round them. Hidden until the garage is opened.
SceneObject& BuildShowroomFloor(VehicleSelection& garage) {
  // A root object of its own, not a child of the page. Hiding the page therefore does not hide it,
  // and BuildRaceKitGarage has to switch it on and off separately.
  SceneObject& root = SceneObject::Create("RaceKitShowcase");
  root.SetActive(false);
  SceneObject& turntable = root.AddChild("Turntable", {0, kLift, 0}, Euler(0, kCarHeading, 0));
  RotateTowardObjects& turner = turntable.Add<RotateTowardObjects>();
  turner.TouchUpdate(true);
  turner.posesForCar.push_back({"Front", turntable});
  for (int index = 0; index < kCars; ++index) BuildShowcaseCar(turntable, garage, index);

  SceneObject& rig = root.AddChild("CameraRig");
  CameraManager& orbit = rig.Add<CameraManager>();
  orbit.target = root;
  orbit.targetPositionOffset = {0, 0.2f, 0};
  orbit.defualtStateNormal = true;
  orbit.cameraStates.push_back({.id = "Close", .minAngle = 2, .maxAngle = 35, .CameraZ = -4.5f, .cameraFov = 40});
  SceneObject& pivot = rig.AddChild("Pivot", {0, 0.75f, 0}, Euler(8, 0, 0));
  SceneObject& holder = pivot.AddChild("CameraHolder", {0, 0, -7.6f});
  SceneObject& camera = holder.AddChild("Main Camera").SetTag("MainCamera");
  camera.Add<Camera>().fieldOfView = 46;
  camera.Get<Camera>()->farClip = 900;
  // Only a drag turns the view, so that the pointer can cross the screen to a button.
  ui::EachFrame(rig, [&orbit] { orbit.holdCam = !Input::IsPointerHeld(); });
  return root;
}

// The screen.

struct StatLine {
  UiSlider& bar;
  UiText& price;
  UiButton& upgrade;
};

// `most` is the value at which the bar is full. The price label doubles as a state: an empty text
// means that there is nothing left to buy. The returned references go to VehicleSelection, which
// writes the price.
StatLine Statistic(SceneObject& column, const char* caption, float most) {
  SceneObject& line = ui::Node(column, caption, ui::Sized(0, 84));
  ui::Label(line, caption, ui::At(Align::TopLeft, {0, 0}, {200, 30}), ui::kCaption.Left());
  UiSlider& bar = ui::SliderBar(line, Concat(caption, "Bar"), ui::At(Align::TopLeft, {0, 46}, {110, 14}));
  // The slider only displays a value; the player must not drag it.
  bar.interactable = false;
  bar.maxValue = most;
  const ui::ButtonParts upgrade =
      ui::Button(line, "", ui::At(Align::TopRight, {0, 30}, {150, 46})).Named(Concat("Upgrade", caption));
  // The longest of the three prices sets one size for all.
  ui::Put(upgrade.label.Object(), ui::Fill(6, 4, 6, 4));
  upgrade.label.size = 18;
  UiText& maxed = ui::Label(upgrade.object, "MAXED", ui::Fill(), ui::kCaption);
  // Both settings follow from the text in each frame, so nobody has to report a change. With
  // "$500" in the label the button works and MAXED is hidden; with "" it is the other way round,
  // which is also the state before the first price is written.
  ui::EachFrame(upgrade.object, [&upgrade = upgrade.button, &label = upgrade.label, &maxed] {
    maxed.Object().SetActive(label.text.empty());
    upgrade.interactable = !label.text.empty();
  });
  return {bar, upgrade.label, upgrade.button};
}

void BuildCarSide(SceneObject& body, VehicleSelection& garage) {
  SceneObject& side = ui::Panel(body, "CarCard", ui::At(Align::TopLeft, {ui::kMargin, 10}, {320, 350}), ui::kGlass);
  UiText& name = ui::Label(side, "", ui::At(Align::TopLeft, {24, 14}, {280, 44}), ui::kTitle.Sized(34).Left());
  // The record's own name is a number; the player knows the car by the name that the showroom gives it.
  ui::EachFrame(side,
                [&name] { name.text = cars::LayoutOf(cars::Kind(DataHandler::Instance->selectedCarIndex)).name; });
  SceneObject& column = ui::Column(side, "Stats", ui::Fill(24, 70, 24, 12), 4);
  const StatLine speed = Statistic(column, "SPEED", 250);
  const StatLine accel = Statistic(column, "ACCELERATION", 40);
  const StatLine handling = Statistic(column, "HANDLING", 5);
  garage.speedSlider = speed.bar;
  garage.accelSlider = accel.bar;
  garage.handelingSlider = handling.bar;
  garage.speedUpTxt = speed.price;
  garage.accelUpTxt = accel.price;
  garage.handleUpTxt = handling.price;
  speed.upgrade.onClick.Add(garage, &VehicleSelection::UpgradeSpeed);
  accel.upgrade.onClick.Add(garage, &VehicleSelection::UpgradeAccel);
  handling.upgrade.onClick.Add(garage, &VehicleSelection::UpgradeHandelling);
  // This assignment replaces the whole list, while BuildPartsSide appends its tabs to it.
  // BuildCarSide must run first, or the tabs would be dropped from lockedBtns.
  garage.lockedBtns = {speed.upgrade, accel.upgrade, handling.upgrade};
}

/// A cell with a price tag that goes once the part is owned.
ui::ButtonParts PartCell(SceneObject& grid, std::string name, std::vector<Ref<SceneObject>>& markers,
                         std::function<bool()> owned, int price) {
  const ui::ButtonParts cell = ui::Tile(grid, std::move(name));
  // The marker is added for every cell, ahead of the early return for cells without a price, so
  // that a marker's position in the list equals the position of its cell.
  SceneObject& marker = ui::Outline(cell.object, "Marker", ui::Fill(-4), ui::kAccent, 16).Object();
  marker.SetActive(false);
  markers.emplace_back(marker);
  if (!owned) return cell;
  SceneObject& tag = ui::Panel(cell.object, "Price", ui::Strip(Align::Bottom, 22, 2, 4), ui::kInk.WithAlpha(0.8f), 8);
  ui::Label(tag, Concat("$", price), ui::Fill(), ui::kCaption.Sized(16).Colored(ui::kGold));
  // Asks again in each frame, so the tag goes as soon as the save data says the part is owned. The
  // callback sits on the cell because the tag itself gets hidden.
  ui::EachFrame(cell.object, [&tag, owned = std::move(owned)] { tag.SetActive(!owned()); });
  return cell;
}

// An empty `owned` means no price tag. This cell must be added first, as it takes marker 0 and
// moves item 0 to marker 1; grids without such a cell, paint and rims, have item 0 at marker 0.
ui::ButtonParts NoneCell(SceneObject& grid, std::string name, std::vector<Ref<SceneObject>>& markers) {
  const ui::ButtonParts cell = PartCell(grid, std::move(name), markers, {}, 0);
  ui::Icon(cell.object, "block", ui::Sized(40, 40), ui::kMuted);
  return cell;
}

// Makes a test that looks up the save data afresh at each call: OwnedIn(&GameData::rims, 2) is
// true while rims[2] equals 1. The index is not checked, so it must be below N.
template <std::size_t N>
std::function<bool()> OwnedIn(std::array<int, N> GameData::*list, int index) {
  return [list, index] { return (DataHandler::Instance->data.*list)[index] == 1; };
}

// Starts hidden; the tab picker decides which grid is seen. The width counts one gap fewer than
// there are columns, since no gap follows the last.
SceneObject& PartGrid(SceneObject& tabs, const char* name) {
  SceneObject& grid = ui::Grid(
      tabs, name, ui::At(Align::Top, {0, 0}, {kGridColumns * (kCell.x + ui::kGap) - ui::kGap, 0}), kGridColumns, kCell);
  grid.SetActive(false);
  return grid;
}

// One routine for both sticker kinds, with `bonnet` choosing the list, the prefix and the method
// to call. Names count from 1 and items from 0, so the cell "Bonnet1" fits item 0.
void StickerCells(SceneObject& grid, VehicleSelection& garage, bool bonnet) {
  auto& markers = bonnet ? garage.frontStickerSelectedImgs : garage.sideStickerSelectedImgs;
  const char* prefix = bonnet ? "Bonnet" : "Side";
  NoneCell(grid, Concat(prefix, "None"), markers).OnClick([&garage, bonnet] {
    bonnet ? garage.ChangeBonnetSticker(CarData::kNone) : garage.ChangeSideSticker(CarData::kNone);
  });
  const int count = bonnet ? cars::kBonnetStickerCount : cars::kSideStickerCount;
  for (int item = 0; item < count; ++item) {
    // Both branches give a std::function, which lets the two sticker arrays differ in length.
    const auto owned = bonnet ? OwnedIn(&GameData::bonnetStickers, item) : OwnedIn(&GameData::sideStickers, item);
    const ui::ButtonParts cell =
        PartCell(grid, Concat(prefix, item + 1), markers, owned, VehicleSelection::kStickerPrice);
    const TexturePtr& picture = bonnet ? cars::BonnetSticker(item) : cars::SideSticker(item);
    // Above the price tag, which it would otherwise cover.
    UiImage& sticker = ui::Picture(cell.object, "Sticker", ui::Fill(8, 3, 8, 22), {picture});
    sticker.keepAspect = true;
    sticker.Object().Add<ScaleImage>();
    cell.OnClick(
        [&garage, bonnet, item] { bonnet ? garage.ChangeBonnetSticker(item) : garage.ChangeSideSticker(item); });
  }
}

void BuildPartGrids(SceneObject& area, VehicleSelection& garage, std::vector<Ref<SceneObject>>& grids) {
  SceneObject& paint = PartGrid(area, "PaintGrid");
  // The palette must already be in `garage`, or this loop adds no cells. Paint has no ownership
  // test, so no price is shown.
  for (int colour = 0; colour < int(garage.colorPallets.size()); ++colour) {
    const ui::ButtonParts cell = PartCell(paint, Concat("Paint", colour + 1), garage.colorSelectedImgs, {}, 0);
    ui::Rounded(cell.object, "Swatch", ui::Fill(10), garage.colorPallets[colour].baseColor, 24);
    cell.OnClick([&garage, colour] { garage.ChangeCarColor(colour); });
  }
  SceneObject& bonnet = PartGrid(area, "BonnetGrid");
  StickerCells(bonnet, garage, true);
  SceneObject& side = PartGrid(area, "SideGrid");
  StickerCells(side, garage, false);

  SceneObject& rims = PartGrid(area, "RimGrid");
  for (int rim = 0; rim < cars::kRimCount; ++rim) {
    const ui::ButtonParts cell = PartCell(rims, Concat("Rim", rim + 1), garage.tireRimsSelectedImgs,
                                          OwnedIn(&GameData::rims, rim), VehicleSelection::kRimPrice);
    ui::Icon(cell.object, "trip_origin", ui::At(Align::Top, {0, 6}, {30, 30}), ui::kText);
    ui::Label(cell.object, ToText(rim + 1), ui::At(Align::TopRight, {3, 1}, {18, 16}), ui::kCaption.Sized(14));
    cell.OnClick([&garage, rim] { garage.ChangeCarRim(rim); });
  }

  SceneObject& spoilers = PartGrid(area, "SpoilerGrid");
  NoneCell(spoilers, "SpoilerNone", garage.spoilerSelectedImgs).OnClick([&garage] {
    garage.ChangeSpoiler(CarData::kNone);
  });
  for (int spoiler = 0; spoiler < cars::kSpoilerCount; ++spoiler) {
    const ui::ButtonParts cell = PartCell(spoilers, Concat("Spoiler", spoiler + 1), garage.spoilerSelectedImgs,
                                          OwnedIn(&GameData::spoilers, spoiler), VehicleSelection::kSpoilerPrice);
    ui::Icon(cell.object, "flight", ui::At(Align::Top, {0, 6}, {30, 30}), ui::kText);
    ui::Label(cell.object, ToText(spoiler + 1), ui::At(Align::TopRight, {3, 1}, {18, 16}), ui::kCaption.Sized(14));
    cell.OnClick([&garage, spoiler] { garage.ChangeSpoiler(spoiler); });
  }
  // The order must match kTabs in BuildPartsSide, where the tab's number picks the grid.
  grids = {paint, bonnet, side, rims, spoilers};
}

void BuildPartsSide(SceneObject& body, VehicleSelection& garage) {
  SceneObject& side =
      ui::Panel(body, "Customise", ui::At(Align::TopRight, {ui::kMargin, 10}, {kSideWidth, 300}), ui::kGlass);
  SceneObject& tabs = ui::EvenRow(side, "Tabs", ui::Strip(Align::Top, 48, 14, 14), 6);
  SceneObject& area = ui::Node(side, "Parts", ui::Fill(14, 76, 14, 12));
  auto grids = std::make_shared<std::vector<Ref<SceneObject>>>();
  BuildPartGrids(area, garage, *grids);
  auto& picker = side.Add<SelectedCustomization>();
  picker.ImagesSelected = *grids;
  constexpr std::pair<const char*, const char*> kTabs[] = {
      {"PaintTab", "PAINT"}, {"BonnetTab", "BONNET"}, {"SideTab", "SIDE"}, {"RimTab", "RIMS"}, {"SpoilerTab", "WING"}};
  std::vector<ui::ButtonParts> buttons;
  for (int tab = 0; tab < int(std::size(kTabs)); ++tab) {
    const ui::ButtonParts button = ui::Button(tabs, kTabs[tab].second, {}).Named(kTabs[tab].first);
    // One size that the longest caption fits at, so that no tab's text is shrunk below its neighbours'.
    ui::Put(button.label.Object(), ui::Fill(3, 4, 3, 4));
    button.label.size = 16;
    buttons.push_back(button);
    garage.lockedBtns.emplace_back(button.button);
  }
  // A second loop, because each handler keeps its own copy of `buttons` and needs the complete
  // list to recolour. Attached in the first loop, the PaintTab handler would know only itself and
  // leave the other tabs lit.
  for (int tab = 0; tab < int(buttons.size()); ++tab) {
    buttons[tab].OnClick([&picker, buttons, tab] {
      picker.SelectImage(tab);
      for (int other = 0; other < int(buttons.size()); ++other) {
        buttons[other].face.color = other == tab ? ui::kAccent : ui::kRaised;
      }
    });
  }
  // No click has happened yet, so the first grid and the colour of its tab are set by hand to
  // agree.
  picker.SelectImage(0);
  buttons[0].face.color = ui::kAccent;
  // A locked car has nothing to fit until it is bought.
  ui::EachFrame(body, [&side, &tab = buttons[0].object] { side.SetActive(tab.IsActiveSelf()); });
}

void BuildCarBar(SceneObject& body, VehicleSelection& garage) {
  SceneObject& bar = ui::Row(body, "CarBar", ui::Strip(Align::Bottom, 84, 20, ui::kMargin), ui::kGap);
  ui::IconButton(bar, "PreviousCar", "chevron_left", ui::Sized(84, 84))
      .OnKey(Key::Left)
      .OnClick(garage, &VehicleSelection::PrevCar);
  const ui::ButtonParts buy = ui::Button(bar, "", ui::Sized(300, 84), ui::Look::Primary).Named("BuyCar");
  buy.WithIcon("shopping_cart");
  // Two similar names: buyButton buys the car, with buyShip as its label, while buyBtn, set at the
  // end, buys the chosen part.
  garage.buyButton = buy.button;
  garage.buyShip = buy.label;
  const ui::ButtonParts watch =
      ui::Button(bar, "UNLOCK BY VIDEO", ui::Sized(300, 84)).Named("WatchForCar").WithIcon("smart_display");
  watch.OnClick(garage, &VehicleSelection::WatchRewardedVideoToUnlockCar);
  garage.watchRewardedVideoBtn = watch.button;
  ui::IconButton(bar, "NextCar", "chevron_right", ui::Sized(84, 84))
      .OnKey(Key::Right)
      .OnClick(garage, &VehicleSelection::NextCar);

  // Takes the width and margin of the "Customise" card, so the two line up along the right edge.
  const ui::ButtonParts part =
      ui::Button(body, "BUY PART", ui::At(Align::BottomRight, {ui::kMargin, 20}, {kSideWidth, 84}), ui::Look::Primary)
          .Named("BuyPart")
          .WithIcon("shopping_cart");
  garage.buyBtn = part.button;
}

}  // namespace

void BuildRaceKitGarage(const MenuFrame& frame, const ui::ButtonParts& opener, MainMenu& manager) {
  SceneObject& panel = frame.AddPage("RaceKit");
  const ui::PageParts page = ui::Page(panel, "GARAGE", kClear);
  page.back.Hides(panel);
  auto& garage = panel.Add<VehicleSelection>();
  // Set before the parts are built, because the paint grid makes one cell for each palette entry.
  garage.colorPallets = GlobalCarData::Instance().colorPallets;

  SceneObject& status = ui::Row(page.header, "Wallet", ui::Strip(Align::Right, 420), ui::kGap, 1);
  manager.gemsTxt = ui::Badge(status, "Gems", ui::Sized(150, 52), ui::IconSprite("diamond", ui::kCool));
  manager.balanceTxt = ui::CoinBadge(status, ui::Sized(210, 52));

  BuildCarSide(page.body, garage);
  BuildPartsSide(page.body, garage);
  BuildCarBar(page.body, garage);

  SceneObject& showcase = BuildShowroomFloor(garage);
  // The menu's own car and camera step aside while the garage shows its own.
  panel.Get<EnableDisableObjects>()->EnableDisableGObjects.emplace_back(frame.stage);
  ui::WhenShown(panel, [&showcase] { showcase.SetActive(true); });
  // The back button is the one place here that hides the showcase. Any other way of closing the
  // page must hide it too, or the cars and their camera stay on.
  page.back.OnClick([&showcase] { showcase.SetActive(false); });
  opener.Shows(panel);
}

}  // namespace cs
