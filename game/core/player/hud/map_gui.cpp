/*
 * Draws a square map at the top right, either as a zoomed window round the player or as the whole
 * picture with the missions on it. BeginTransition starts a change, OnFrame moves the side length
 * towards its target and then settles Step, and OnGui picks the drawing by Step. StartMe comes
 * first: it finds the player and the missions and takes the sizes from the button.
 */
#include "game/core/player/hud/map_gui.h"

#include "engine/audio/audio.h"
#include "engine/gui/gui.h"
#include "engine/math/format.h"
#include "engine/platform/platform.h"
#include "engine/scene/clock.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/player/pads/gui_button.h"
#include "game/missions/start_mission.h"

namespace cs {
namespace {

constexpr float kWholeMapScale = 3.3f;  // of the minimap
constexpr float kMiniArrowShare = 0.1f;
constexpr float kMarkerShare = 0.05f;  // of the whole map

Rect SquareAround(Vec2 center, float side) { return {center.x - side / 2, center.y - side / 2, side, side}; }

}  // namespace

void MapGui::StartMe() {
  isActive = true;
  playerPosition = FindObject("Player");
  allLevelPositions = FindObject("Missions")->GetAllInChildren<StartMission>();
  FitToButton();
}

void MapGui::FitToButton() {
  wMiniMap = myButton->myRect.width;
  // The screen's height limits the whole map. A button 140 pixels wide asks for 462, but a screen
  // 400 high with no inset allows only 400.
  wWholeMap = std::min(kWholeMapScale * wMiniMap, float(Screen::Height()) - 2 * inset);
  ratioMap2D3D = wWholeMap / kWorldSide;
  Step = kMinimap;
  Resize(wMiniMap);
}

void MapGui::BeginTransition(View transition) {
  if (!isActive) return;
  Step = transition;
  timeStep = 0;
  // Starting from the current side lets a half-finished opening turn into a closing without a
  // jump.
  wFrom = currentW;
  if (const Ref<AudioSource> sound = Get<AudioSource>()) sound->Play();
}

void MapGui::OnFrame() {
  if (Step != kOpening && Step != kClosing) return;
  timeStep += Clock::Delta() * Speed;
  // At the default speed of 10 a transition lasts a tenth of a second.
  Resize(Lerp(wFrom, Step == kOpening ? wWholeMap : wMiniMap, timeStep));
  if (timeStep >= 1) Step = Step == kOpening ? kWholeMap : kMinimap;
}

void MapGui::Resize(float side) {
  currentW = side;
  rectMap = {float(Screen::Width()) - side - inset, inset, side, side};
}

void MapGui::OnGui() {
  if (!isActive || !playerPosition) return;
  Gui::SetDepth(2);
  // Closing already shows the zoomed window in the shrinking square. Opening shows the bare
  // picture, because markers are placed for the final size and would be off until it is reached.
  if (Step == kMinimap || Step == kClosing) {
    DrawMinimap();
    return;
  }
  Gui::DrawTexture(rectMap, txtMap);
  if (Step != kWholeMap) return;
  DrawSpots();
  DrawPlayer(OnWholeMap(playerPosition->Position()), kMarkerShare * wWholeMap);
}

Vec2 MapGui::OnWholeMap(Vec3 position) const {
  // World z grows up the map while pixels grow downwards, hence the minus: z = 1700 lands on the
  // top edge, z = -1700 on the bottom.
  return rectMap.Min() + Vec2(ProjectionMap(position.x), ProjectionMap(-position.z));
}

void MapGui::DrawMinimap() const {
  const Vec3 player = playerPosition->Position();
  // The source window is in shares of the picture, with the world's origin at 0.5. A player at x =
  // 850 gives 0.75, so a zoom of 0.3 shows 0.6 to 0.9 across.
  Gui::DrawTexture(rectMap, txtMap, SquareAround(Vec2(player.x, player.z) / kWorldSide + 0.5f, ZoomMiniMap));
  DrawPlayer(rectMap.Center(), kMiniArrowShare * wMiniMap);
}

void MapGui::DrawSpots() const {
  // A copy, so the font size set here does not reach the shared skin.
  GuiStyle style = Config::guiskin->Style("GameLabelMission");
  style.fontSize = RoundToInt(10 * Config::WidthRatio);
  for (const Ref<StartMission>& spot : allLevelPositions) {
    const Rect marker = SquareAround(OnWholeMap(spot->Object().Position()), kMarkerShare * wWholeMap);
    Gui::DrawTexture(marker, txtLevel);
    Gui::Label({marker.x, marker.y + 0.16f * marker.height, marker.width, 0.6f * marker.height}, ToText(spot->ID),
               style);
  }
}

void MapGui::DrawPlayer(Vec2 center, float side) const {
  Gui::Rotate(playerPosition->EulerAngles().y, center);
  Gui::DrawTexture(SquareAround(center, side), txtPlayer);
  // Without the reset, whatever is drawn next would be turned with the arrow.
  Gui::ResetRotation();
}

}  // namespace cs
