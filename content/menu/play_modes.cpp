/*
 * Builds the ways to start driving: the drift level list, the highway dialog and the handlers of
 * the home screen's mode buttons. BuildPlayModes adds ModeSelection and DriftLevels to the menu's
 * object, and the level and mode buttons act on these and on Menu46. A tap on a cell passes its
 * index to DriftLevels, and START then calls the same component, so the choice is not kept in the
 * buttons.
 */
#include "content/driving/drift_levels.h"
#include "content/menu/menu_pieces.h"
#include "content/world/world.h"
#include "engine/math/format.h"
#include "game/core/helpers/utils.h"
#include "game/frontend/menu/drift_levels.h"
#include "game/frontend/menu/menu46.h"
#include "game/frontend/menu/mode_selection.h"
#include "game/frontend/menu/selection_effects.h"

namespace cs {
namespace {

constexpr int kLevelCount = std::size(kDriftLevels);
constexpr int kRoamFreely = 0, kPlayLevels = 1;
constexpr float kMountainBarSeconds = 3.8f;
const Vec2 kLevelCell{228, 216};
constexpr float kMapHeight = 124, kMapMargin = 8;

UiButton& LevelCell(SceneObject& grid, DriftLevels& list, int index) {
  const ui::ButtonParts cell = ui::Tile(grid, Concat("Level", index + 1));
  // The index goes to Levels counted from 0, though the cell shows it counted from 1. The cell
  // starts disabled, with its lock showing and its marker hidden.
  cell.OnClick([&list, index] { list.Levels(index); }).button.interactable = false;
  ui::Outline(cell.object, "Marker", ui::Fill(-5), ui::kAccent, 20).Object().SetActive(false);
  ui::Icon(cell.object, "lock", ui::At(Align::BottomRight, {12, 46}, {30, 30})).Object().SetName("Lock");
  UiImage& map = ui::Picture(cell.object, "Map", ui::Strip(Align::Top, kMapHeight, kMapMargin, kMapMargin));
  ui::Picture(map.Object(), "Shade", ui::Strip(Align::Left, 110), ui::FadeSprite(Align::Left),
              ui::kInk.WithAlpha(0.6f));
  ui::Label(map.Object(), ToText(index + 1), ui::At(Align::TopLeft, {8, 0}, {90, 60}),
            ui::kNumber.Sized(54).Left().Shadowed());
  UiText& name =
      ui::Label(cell.object, "", ui::At(Align::BottomLeft, {14, 44}, {168, 32}), ui::kHeading.Sized(24).Left());

  // Refers into the constant table, so the handler below may keep it after this function has
  // returned.
  const DriftLevelTerms& terms = kDriftLevels[index];
  const ui::Place foot = ui::Strip(Align::Bottom, 28, 12, 14);
  ui::Label(cell.object, Utils::FormatSpaceNumber(terms.points) + " pts", foot,
            ui::kStrong.Sized(22).Colored(ui::kGold).Left());
  ui::Label(cell.object, Utils::FormatSeconds(terms.seconds), foot, ui::kCaption.Sized(22).Right());
  // Surveying the island takes a moment, so it waits until the list is opened.
  ui::WhenShown(cell.object, [&map, &name, &terms] {
    // The sprite doubles as the sign that the cell is filled: later showings stop here, so the
    // track is looked up and its picture asked for once per cell.
    if (map.sprite) return;
    const world::Track& track = world::Island().TrackOf(terms.track);
    name.text = track.name;
    map.sprite = {world::TrackPicture(world::Island(), track), {0, 0.06f, 1, 0.88f}};
  });
  return cell.button;
}

/// The last level, opened early by a video.
void BuildFinalChallenge(const MenuFrame& frame, SceneObject& footer, DriftLevels& list) {
  const ui::ButtonParts play = ui::Button(footer, "SKIP TO THE FINAL", ui::Strip(Align::Left, 310));
  play.Named("FinalLevel").WithIcon("fast_forward").button.interactable = false;
  // Levels picks the last level and SelectLevel then acts on the choice, so the two handlers are
  // bound in this order.
  play.OnClick([&list] { list.Levels(kLevelCount - 1); }).OnClick(list, &DriftLevels::SelectLevel);
  list.ModeBtn = play.object;
  list.ModeRewardBtn = ui::Button(footer, "WATCH TO UNLOCK", ui::Strip(Align::Left, 310, 310 + ui::kGap))
                           .Named("UnlockFinal")
                           .WithIcon("smart_display")
                           .OnClick(list, &DriftLevels::ShowRewardForMode)
                           .object;

  SceneObject& popUp = frame.AddDialog("FinalUnlocked");
  list.showRewardGetPopUp = popUp;
  ui::Card card(popUp, "UNLOCKED");
  card.Paragraph("The final drift level is open whenever you dare.");
  card.Button("OK").Hides(popUp).OnBackKey();
}

SceneObject& BuildLevelList(const MenuFrame& frame, DriftLevels& list) {
  SceneObject& panel = frame.AddPage("DriftLevelList");
  const ui::PageParts page = ui::Page(panel, "DRIFT LEVELS");
  page.back.Hides(panel);
  ui::Label(page.header, "Score the drift points before the time runs out", ui::Strip(Align::Right, 600),
            ui::kBody.Sized(24).Colored(ui::kMuted).Right());

  // Five cells have four gaps between them, so one gap is taken off: 5 times 228 is 1140, plus
  // four gaps. The footer uses the same width to line up with the grid.
  const float width = 5 * (kLevelCell.x + ui::kGap) - ui::kGap;
  SceneObject& grid = ui::Grid(page.body, "Levels", ui::At(Align::Center, {0, 50}, {width, 0}), 5, kLevelCell);
  // Filled in index order, so each position in Level holds the cell that passes that same index to
  // Levels.
  for (int index = 0; index < kLevelCount; ++index) list.Level.emplace_back(LevelCell(grid, list, index));

  SceneObject& footer = ui::Node(page.body, "Footer", ui::At(Align::Bottom, {0, 12}, {width, 76}));
  BuildFinalChallenge(frame, footer, list);
  ui::Button(footer, "START", ui::Strip(Align::Right, 300), ui::Look::Primary)
      .Named("StartLevel")
      .OnKey(Key::Return)
      .OnClick(list, &DriftLevels::SelectLevel);
  return panel;
}

/// Returns its start button.
ui::ButtonParts BuildHighwayPanel(const MenuFrame& frame) {
  SceneObject& panel = frame.AddDialog("HighwayPanel");
  frame.menu.highwayRacerMode = panel;
  ui::Card card(panel, "HIGHWAY");
  auto& slide = card.Body().Add<DOMove>();
  slide.duration = 0.25f;
  slide.disableRectPos = {0, -40, 0};
  ui::Icon(card.Line(90), "add_road", ui::Sized(84, 84), ui::kCool);
  card.Paragraph("One long road, plenty of traffic and no clock. Put your foot down and thread the gaps.");
  // Here the button just closes the dialog. It is returned because the race manager that handles
  // the highway is built later, and BuildMainMenu binds the two then.
  const ui::ButtonParts start = card.Button("DRIVE").Named("StartHighway").OnKey(Key::Return).Hides(panel);
  card.Button("BACK").Named("Back").Hides(panel).OnBackKey();
  return start;
}

}  // namespace

ui::ButtonParts BuildPlayModes(const MenuFrame& frame, const HomeButtons& buttons, SceneObject& profilePanel) {
  Menu46& menu = frame.menu;
  auto& modes = menu.Object().Add<ModeSelection>();
  auto& list = menu.Object().Add<DriftLevels>();
  list.ProfilePanel = profilePanel;
  list.MainMenu = frame.root;
  menu.LevelSelection = BuildLevelList(frame, list);

  // Returns the button so that more handlers can follow. The click handler outlives this function,
  // so it holds references to the components but copies of entry, subMode and mode, which are gone
  // when the call ends.
  const auto choose = [&](const ui::ButtonParts& button, int entry, int subMode, int mode) {
    return button.OnClick([&menu, &modes, &list, entry, subMode, mode] {
      menu.SelectMode(entry);
      list.ModeSelection(subMode);
      modes.playMode(mode);
    });
  };
  // Free roam has no level to pick, so its button goes on to LoadingScene at once; the drift
  // button below only sets the mode here.
  choose(buttons.freeRoam, Menu46::kDriftEntry, kRoamFreely, ModeSelection::kOpenWorld)
      .OnClick(menu, &Menu46::LoadingScene);
  choose(buttons.driftLevels, Menu46::kDriftEntry, kPlayLevels, ModeSelection::kOpenWorld);
  choose(buttons.highway, Menu46::kHighwayEntry, kRoamFreely, ModeSelection::kOpenWorld);
  // The bar is looked up at the click, not while the menu is built, and fills to 1 over 3.8
  // seconds.
  choose(buttons.mountain, Menu46::kDriftEntry, kRoamFreely, ModeSelection::kMountainMap).OnClick([&menu] {
    menu.loadingFiller->TweenFill(1, kMountainBarSeconds);
  });
  return BuildHighwayPanel(frame);
}

}  // namespace cs
