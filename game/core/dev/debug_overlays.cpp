/*
 * Draws columns of test buttons and applies each click at once to the scene, the settings store or
 * Config. A column is built anew in each GUI call and hands out its cells in the order they are
 * asked for, so the order of the statements is the layout. The switches remember their state in
 * the components, which do not notice when other code changes the same object.
 */
#include "game/core/dev/debug_overlays.h"

#include "engine/gui/gui.h"
#include "engine/math/format.h"
#include "engine/platform/platform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/terrain.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "game/core/player/my_player_manager.h"
#include "game/core/quality/distance_switches.h"
#include "game/missions/start_mission.h"
#include "game/vehicle/wheels/wheel_collider.h"

namespace cs {
namespace {

constexpr int kOverlayDepth = 2;

/// Equal cells downwards from the top middle of the screen.
class ButtonColumn {
 public:
  explicit ButtonColumn(Vec2 cell) : m_cell(cell) {}

  // The column's left edge, not its centre, lies at half the screen's width. Each call uses up a
  // cell, whether a button or a label goes into it.
  Rect Next() { return {Screen::Size().x / 2, m_cell.y * float(m_count++), m_cell.x, m_cell.y}; }
  bool Button(std::string_view label) { return Gui::Button(Next(), label); }
  /// Flips the state when it is clicked.
  bool Switch(std::string_view label, bool& state) {
    const bool clicked = Button(label);
    // The flip comes after the button is drawn, so a label that shows the state changes with the
    // next GUI call.
    if (clicked) state = !state;
    return clicked;
  }

 private:
  Vec2 m_cell;
  int m_count = 0;
};

ButtonColumn StartOverlay() {
  Gui::SetDepth(kOverlayDepth);
  Gui::SetSkin(Config::guiskin);
  // A screen 1000 wide gives cells of 100 by 30.
  return ButtonColumn(Screen::Size().x * 0.1f * Vec2(1, 0.3f));
}

}  // namespace

void DebugGame::OnFirstFrame() {
  myTraffic = FindObject("TrafficCarsContainer");
  myDistObject = FindOn<ManageObject>("Fps");
}

void DebugGame::OnGui() {
  ButtonColumn column = StartOverlay();
  const auto flipped = [&](const char* text, bool& state) { return column.Switch(Concat(text, state), state); };
  if (flipped("Traffic: ", trafficOn)) myTraffic->SetActive(trafficOn);
  if (flipped("Player: ", playerOn)) Config::MyPlayer->Object().SetActive(playerOn);
  if (flipped("Object: ", refreshDistObject)) myDistObject->SetEnabled(refreshDistObject);
  if (flipped("Rigidbody: ", rigidbodyOn)) allRigidbodies->SetActive(rigidbodyOn);
  if (flipped("Gui: ", guiOn)) myGui->SetActive(guiOn);
  // This flag starts false, unlike the others, so the first click puts mat2 on the terrain and the
  // second mat1.
  if (flipped("CarFixed ", carkineOn)) Terrain::Active()->material = carkineOn ? mat2 : mat1;
}

void DebugMission::OnFirstFrame() {
  myPlayer = FindObject("Player");
  allLevelPositions = FindMissionSpots();
}

void DebugMission::OnGui() {
  ButtonColumn column = StartOverlay();
  // The number has no limits here; one that matches no spot makes GO do nothing.
  if (column.Button("--")) --nbmission;
  Gui::Label(column.Next(), ToText(nbmission), Gui::Skin().Style("GameLabelMission"));
  if (column.Button("++")) ++nbmission;
  if (column.Button("GO")) GoToSpot();
  if (column.Button("Reset")) SettingsStore::DeleteAll();
}

void DebugMission::GoToSpot() const {
  for (const Ref<StartMission>& spot : allLevelPositions) {
    // The search goes on after a match, so if two spots share an ID the later one decides where
    // the player ends up.
    if (spot->ID != nbmission) continue;
    myPlayer->SetPose(spot->ReSpawn->WorldPose());
    // The player has jumped, so what depends on distance has to be judged for the new place.
    Config::ForceQualityRefresh();
  }
}

void DebugMaterial::OnGui() {
  ButtonColumn column(Vec2(100, 70) * Config::WidthRatio);
  if (column.Switch("Terrain", low_t)) t->plainShading = low_t;
  // The flag stands for the cheap look, hence the negation: the first click sets it and hides the
  // water.
  if (column.Switch("Water", low_water)) water->SetActive(!low_water);
  if (column.Switch("Water", low_building)) {
    building->Get<MeshRenderer>()->OwnMaterial().SetShader(low_building ? kCheapShader : kRichShader);
  }
}

void DebugSmoke::OnGui() {
  if (!ButtonColumn({200, 100}).Switch("smoke", smoke)) return;
  // Both flips look the wheels up again, not just the one that turns smoke on. Without a player
  // the earlier list stays.
  if (Config::MyPlayer) wheels = Config::MyPlayer->Object().GetAllInChildren<Quorv1_WheelCollider>();
}

void DebugCar::OnCreate() {
  // The mission list must be filled before this object is created. If no row has Id 1, the
  // selection stays as it was.
  const auto first = std::ranges::find(Config::AllMissions, 1, &OneMission::Id);
  if (first != Config::AllMissions.end()) Config::SelectMission(*first);
}

void DebugLoadingTime::OnClick() { Scenes::Load("MainMenu"); }

std::vector<Ref<StartMission>> FindMissionSpots() {
  // Inactive spots are included, so those that are switched off can also be jumped to and put on
  // the map. The object "Missions" has to exist.
  return FindObject("Missions")->GetAllInChildren<StartMission>(Include::Inactive);
}

}  // namespace cs
