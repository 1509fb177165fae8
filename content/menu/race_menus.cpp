/*
 * Builds the two screens that start a race: the career, with pages of level cards by chapter, and
 * the free race, with rows of choices. Each screen gets a component, LevelSelection or FreeMode,
 * that holds the chosen values; the widgets are handed to it, and clicks and keys call its
 * methods. Both share one loading bar and the same start button logic. Level data comes from
 * RuntimeData, while wins are read from the save data in each frame.
 */
#include <set>

#include "content/menu/menu_pieces.h"
#include "engine/math/format.h"
#include "game/core/assets/runtime_data.h"
#include "game/core/save/data_handler.h"
#include "game/race/menus/level_selection.h"
#include "game/race/menus/main_menu.h"
#include "packages/page_snap/page_snap.h"

namespace cs {
namespace {

constexpr int kChapters = GameData::kChapterCount, kSlots = GameData::kLevelsPerChapter;
const Vec2 kChapterPage{1000, 300};
const Vec2 kLevelCard{300, 220};

/// The picture on a level's card for how it is won.
const char* KindIcon(const LevelData& level) {
  // Tested before the type, because a drift level also carries an ordinary type and would
  // otherwise get that type's icon.
  if (level.driftAmount > 0) return "gesture";
  switch (level.level) {
    case LevelType::Race:
      return "sports_score";
    case LevelType::TimeTrail:
      return "timer";
    case LevelType::KnockOut:
      return "logout";
  }
  return "";
}

// Does not know about drift levels; LevelCard words those itself. A new LevelType needs a case
// here and in KindIcon, or its card gets an empty name and icon.
const char* KindName(LevelType kind) {
  switch (kind) {
    case LevelType::Race:
      return "RACE";
    case LevelType::TimeTrail:
      return "TIME TRIAL";
    case LevelType::KnockOut:
      return "KNOCKOUT";
  }
  return "";
}

/// Dims the start button until it can start something, and tells when it has.
void StartButtonLooks(const ui::ButtonParts& start, RaceMenu& menu, std::function<bool()> ready) {
  ui::EachFrame(start.object, [&menu, &start = start.button, &label = start.label, ready = std::move(ready)] {
    // Written in each frame, so neither the text nor the interactable flag can be set from
    // elsewhere for longer than that. IsStarting() blocks a second click while a start is under
    // way.
    start.interactable = ready() && !menu.IsStarting();
    label.text = menu.IsStarting() ? "STARTING..." : "START";
  });
}

using Markers = std::shared_ptr<std::vector<Ref<SceneObject>>>;

// Adds one card, and its marker to the list that all chapters share. Cards must be made chapter by
// chapter and slot by slot, because the click handler treats a marker's position as the level's
// index. With three slots, slot 1 of chapter 2 is index 7: the card shows "2" and is named
// RaceLevel8.
void LevelCard(SceneObject& row, LevelSelection& career, const Markers& markers, int chapter, int slot) {
  const int index = chapter * kSlots + slot;
  const std::vector<LevelData>& levels = RuntimeData::Instance().levels;
  const ui::ButtonParts card = ui::Tile(row, Concat("RaceLevel", index + 1), ui::Sized(kLevelCard.x, kLevelCard.y));
  SceneObject& marker = ui::Outline(card.object, "Marker", ui::Fill(-5), ui::kAccent, 20).Object();
  marker.SetActive(false);
  // Also done for a card without a level, before the early return, so that later markers keep
  // their positions.
  markers->emplace_back(marker);
  ui::Label(card.object, ToText(slot + 1), ui::At(Align::TopLeft, {16, 6}, {80, 70}),
            ui::kNumber.Sized(60).Colored(ui::kAccent).Left());
  // There may be fewer levels than cards. The rest are shown as coming soon and get no click
  // handler, so SelectLevel receives only indexes that were in range here.
  if (index >= int(levels.size())) {
    card.button.interactable = false;
    ui::Label(card.object, "COMING SOON", ui::Strip(Align::Bottom, 40, 20, 16), ui::kHeading.Sized(24).Left());
    return;
  }
  const LevelData& level = levels[index];
  ui::Label(card.object, level.levelNames, ui::Strip(Align::Bottom, 36, 52, 16), ui::kHeading.Sized(26).Left());
  // A drift level is run by the time trial's clock, but what counts is the drift meter.
  const std::string kind = level.driftAmount > 0
                               ? Concat("DRIFT  ·  ", level.driftAmount, " points")
                               : Concat(KindName(level.level), "  ·  ", level.laps, level.laps == 1 ? " lap" : " laps");
  ui::Label(card.object, kind, ui::Strip(Align::Bottom, 26, 20, 16), ui::kCaption.Left());
  ui::Icon(card.object, KindIcon(level), ui::At(Align::TopRight, {18, 16}, {56, 56}), ui::kMuted);
  // Which of a chapter's three wins are in hand, beside the level's number.
  SceneObject& won =
      ui::Icon(card.object, "check_circle", ui::At(Align::TopLeft, {72, 22}, {44, 44}), ui::kGood).Object();
  won.SetName("Won");
  ui::EachFrame(card.object, [&won, chapter, slot] {
    // The save data may not exist yet, in which case the tick stays hidden. at() throws on a
    // chapter or slot out of range, so the saved lists must cover every card that has a level.
    won.SetActive(DataHandler::Instance &&
                  DataHandler::Instance->data.chapters.at(chapter).completeLevels.at(slot) == 1);
  });
  // Passes the position twice, once among all levels and once within the chapter. The loop then
  // runs over the markers of every chapter, so a choice in one clears the mark in another.
  card.OnClick([&career, markers, index, slot] {
    career.SelectLevel(index);
    career.SelecChapterLevel(slot);
    for (int other = 0; other < int(markers->size()); ++other) (*markers)[other]->SetActive(other == index);
  });
}

// The pages, the markers and career.chapters all follow the chapter number.
void BuildChapterPages(SceneObject& body, LevelSelection& career) {
  const ui::Scroller pages = ui::ScrollList(body, "Chapters", ui::At(Align::Top, {0, 20}, kChapterPage), true, 0);
  // Without padding or spacing every page is exactly as wide as the view, 1000, so page n starts
  // at n times 1000.
  pages.content.Get<UiStack>()->padding = {};
  PageSnap& snap = pages.view.Object().Add<PageSnap>();
  snap.onPageChanged.Add(career, [&career](int) { career.ChangeChapter(); });
  // Shared by the click handlers of all cards, which keep the list alive after this function
  // returns.
  const auto markers = std::make_shared<std::vector<Ref<SceneObject>>>();
  for (int chapter = 0; chapter < kChapters; ++chapter) {
    SceneObject& page =
        ui::Node(pages.content, Concat("Chapter", chapter + 1), ui::Sized(kChapterPage.x, kChapterPage.y));
    career.chapters.emplace_back(page.Add<UiGroup>());
    ui::Label(page, Concat("CHAPTER ", chapter + 1), ui::Strip(Align::Top, 50, 0, 40), ui::kTitle.Sized(36).Left());
    SceneObject& row = ui::Row(page, "Levels", ui::Strip(Align::Bottom, kLevelCard.y, 10, 40), ui::kGap * 2);
    for (int slot = 0; slot < kSlots; ++slot) LevelCard(row, career, markers, chapter, slot);
  }
  // Covers the same rectangle as the pages and is made after them, so that it lies on top. The
  // arrows stand outside it, so a locked chapter can still be left.
  SceneObject& lock = ui::Node(body, "ChapterLocked", ui::At(Align::Top, {0, 20}, kChapterPage));
  ui::Rounded(lock, "Shade", ui::Fill(), ui::kInk.WithAlpha(0.75f));
  ui::Icon(lock, "lock", ui::At(Align::Center, {0, 40}, {90, 90}), ui::kGold);
  ui::Label(lock, "Win every level of the chapter before it to open this one",
            ui::At(Align::Center, {0, -40}, {900, 40}), ui::kHeading.Sized(26));
  lock.SetActive(false);
  career.lockImage = lock;

  // Half the page plus 50 is 550. An arrow 72 wide then begins at 514 from the centre, 14 clear of
  // the page.
  const float side = kChapterPage.x / 2 + 50;
  ui::IconButton(body, "PreviousChapter", "chevron_left", ui::At(Align::Top, {-side, 150}, {72, 72}))
      .OnKey(Key::Left)
      .OnClick(snap, &PageSnap::PreviousPage);
  ui::IconButton(body, "NextChapter", "chevron_right", ui::At(Align::Top, {side, 150}, {72, 72}))
      .OnKey(Key::Right)
      .OnClick(snap, &PageSnap::NextPage);
}

SceneObject& BuildCareer(const MenuFrame& frame, MainMenu& manager, UiSlider& loadingBar) {
  SceneObject& panel = frame.AddPage("Career");
  const ui::PageParts page = ui::Page(panel, "CAREER");
  page.back.Hides(panel);
  auto& career = panel.Add<LevelSelection>();
  career.loadingSlider = loadingBar;

  SceneObject& status = ui::Row(page.header, "Status", ui::Strip(Align::Right, 620), ui::kGap, 1);
  manager.levTxt = ui::Label(status, "", ui::Sized(110, 40), ui::kNumber.Sized(30).Colored(ui::kGold).Right());
  manager.titleTxt = ui::Label(status, "", ui::Sized(220, 40), ui::kHeading.Sized(26).Left());
  manager.balanceTxt_2 = ui::CoinBadge(status, ui::Sized(190, 52));

  BuildChapterPages(page.body, career);

  SceneObject& details = ui::Panel(page.body, "LevelDetails", ui::Strip(Align::Bottom, 120, 20, 60), ui::kGlass);
  career.levelName =
      ui::Label(details, "Pick a level", ui::At(Align::TopLeft, {28, 14}, {720, 44}), ui::kHeading.Left());
  career.levelDetails =
      ui::Label(details, "Each chapter's three wins open the next, and a new car.",
                ui::At(Align::BottomLeft, {28, 16}, {760, 44}), ui::kBody.Sized(22).Colored(ui::kMuted).Left());
  const ui::ButtonParts start =
      ui::Button(details, "START", ui::At(Align::Right, {20, 0}, {240, 80}), ui::Look::Primary)
          .Named("StartRace")
          .OnKey(Key::Return)
          .OnClick(career, &LevelSelection::StartLevel);
  StartButtonLooks(start, career, [&career] { return career.CanStart(); });
  // Runs at each showing, so the locks are worked out again whenever the player returns.
  // ChangeChapter is also what a page turn calls, so opening the screen and turning a page go
  // through the same step.
  ui::WhenShown(panel, [&career] {
    career.UnlockLevels();
    career.ChangeChapter();
  });
  return panel;
}

struct Choice {
  UiText& value;
  ui::ButtonParts left, right;
};

// Measured from the right edge, the right arrow takes 20 to 84, the value 100 to 360 and the left
// arrow 380 to 444. `name` is copied and not moved, as both arrows build their own names from it.
Choice ChoiceRow(SceneObject& column, std::string name, std::string caption, std::string value) {
  SceneObject& row = ui::Panel(column, name, ui::Sized(0, 84), ui::kGlass);
  ui::Label(row, std::move(caption), ui::At(Align::Left, {28, 0}, {240, 60}), ui::kHeading.Sized(26).Left());
  const ui::ButtonParts left =
      ui::IconButton(row, name + "Left", "chevron_left", ui::At(Align::Right, {380, 0}, {64, 64}));
  UiText& shown = ui::Label(row, std::move(value), ui::At(Align::Right, {100, 0}, {260, 60}), ui::kStrong);
  const ui::ButtonParts right =
      ui::IconButton(row, name + "Right", "chevron_right", ui::At(Align::Right, {20, 0}, {64, 64}));
  return {shown, left, right};
}

// Several levels can share a scene; each scene is listed once, at its first appearance. Levels on
// A, B, A give A, B. A plain search keeps that order, which a sorted set would not, and the first
// entry is the one shown at the start.
std::vector<std::string> TrackScenes() {
  std::vector<std::string> scenes;
  for (const LevelData& level : RuntimeData::Instance().levels) {
    if (std::find(scenes.begin(), scenes.end(), level.sceneName) == scenes.end()) scenes.push_back(level.sceneName);
  }
  return scenes;
}

SceneObject& BuildFreeRace(const MenuFrame& frame, UiSlider& loadingBar) {
  SceneObject& panel = frame.AddPage("FreeRace");
  const ui::PageParts page = ui::Page(panel, "FREE RACE");
  page.back.Hides(panel);
  auto& race = panel.Add<FreeMode>();
  race.loadingSlider = loadingBar;
  race.tracksNames = TrackScenes();
  race.racetypeNames = {"Race", "Time Trial", "Knockout", FreeMode::kDriftRace};
  race.Traffic = {"On", "Off"};
  ui::Label(page.header, "Your track, your rules", ui::Strip(Align::Right, 600),
            ui::kBody.Sized(24).Colored(ui::kMuted).Right());

  SceneObject& column = ui::Column(page.body, "Choices", ui::At(Align::Top, {0, 30}, {860, 400}), 12);
  // The list is empty if there are no levels, and front() must not be called on an empty one.
  const std::string firstTrack =
      race.tracksNames.empty() ? "No track yet" : FreeMode::TrackLabel(race.tracksNames.front());
  const Choice track = ChoiceRow(column, "Track", "TRACK", firstTrack);
  const Choice kind = ChoiceRow(column, "RaceType", "RACE", race.racetypeNames.front());
  const Choice traffic = ChoiceRow(column, "Traffic", "TRAFFIC", race.Traffic.front());
  // The rows open with the first entry of each list; laps have no list, so their text is written
  // out here.
  const Choice laps = ChoiceRow(column, "Laps", "LAPS", "Laps 1");
  race.trackText = track.value;
  race.typeText = kind.value;
  race.trafficText = traffic.value;
  race.lapsText = laps.value;
  // The value label sits directly on its row, so its parent is the whole row with caption and
  // arrows. If ChoiceRow ever wraps the label in another node, this would point to that node
  // instead.
  race.laps = laps.value.Object().Parent();
  track.left.OnClick(race, &FreeMode::LeftTracks);
  track.right.OnClick(race, &FreeMode::RightTracks);
  kind.left.OnClick(race, &FreeMode::LeftRaceType);
  kind.right.OnClick(race, &FreeMode::RightRaceType);
  traffic.left.OnClick(race, &FreeMode::LeftTraffic);
  traffic.right.OnClick(race, &FreeMode::RightTraffic);
  laps.left.OnClick(race, &FreeMode::LeftLaps);
  laps.right.OnClick(race, &FreeMode::RightLaps);

  const ui::ButtonParts start =
      ui::Button(page.body, "START", ui::At(Align::Bottom, {0, 40}, {320, 84}), ui::Look::Primary)
          .Named("StartFreeRace")
          .OnKey(Key::Return)
          .OnClick(race, &FreeMode::StartLevel);
  // Looked up in each frame rather than once, so the button wakes up when the runtime data is
  // filled after the screen was built. The track list, however, was taken at build time.
  StartButtonLooks(start, race, [&race] {
    const RuntimeData& runtime = RuntimeData::Instance();
    return !runtime.levels.empty() && !race.tracksNames.empty() && !runtime.allManagerPrefabs.empty();
  });
  return panel;
}

}  // namespace

void BuildRaceMenus(const MenuFrame& frame, const HomeButtons& buttons, MainMenu& manager) {
  // The loading screen must be built before this call and have a child of this name with a slider,
  // since neither lookup is checked. Both screens drive this one bar.
  UiSlider& loadingBar = *manager.loading->FindChild("RaceLoadingBar")->Get<UiSlider>();
  buttons.career.Shows(BuildCareer(frame, manager, loadingBar));
  buttons.freeRace.Shows(BuildFreeRace(frame, loadingBar));
}

}  // namespace cs
