/*
 * Builds the driver chooser, the badge on the home screen that opens it, and a short greeting. One
 * list of made-up drivers feeds both the chooser's UserProfile and the badge's PlayerName, so an
 * index means the same driver in each. The widgets are created here and handed to those
 * components, which hold them as fields. The greeting is tied to the chooser through its
 * EnableDisableObjects, and then times and hides itself from a callback that runs each frame.
 */
#include "content/menu/menu_pieces.h"
#include "content/modelling/painter.h"
#include "content/modelling/palette.h"
#include "game/frontend/menu/menu46.h"
#include "game/frontend/menu/panel_behaviours.h"
#include "game/frontend/profile/user_profile.h"

namespace cs {
namespace {

constexpr int kPortraitSide = 384;
constexpr float kGreetingSeconds = 5;

/// A driver in a full-face helmet, in a round frame.
Image PaintPortrait(Color helmet, Color stripe, Color backdrop) {
  // Coordinates run upwards from the bottom left: the shoulders start below zero and the helmet's
  // centre is at 222 of 384. Later shapes cover earlier ones, so the order is backdrop, body,
  // shell, stripes, visor, vents.
  const Vec2 middle(kPortraitSide / 2);
  const Color visor = Rgb(0x141a30);
  Painter painter(kPortraitSide, kPortraitSide, backdrop.WithAlpha(0));
  painter.Fill(Ink::Linear({0, kPortraitSide}, backdrop.Shaded(0.45f), {0, 0}, backdrop));

  painter.Box({44, -70, 296, 156}, palette::kGraphite, 74).Box({150, 60, 84, 50}, palette::kRubber, 10);
  painter.Line({96, 0}, {108, 72}, 16, helmet).Line({288, 0}, {276, 72}, 16, helmet);

  const Ink shell = Ink::Linear({120, 330}, Lerp(helmet, kWhite, 0.25f), {270, 90}, helmet.Shaded(0.62f));
  painter.Circle({192, 222}, 108, shell).Box({96, 92, 192, 140}, shell, 56);
  painter.Box({164, 240, 18, 88}, stripe, 4).Box({202, 240, 18, 88}, stripe, 4);
  painter.Box({96, 162, 192, 90}, palette::kRubber, 36);
  painter.Box({104, 170, 176, 74}, Ink::Linear({0, 244}, visor, {0, 150}, Lerp(visor, ui::kAccent, 0.7f)), 30);
  painter.Line({134, 186}, {160, 228}, 12, kWhite.WithAlpha(0.3f))
      .Line({160, 186}, {186, 228}, 5, kWhite.WithAlpha(0.22f));
  for (const float x : {168.f, 192.f, 216.f}) painter.Line({x, 116}, {x, 138}, 8, palette::kRubber);

  // A signed distance that is negative outside the circle of radius 190, which is the part that
  // the eraser removes. The centre gives 190 and stays; a corner, about 271.5 away, gives -81.5
  // and is cleared.
  const auto outsideFrame = [middle](Vec2 point) { return middle.x - 2 - Distance(point, middle); };
  return painter.Shape({0, 0, kPortraitSide, kPortraitSide}, outsideFrame, Ink::Eraser()).Take();
}

Sprite Portrait(Color helmet, Color stripe, Color backdrop) {
  return {Texture::Painted(kPortraitSide, kPortraitSide, [=] { return PaintPortrait(helmet, stripe, backdrop); })};
}

// The list is built at the first call and lives as long as the program, so the portraits are
// created once and the returned reference stays valid. It must keep at least one entry, because
// FillBadge takes the front one for its first picture.
const std::vector<PlayerProfile>& Drivers() {
  using namespace palette;
  // Name, picture, strength; race zones, drift points, distance, reputation, missions, level; performance.
  static const std::vector<PlayerProfile> drivers{
      {"Rook Alvaro", Portrait(kOrange, kChalk, kBlue), 0.62f, 3, 12400, 310, 48, 35, 4, 0.58f},
      {"Mika Sato", Portrait(kChalk, kRed, kPink), 0.78f, 6, 48900, 720, 81, 64, 9, 0.8f},
      {"Juno Reyes", Portrait(kTeal, kYellow, kViolet), 0.7f, 5, 30250, 1140, 66, 52, 7, 0.69f},
      {"Bram Okafor", Portrait(kYellow, kRubber, kGreen), 0.92f, 4, 21800, 560, 57, 73, 6, 0.72f},
      {"Vesna Hart", Portrait(kViolet, kLime, kOrange), 0.85f, 8, 76300, 1980, 94, 88, 12, 0.93f},
  };
  return drivers;
}

// Leaves the picture and the name blank; they are handed to `profile`, whose PrevPic and NextPic
// answer the arrows and the matching keys.
void BuildCarousel(SceneObject& side, UserProfile& profile) {
  profile.mainprofileImg = ui::Picture(side, "Portrait", ui::At(Align::Top, {0, 4}, {270, 270}));
  ui::Picture(side, "Ring", ui::At(Align::Top, {0, -2}, {282, 282}), ui::RingSprite(), ui::kAccent);
  ui::IconButton(side, "PreviousDriver", "chevron_left", ui::At(Align::TopLeft, {0, 108}, {64, 64}), ui::Look::Plain)
      .OnClick(profile, &UserProfile::PrevPic)
      .OnKey(Key::Left);
  ui::IconButton(side, "NextDriver", "chevron_right", ui::At(Align::TopRight, {0, 108}, {64, 64}), ui::Look::Plain)
      .OnClick(profile, &UserProfile::NextPic)
      .OnKey(Key::Right);
  profile.playerNameText = ui::Label(side, "", ui::Strip(Align::Bottom, 54), ui::kTitle.Sized(42));
}

void BuildRecord(SceneObject& side, UserProfile& profile) {
  // Three cells of 152 with two gaps of 10 make 476, the exact width of the "Record" node. A
  // change to either number has to be made in both places.
  SceneObject& grid = ui::Grid(side, "Figures", ui::Strip(Align::Top, 0, 4), 3, {152, 92}, 10);
  const auto figure = [&grid](const char* caption) -> UiText& {
    SceneObject& cell = ui::Panel(grid, caption, ui::Fill(), kWhite.WithAlpha(0.06f));
    ui::Label(cell, caption, ui::Strip(Align::Bottom, 24, 10), ui::kCaption.Sized(18));
    return ui::Label(cell, "0", ui::Strip(Align::Top, 44, 12, 8), ui::kNumber);
  };
  profile.levelNumText = figure("LEVEL");
  profile.DriftPointsText = figure("DRIFT POINTS");
  profile.DistanceText = figure("DISTANCE");
  profile.RaceZoneText = figure("RACE ZONES");
  profile.ReputationText = figure("REPUTATION");
  profile.MissionsText = figure("MISSIONS");

  // `inset` is the bar's height above the bottom edge. The bar is 14 tall and its caption starts
  // 18 up, which leaves 4 between them: at 74 the bar fills 74 to 88 and the caption 92 to 118,
  // well clear of the lower gauge, which ends at 58.
  const auto gauge = [&side](const char* caption, float inset, Color color) -> UiImage& {
    ui::Label(side, caption, ui::Strip(Align::Bottom, 26, inset + 18), ui::kCaption.Left());
    return ui::Bar(side, caption, ui::Strip(Align::Bottom, 14, inset), color);
  };
  profile.strengthFiller = gauge("STRENGTH", 74, ui::kAccent);
  profile.overAllPerformanceFiller = gauge("OVERALL PERFORMANCE", 14, ui::kCool);
}

void FillBadge(SceneObject& badge, UserProfile& profile) {
  badge.Add<ShowProfile>();
  auto& name = badge.Add<PlayerName>();
  name.profiles = profile;
  // Pushed in the order of Drivers(), which is also the order of the chooser's profileSelection,
  // so that one index picks the same driver in both.
  for (const PlayerProfile& driver : Drivers()) name.profileSprite.push_back(driver.ProfileImage);
  name.SaveName = ui::Label(badge, "", ui::Fill(68, 6, 12, 28), ui::kHeading.Sized(23).Left());
  name.profilePic = ui::Picture(badge, "Portrait", ui::At(Align::Left, {7, 0}, {52, 52}), name.profileSprite.front());
  ui::Label(badge, "LV", ui::At(Align::BottomLeft, {68, 7}, {22, 22}), ui::kCaption.Sized(16).Left());
  name.LevelText = ui::Label(badge, "", ui::At(Align::BottomLeft, {88, 7}, {26, 22}), ui::kStrong.Sized(17).Left());
  name.StrengthFiller = ui::Bar(badge, "Strength", ui::At(Align::BottomRight, {14, 14}, {120, 8}));
  // Runs at each showing of the badge and not just once, when it is built.
  ui::WhenShown(badge, [&name] { name.CallFunction(); });
}

/// Whether a dialog lies over the home screen. A holder that stays shown counts only while something in it is.
bool DialogOpen(const SceneObject& dialogs) {
  for (int index = 0; index < dialogs.ChildCount(); ++index) {
    const SceneObject& dialog = *dialogs.Child(index);
    if (!dialog.IsActiveSelf()) continue;
    for (int inner = 0; inner < dialog.ChildCount(); ++inner)
      if (dialog.Child(inner)->IsActiveSelf()) return true;
  }
  return false;
}

/// A line that greets the first visit, and goes by itself. A dialog that opens with the home screen, such as the
/// daily reward, holds it back until it is closed, so that the greeting is seen whole.
SceneObject& Greeting(const MenuFrame& frame) {
  // The greeting starts hidden and is switched on from outside, through the `cover` component in
  // BuildProfile. The frame callback hangs on the greeting and not on the pill, since the pill is
  // what it switches off while a dialog is open.
  SceneObject& greeting = ui::Node(frame.home, "Greeting");
  greeting.SetActive(false);
  SceneObject& pill = ui::Panel(greeting, "Pill", ui::At(Align::Top, {0, 116}, {440, 52}), ui::kGlass, 26);
  ui::Label(pill, "Welcome to the island, driver!", ui::Fill(), ui::kHeading.Sized(26));
  ui::PopIn(pill);
  // It belongs to the home screen: another panel, such as the credits, would be written over it.
  ui::EachFrame(greeting, [&greeting, &pill, &dialogs = frame.dialogs, &menu = frame.menu, shownFor = 0.f]() mutable {
    const bool covered = DialogOpen(dialogs);
    pill.SetActive(!covered);
    // Only uncovered time counts. If a dialog stays open for 8 seconds, the pill still gets its
    // full 5 afterwards. The count lives in the callback and is not set back, so a greeting cut
    // short at 2 seconds would have 3 left if it were switched on again.
    if (!covered) shownFor += Clock::Delta();
    if (shownFor > kGreetingSeconds || !menu.uiMenu->IsActiveSelf()) greeting.SetActive(false);
  });
  return greeting;
}

}  // namespace

// The driver list is set before the badge is filled, and FillBadge gets the finished `profile`,
// because PlayerName keeps a link to it. Showing the panel is left to the badge, so the panel
// itself starts hidden.
SceneObject& BuildProfile(const MenuFrame& frame, const ui::ButtonParts& badge) {
  SceneObject& panel = ui::Node(frame.top, "ProfilePanel");
  panel.SetActive(false);
  auto& profile = panel.Add<UserProfile>();
  profile.profileSelection = Drivers();
  auto& cover = panel.Add<EnableDisableObjects>();
  cover.EnableDisableGObjects = {frame.root};
  cover.MainMenuPanel = Greeting(frame);

  ui::Card card(panel, "CHOOSE YOUR DRIVER", 1020);
  SceneObject& line = card.Line(344);
  BuildCarousel(ui::Node(line, "Carousel", ui::Strip(Align::Left, 436)), profile);
  BuildRecord(ui::Node(line, "Record", ui::Strip(Align::Right, 476)), profile);
  // Return and the back key press this same button, so there is no way to cancel here: each of
  // them runs both UserProfile::Btn and EnableDisableObjects::MainMenu.
  ui::Button(card.Line(ui::kButtonHeight + 8), "THAT'S ME", ui::At(Align::Bottom, {}, {340, ui::kButtonHeight}),
             ui::Look::Primary)
      .Named("ProfileDone")
      .OnClick(profile, &UserProfile::Btn)
      .OnClick(cover, &EnableDisableObjects::MainMenu)
      .OnKey(Key::Return)
      .OnBackKey();

  FillBadge(badge.Shows(panel).object, profile);
  return panel;
}

}  // namespace cs
