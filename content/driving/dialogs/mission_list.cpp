/*
 * Lays out the mission page as a table with a prize plate at the head of each row and a grid for
 * the mission cells. BuildMissionList makes the plates and the empty grid, then gives MissionsGui
 * the cell builder, the star sprites and the track pictures. BuildCell runs later, once per cell,
 * and stores its widgets in the cell's ItemMission for that component to update.
 */
#include "content/driving/dialogs/dialogs.h"
#include "content/driving/pictures.h"
#include "content/ui/kit.h"
#include "content/world/layout.h"
#include "content/world/world.h"
#include "game/missions/dialogs/item_mission.h"
#include "game/missions/dialogs/missions_gui.h"
#include "game/missions/manage_mission.h"

namespace cs {
namespace {

using namespace ui;

// Counts the rows; MissionsGui::kGroupSize gives the columns. AddPrize is called once per row.
constexpr int kGroups = 5;
const Vec2 kCell{212, 110};
constexpr float kCellGap = 10;
constexpr float kPrizeWidth = 112;
// The width has a gap for each cell because one also separates the prizes from the first column.
// The height has one gap fewer than rows: 5 * 120 - 10 = 590.
const Vec2 kTable{kPrizeWidth + MissionsGui::kGroupSize * (kCell.x + kCellGap),
                  kGroups*(kCell.y + kCellGap) - kCellGap};

// The panel covers the whole cell but is translucent, so the track still shows through. The
// padlock is its child and so appears and vanishes with it.
void AddLock(SceneObject& root, ItemMission& cell) {
  cell.Locked = Panel(root, "Locked", Fill(), kInk.WithAlpha(0.55f), 6);
  Icon(*cell.Locked, "lock", At(Align::BottomLeft, {12, 12}, {34, 34}));
}

void BuildCell(SceneObject& root) {
  Put(root, Sized(kCell.x, kCell.y));
  auto& cell = root.Add<ItemMission>();
  cell.bt = root.Add<UiButton>();
  cell.bt->onClick.Add(cell, &ItemMission::OnClickBT);
  cell.background = Picture(root, "Track", Fill(2));
  // These two gradients darken the left side and the foot, where the number, goal and stars lie,
  // so that they stay readable on a bright picture.
  Picture(root, "Shade", Fill(2, 2, 20, 2), FadeSprite(Align::Left), kInk.WithAlpha(0.92f));
  Picture(root, "Foot", Strip(Align::Bottom, 54, 2, 2), FadeSprite(Align::Bottom), kInk.WithAlpha(0.85f));

  cell.nbMission = Label(root, "", At(Align::TopLeft, {12, 4}, {70, 46}), kNumber.Sized(40).Left().Shadowed());
  cell.DPGoal =
      Label(root, "", At(Align::BottomLeft, {12, 24}, {100, 28}), kNumber.Sized(24).Colored(kAccent).Left().Shadowed());
  cell.DPTile = Label(root, "", At(Align::BottomLeft, {12, 7}, {100, 20}), kCaption.Sized(16).Colored(kText).Left());
  SceneObject& stars = Row(root, "Stars", At(Align::BottomRight, {8, 8}, {88, 28}), 2);
  // Walks over the addresses of the three fields so that star1 to star3 are filled in the order in
  // which the row places them.
  for (Ref<UiImage>* star : {&cell.star1, &cell.star2, &cell.star3}) *star = Picture(stars, "Star", Sized(28, 28));

  // The field keeps the object and not the image, so switching it off takes the wrench along with
  // the red disc.
  cell.CarDamaged = Picture(root, "CarDamaged", At(Align::TopRight, {8, 8}, {32, 32}), DiscSprite(), kBad).Object();
  Icon(*cell.CarDamaged, "build", Sized(20, 20));
  AddLock(root, cell);

  // The frame is faint until the cell is marked as the next one.
  UiImage& box = Outline(root, "Box", Fill(-1), kWhite, 8);
  cell.box = box;
  // The colour serves as the mark: plain white means unmarked and gives an alpha of 0.16, while
  // another colour gives 1. Checking every frame means that whoever sets the colour need not set
  // the alpha.
  EachFrame(root, [&box] { box.alpha = box.color == kWhite ? 0.16f : 1; });
}

// Uses the same step as the grid, so a plate lines up with its row: group 2 starts 2 * 120 = 240
// down. The empty label is returned for the caller to keep.
UiText& AddPrize(SceneObject& table, int group) {
  const Place place = At(Align::TopLeft, {0, float(group) * (kCell.y + kCellGap)}, {kPrizeWidth, kCell.y});
  SceneObject& plate = Panel(table, "Prize", place, kRaised.WithAlpha(0.6f), 8);
  Picture(plate, "Coin", At(Align::Top, {0, 16}, {38, 38}), CoinSprite());
  return Label(plate, "", Strip(Align::Bottom, 38, 12), kNumber.Sized(30).Colored(kGold));
}

}  // namespace

void BuildMissionList(SceneObject& panel, MissionsGui& list, ManageMission& hub, const world::Layout& layout) {
  const PageParts page = Page(panel, "MISSIONS");
  page.back.OnClick(hub, &ManageMission::onClickMissionsHide);
  Label(page.header, "Five stars in a row of missions open the next row", At(Align::Right, {}, {560, 40}),
        kCaption.Right());
  // What the wrench on a cell means.
  SceneObject& legend = Row(page.header, "DamageLegend", At(Align::Right, {590, 0}, {230, 40}), 8, 1);
  // Built with the same disc, colour and sizes as the badge in BuildCell; change the two together
  // or the legend no longer matches.
  Icon(Picture(legend, "CarDamaged", Sized(32, 32), DiscSprite(), kBad).Object(), "build", Sized(20, 20));
  Label(legend, "Damage counts", Sized(180, 40), kCaption.Left());

  SceneObject& table = Node(page.body, "Table", Sized(kTable.x, kTable.y));
  // Pushed in row order, so an index into allDCPrize is also the group number.
  for (int group = 0; group < kGroups; ++group) list.allDCPrize.push_back(AddPrize(table, group));
  SceneObject& cells = Node(table, "Cells", Fill(kPrizeWidth + kCellGap, 0, 0, 0));
  list.Content = Grid(cells, "Content", Strip(Align::Top, kTable.y), MissionsGui::kGroupSize, kCell, kCellGap);
  // A name and a builder, not a finished object: the grid stays empty until cells are instantiated
  // from it.
  list.ItemMissionObj = {"Mission", BuildCell};
  list.staron = LitStar();
  list.staroff = UnlitStar();

  // A cell is wider than a picture, so it shows the middle band of it.
  const float band = kCell.y / kCell.x * 1.5f;
  for (const world::Track& track : layout.tracks) {
    // Spot ids count from one and slots from zero, so spot 1 fills slot 0. The call to at() does
    // not add slots, so they must exist already.
    list.track.at(track.SpotId() - 1) = {world::TrackPicture(layout, track), {0, (1 - band) / 2, 1, band}};
  }
}

}  // namespace cs
