/*
 * Lays out the main menu's home screen: top bar, small round buttons, totals, newcomers' hint,
 * mode tiles and side buttons. Widgets that change later are either stored in Menu46 fields or
 * refreshed by a per-frame callback created here. The small buttons are wired to Menu46 on the
 * spot, whereas the mode, side and profile buttons are returned in HomeButtons for the caller to
 * connect. Sections are anchored to screen edges separately, so the shared height constants are
 * what keep them from overlapping.
 */
#include "content/adverts/adverts.h"
#include "content/menu/branding.h"
#include "content/menu/menu_pieces.h"
#include "game/core/helpers/utils.h"
#include "game/core/save/data_handler.h"
#include "game/frontend/menu/menu46.h"

namespace cs {
namespace {

constexpr float kTileHeight = 138;
// Distance from the bottom edge to just above the mode tiles. The totals and the hint are both
// placed from it, so they move along when the tile height changes.
constexpr float kAboveTiles = ui::kMargin + kTileHeight + ui::kGap;
constexpr float kBelowTopBar = 116;
const Vec2 kRoundButton(60);

// Holds bare pointers, so the texts must outlive the call that uses them; the string literals
// passed below do. The name identifies the object, while title and blurb are what the player
// reads.
struct Mode {
  const char* name;
  const char* title;
  const char* blurb;
  const char* icon;
  Color color;
};

ui::ButtonParts ModeTile(SceneObject& row, const Mode& mode) {
  const ui::ButtonParts tile = ui::Tile(row, mode.name, ui::Fill(), ui::kRaised.WithAlpha(0.94f));
  ui::Icon(tile.object, mode.icon, ui::At(Align::TopLeft, {14, 14}, {48, 48}), mode.color);
  ui::Label(tile.object, mode.title, ui::Strip(Align::Bottom, 32, 36, 16), ui::kHeading.Sized(26).Left());
  ui::Label(tile.object, mode.blurb, ui::Strip(Align::Bottom, 22, 14, 16),
            ui::kBody.Sized(18).Colored(ui::kMuted).Left());
  // The tile is already in the row when the children are counted, so each tile starts later than
  // the one before: the second child waits 0.06, the third 0.09.
  ui::SlideIn(tile.object, {0, -30}, 0.03f * row.ChildCount());
  return tile;
}

ui::ButtonParts FreeRoamTile(SceneObject& row) {
  // The Return key triggers this tile as well, making free roam the default choice on this screen.
  const ui::ButtonParts tile = ui::Tile(row, "FreeRoam", ui::Sized(300, kTileHeight)).OnKey(Key::Return);
  ui::Icon(tile.object, "play_circle", ui::At(Align::TopLeft, {16, 12}, {52, 52}));
  ui::Label(tile.object, "FREE ROAM", ui::Strip(Align::Bottom, 44, 34, 20), ui::kTitle.Sized(42).Left());
  ui::Label(tile.object, "The island and its 24 missions", ui::Strip(Align::Bottom, 22, 14, 20),
            ui::kStrong.Sized(18).Left());
  ui::SlideIn(tile.object, {0, -30});
  return tile.Styled(ui::Look::Primary);
}

ui::ButtonParts SideButton(SceneObject& column, std::string name, std::string label, std::string icon) {
  const ui::ButtonParts button = ui::Button(column, std::move(label), ui::Sized(0, 62), ui::Look::Glass);
  button.Named(std::move(name)).WithIcon(std::move(icon));
  // WithIcon has to run first: it supplies the child looked up here, and the result is
  // dereferenced unchecked. The icon is drawn as text, hence the UiText.
  button.object.FindChild("Icon")->Get<UiText>()->color = ui::kAccent;
  button.label.align = Align::Left;
  button.label.size = 23;
  // The left inset of 62 moves the left-aligned label clear of the icon.
  ui::Put(button.label.Object(), ui::Fill(62, 4, 12, 4));
  ui::SlideIn(button.object, {-30, 0}, 0.03f * column.ChildCount());
  return button;
}

/// Returns the profile's badge, still empty.
ui::ButtonParts BuildTopBar(SceneObject& screen, Menu46& menu) {
  LinkToPublisher(AddLogo(screen, Align::TopLeft, {ui::kMargin + 4, ui::kMargin}, 380));
  SceneObject& bar = ui::Row(screen, "TopBar", ui::At(Align::TopRight, Vec2(ui::kMargin), {600, 64}), ui::kGap, 1);
  UiText& coins = ui::CoinBadge(bar, ui::Sized(190, 56));
  // Despite the field's name, this label carries the coin balance.
  menu.StarNbLabel = coins;
  // Reads the balance every frame, so a purchase or prize shows up without anyone notifying this
  // screen. DataHandler::Instance must exist for as long as the bar is updated.
  ui::EachFrame(bar, [&coins] { coins.text = Utils::FormatSpaceNumber(DataHandler::Instance->data.balance); });
  const ui::ButtonParts badge = ui::Tile(bar, "Profile", ui::Sized(250, 64), ui::kGlass);
  ui::IconButton(bar, "Options", "settings", ui::Sized(kRoundButton.x, kRoundButton.y))
      .OnClick(menu, &Menu46::onClickOption);
  return badge;
}

void BuildSmallButtons(SceneObject& screen, Menu46& menu) {
  SceneObject& column = ui::Column(screen, "More", ui::At(Align::TopRight, {ui::kMargin, 102}, {kRoundButton.x, 300}));
  const ui::Place place = ui::Sized(kRoundButton.x, kRoundButton.y);
  // The help button goes through onClickStoryMode; the handler's name does not match the button's.
  ui::IconButton(column, "HowToPlay", "help_outline", place).OnClick(menu, &Menu46::onClickStoryMode);
  ui::IconButton(column, "Credits", "info_outline", place).OnClick(menu, &Menu46::onClickAbout);
  ui::IconButton(column, "Quit", "power_settings_new", place).OnClick([&menu] { menu.SelectUi("Quit"); });
}

void BuildTotals(SceneObject& screen, Menu46& menu) {
  SceneObject& row =
      ui::Row(screen, "Totals", ui::At(Align::BottomRight, {ui::kMargin, kAboveTiles - 4}, {800, 28}), 6, 1);
  // Adds an icon and an empty label to the row and returns the label for Menu46 to fill. The three
  // pairs take 66 for icons, 558 for labels and 30 for gaps, 654 of the row's 800, so there is
  // some room to widen one.
  const auto total = [&row](const char* icon, float width) -> UiText& {
    ui::Icon(row, icon, ui::Sized(22, 22), ui::kAccent);
    return ui::Label(row, "", ui::Sized(width, 28), ui::kStrong.Sized(19).Left().Shadowed());
  };
  menu.KMtext = total("route", 200);
  menu.Speedtext = total("speed", 186);
  menu.Startext = total("stars", 172);
}

/// Shown until the player has been out once.
SceneObject& NewcomersHint(SceneObject& screen) {
  SceneObject& hint =
      ui::Row(screen, "Hint", ui::At(Align::BottomLeft, {ui::kMargin + 8, kAboveTiles - 6}, {292, 32}), 4, 0);
  ui::Pulse(ui::Icon(hint, "south", ui::Sized(26, 26), ui::kGold).Object(), 0.25f);
  ui::Label(hint, "New here? Start with a drive", ui::Sized(260, 32),
            ui::kHeading.Sized(22).Colored(ui::kGold).Left().Shadowed());
  return hint;
}

SceneObject& FrameRateLabel(SceneObject& screen) {
  UiText& label = ui::Label(screen, "", ui::At(Align::Top, {0, 8}, {120, 28}), ui::kCaption.Shadowed());
  // Taken from a single frame, not an average, so the figure jumps about: a frame of 0.02 seconds
  // reads as 50. Unscaled time keeps it true when the game runs slowed down.
  ui::EachFrame(label.Object(), [&label] { label.text = FormatFixed(1 / Clock::UnscaledDelta()) + " fps"; });
  return label.Object();
}

}  // namespace

HomeButtons BuildHomeScreen(const MenuFrame& frame) {
  Menu46& menu = frame.menu;
  SceneObject& screen = ui::Node(frame.home, "uiMenu");
  menu.uiMenu = screen;
  // The two shades are added before the other widgets so that they darken the backdrop and not the
  // buttons and texts.
  ui::Picture(screen, "TopShade", ui::Strip(Align::Top, 190), ui::FadeSprite(Align::Top), ui::kInk.WithAlpha(0.5f));
  ui::Picture(screen, "FootShade", ui::Strip(Align::Bottom, 280), ui::FadeSprite(Align::Bottom),
              ui::kInk.WithAlpha(0.8f));
  const ui::ButtonParts profile = BuildTopBar(screen, menu);
  BuildSmallButtons(screen, menu);
  BuildTotals(screen, menu);
  // The hint is stored in DefficultyPanel, so whatever Menu46 does to that panel, such as showing
  // or hiding it, happens to the hint.
  menu.DefficultyPanel = NewcomersHint(screen);
  menu.FPS = FrameRateLabel(screen);

  SceneObject& modes = ui::Row(screen, "Modes", ui::Strip(Align::Bottom, kTileHeight, ui::kMargin, ui::kMargin), 12);
  SceneObject& side = ui::Column(screen, "Side", ui::At(Align::TopLeft, {ui::kMargin, kBelowTopBar}, {226, 300}), 10);
  // Members of a braced list are evaluated from first to last, so this order is also the order of
  // tiles in the row and buttons in the column, and it sets their slide-in delays. The designators
  // must follow the declaration order in HomeButtons, so moving a tile means changing both places.
  return {
      .freeRoam = FreeRoamTile(modes),
      .driftLevels = ModeTile(modes, {"DriftLevels", "DRIFT LEVELS", "Beat the clock", "timer", Rgb(0xff6b9a)}),
      .mountain = ModeTile(modes, {"Mountain", "MOUNTAIN", "Eight closed circuits", "landscape", ui::kGood}),
      .career = ModeTile(modes, {"Career", "CAREER", "Race to win cars", "emoji_events", ui::kGold}),
      .freeRace = ModeTile(modes, {"FreeRace", "FREE RACE", "Your track, your rules", "sports_score", ui::kText}),
      .highway = ModeTile(modes, {"Highway", "HIGHWAY", "Weave through traffic", "add_road", ui::kCool}),
      .garage = SideButton(side, "Garage", "GARAGE", "build"),
      .showroom = SideButton(side, "Showroom", "SHOWROOM", "format_paint"),
      .wheel = SideButton(side, "Wheel", "LUCKY WHEEL", "attractions"),
      .daily = SideButton(side, "Daily", "DAILY REWARD", "redeem"),
      .profile = profile,
  };
}

}  // namespace cs
