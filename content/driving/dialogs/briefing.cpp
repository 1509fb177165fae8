/*
 * Builds the two cards shown before driving, one for a mission and one for a pit stop, and stores
 * their changing parts in the LoadingMissionGui. Most texts are created empty, as places for that
 * object to fill. Buttons call the mission hub directly, and each Go button shares its place with
 * a loading plate. The mission's picture is chosen later, when the briefing reports that it has
 * been filled.
 */
#include "content/driving/dialogs/dialogs.h"
#include "content/driving/pictures.h"
#include "content/ui/kit.h"
#include "content/world/layout.h"
#include "content/world/world.h"
#include "game/core/config.h"
#include "game/missions/dialogs/loading_mission_gui.h"
#include "game/missions/manage_mission.h"
#include "game/missions/start_mission.h"

namespace cs {
namespace {

using namespace ui;

const Vec2 kPicture{420, 280};

/// The track's picture, or for a mission that has no track the map round its start.
void AddPicture(SceneObject& line, LoadingMissionGui& briefing, ManageMission& hub, const world::Layout& layout) {
  UiImage& picture = Picture(line, "Track", At(Align::Left, {}, kPicture));
  Outline(picture.Object(), "Frame", Fill(-2), kRaised.Shaded(1.5f), 8);
  // The mission is not known while the card is built, so the picture is chosen anew each time the
  // briefing is filled. The layout and the hub are captured by reference and have to outlive the
  // card.
  briefing.onFilled.Add([&picture, &layout, &hub] {
    const int spot = Config::currentMISSION->spotId;
    // Spots count from 1 and tracks from 0, so spot 3 shows tracks[2]. Zero or a number past the
    // last track falls through to the map, which needs currentMissionStart to be set.
    if (spot >= 1 && spot <= std::ssize(layout.tracks)) {
      picture.sprite = {world::TrackPicture(layout, layout.tracks[spot - 1])};
      return;
    }
    // The part of the map to show, as a fraction of its size, at two map units for each unit of
    // the picture. For a map 2100 wide, 840 units would be visible, or 0.4 of it.
    const Vec2 view = 2.f * kPicture / world::kMapSize;
    // Adding 0.5 moves the origin from the map's middle to its corner, so the position runs from 0
    // to 1.
    const Vec2 middle = world::OnMap(hub.currentMissionStart->Object().Position()) / world::kMapSize + 0.5f;
    // Keeps the view inside the map when the start is near an edge, at the price of no longer
    // centring it. With a view of 0.4 and a start at 0.95 the corner would be 0.75, and is held at
    // 0.6.
    const Vec2 corner = glm::clamp(middle - view / 2.f, Vec2(0), 1.f - view);
    picture.sprite = {world::MapPicture(layout), {corner.x, corner.y, view.x, view.y}};
  });
}

UiText& AddTerm(SceneObject& terms, std::string icon) {
  SceneObject& line = Node(terms, "Term", Sized(0, 36));
  Icon(line, std::move(icon), At(Align::Left, {6, 0}, {28, 28}), kAccent);
  return Label(line, "", Fill(48, 0, 0, 0), kStrong.Left());
}

UiText& AddStake(SceneObject& stakes, std::string caption, Color color) {
  SceneObject& plate = Panel(stakes, caption, Fill(), kSunken);
  // The caption is moved away here, so the plate above has to take its name from it first.
  Label(plate, std::move(caption), Strip(Align::Top, 24, 8), kCaption.Sized(18));
  return Label(plate, "", Strip(Align::Bottom, 48, 6), kNumber.Sized(40).Colored(color));
}

void AddTerms(SceneObject& line, LoadingMissionGui& briefing) {
  SceneObject& terms = Column(line, "Terms", Fill(kPicture.x + 28, 0, 0, 0), 7);
  SceneObject& head = Node(terms, "Head", Sized(0, 54));
  briefing.NbMission = Label(head, "", At(Align::Left, {6, 0}, {240, 44}), kHeading.Colored(kMuted).Left());
  SceneObject& stars = Row(head, "Stars", At(Align::Right, {}, {150, 46}), 4);
  // Goes through pointers to the three fields, so that each star is stored where the briefing
  // looks for it.
  for (Ref<UiImage>* star : {&briefing.Star1, &briefing.Star2, &briefing.Star3})
    *star = Picture(stars, "Star", Sized(46, 46));
  briefing.StarOn = LitStar();
  briefing.StarOff = UnlitStar();

  briefing.Label1 = AddTerm(terms, "sports_score");
  briefing.Label2 = AddTerm(terms, "timer");
  briefing.Label3 = AddTerm(terms, "star");
  SceneObject& stakes = EvenRow(terms, "Stakes", Sized(0, 90));
  briefing.DriftPointGoal = AddStake(stakes, "GOAL", kAccent);
  briefing.DriftCoinsPrize = AddStake(stakes, "PRIZE", kGold);
}

/// What stands in a button's place until it is ready; returns its text.
UiText& AddWait(SceneObject& buttons, Ref<SceneObject>& wait) {
  // The plate is stored through the reference for the caller, while the text comes back as the
  // result, because the briefing keeps them in separate fields.
  wait = Panel(buttons, "Loading", Fill(), kSunken);
  return Label(*wait, "", Fill(), kHeading.Colored(kMuted));
}

void BuildMissionCard(SceneObject& panel, LoadingMissionGui& briefing, ManageMission& hub,
                      const world::Layout& layout) {
  Card card(panel, "", 960);
  briefing.NameMission = card.Title();
  SceneObject& line = card.Line(kPicture.y);
  AddPicture(line, briefing, hub, layout);
  AddTerms(line, briefing);
  card.Line(0);
  briefing.Objective = card.Paragraph();

  card.Button("Abort", hub, &ManageMission::onClickAbortMission).Styled(Look::Plain);
  briefing.BtGo =
      card.Button("Go", hub, &ManageMission::onClickLaunchMission).Styled(Look::Primary).OnKey(Key::Return).object;
  // The plate joins the row of the Go button, which is found through the button's parent, so BtGo
  // has to be set first.
  briefing.Loading = AddWait(*briefing.BtGo->Parent(), briefing.BtLoading);
}

void BuildRefuelCard(SceneObject& panel, LoadingMissionGui& briefing, ManageMission& hub) {
  Card card(panel, "PIT STOP");
  briefing.KMtext = card.Paragraph();
  briefing.Speedtext = card.Paragraph();
  briefing.Startext = card.Paragraph();
  briefing.foregroundProgress = Bar(card.Line(30), "Progress", Fill(0, 8, 0, 8));
  briefing.BtGoFUEL = card.Button("Go", hub, &ManageMission::onClickLoadingRefuelEnd).OnKey(Key::Return).object;
  briefing.LoadingFUEL = AddWait(*briefing.BtGoFUEL->Parent(), briefing.BtLoadingFUEL);
}

}  // namespace

void BuildBriefing(SceneObject& panel, LoadingMissionGui& briefing, ManageMission& hub, const world::Layout& layout) {
  // Both nodes must exist before the calls below, which build the cards inside them.
  briefing.UILoadingMission = Node(panel, "UILoadingMission");
  briefing.UIRefuel = Node(panel, "UIRefuel");
  BuildMissionCard(*briefing.UILoadingMission, briefing, hub, layout);
  BuildRefuelCard(*briefing.UIRefuel, briefing, hub);
}

}  // namespace cs
