/*
 * Assembles the on-screen controls and driving display, and wires them to the components that read
 * them. Touch pads, map and buttons are created first, then handed to the input chain, the mission
 * board and the dialogs, so that several owners refer to the same objects. Two unit systems meet
 * here: canvas widgets use scaled units, while the map counts in pixels, and a small component
 * keeps them aligned. Buttons that come and go are governed by conditions checked each frame. The
 * pause dialog must exist before the build starts, since the pause button is bound to it straight
 * away.
 */
#include "content/driving/hud/hud.h"

#include "content/driving/effects.h"
#include "content/driving/pictures.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "content/vehicle/driving_panel.h"
#include "content/world/layout.h"
#include "content/world/world.h"
#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/player/extras/gyro_manage.h"
#include "game/core/player/hud/drift_manager.h"
#include "game/core/player/hud/manage_gui.h"
#include "game/core/player/hud/map_gui.h"
#include "game/core/player/hud/tool_board.h"
#include "game/core/player/hud/tool_speed.h"
#include "game/core/player/input/get_buttons.h"
#include "game/core/player/input/player_move.h"
#include "game/core/player/pads/gui_button.h"
#include "game/core/player/pads/gui_pad.h"
#include "game/core/player/pads/gui_steer_wheel.h"
#include "game/core/player/player_vehicle.h"
#include "game/core/save/ui_active.h"
#include "game/missions/dialogs/manage_dialog.h"
#include "game/missions/dialogs/pause_gui.h"
#include "game/missions/drift_levels/main_menu_manager.h"
#include "game/vehicle/input/mobile_buttons.h"

namespace cs {
namespace {

using namespace ui;

constexpr float kButtonSide = 64;
constexpr float kMinimapSide = 184, kMapRim = 5;

/// Lays the map, which counts in pixels, over its frame on the canvas, and keeps the frame round it as it grows.
class MapFrame : public Component {
 public:
  MapFrame(MapGui& map, UiCanvas& canvas) : m_map(map), m_canvas(canvas) {}

  // m_screen starts at zero, so the first frame always fits the map; later frames do so only when
  // the screen's size has changed. The frame's size follows the map every frame, because the map
  // grows when it is opened.
  void OnLateFrame() override {
    const float scale = m_canvas->ScaleFactor();
    if (std::exchange(m_screen, Screen::Size()) != m_screen) Fit(scale);
    // Pixels are turned back into canvas units, with the rim added on both sides: a map of 276
    // pixels at scale 1.5 gives 184 + 10 = 194.
    Get<UiRect>()->size = m_map->rectMap.Size() / scale + 2 * kMapRim;
  }

  // Asks for the large map while the minimap shows, and for the minimap otherwise, so one button
  // does both.
  void Toggle() { PlayerVehicle::Find()->ShowMap(m_map->Step == MapGui::kMinimap); }

 private:
  // Rounds to whole pixels, then counts back from the screen's far corner to place the map at the
  // upper right. The rectangle is set before the button is started and the map fitted to it.
  void Fit(float scale) {
    const float side = std::round(kMinimapSide * scale);
    m_map->inset = std::round((kMargin + kMapRim) * scale);
    const Vec2 corner = m_screen - m_map->inset - side;
    m_map->myButton->myRect = {corner.x, corner.y, side, side};
    m_map->myButton->StartMe();
    m_map->FitToButton();
  }

  Ref<MapGui> m_map;
  Ref<UiCanvas> m_canvas;
  Vec2 m_screen{};
};

MapGui& AddMinimap(SceneObject& parent, UiCanvas& canvas, const world::Layout& layout) {
  const ButtonParts frame = Tile(parent, "MapButton", At(Align::TopRight, Vec2(kMargin), Vec2(kMinimapSide)), kPanel);
  frame.face.borderScale = kMapRim / kCornerTexels;
  auto& map = frame.object.Add<MapGui>();
  map.txtMap = world::MapPicture(layout);
  map.txtPlayer = ArrowPicture(kWhite);
  map.txtLevel = SpotPicture();
  map.ZoomMiniMap = 0.2f;
  map.myButton = frame.object.Add<GuiButtonRect>();
  AddSound(frame.object, sounds::Whoosh(), 0.5f);
  frame.OnClick(frame.object.Add<MapFrame>(map, canvas), &MapFrame::Toggle).OnKey(Key::M);
  ShowWhile(frame.object, [&map] { return map.isActive; });
  return map;
}

void AddMissionButton(SceneObject& parent, ToolBoard& board, bool hasMissions) {
  const Place place = At(Align::TopLeft, {kMargin + kButtonSide + kGap, kMargin}, {168, kButtonSide});
  const ButtonParts button = Tile(parent, "MissionsButton", place, kAccent).OnKey(Key::Tab);
  Icon(button.object, "sports_score", At(Align::Left, {12, 0}, {44, 44}), kOnAccent);
  UiText& counter = Label(button.object, "", Fill(64, 4, 8, 4), kHeading.Sized(23).Colored(kOnAccent).Left());
  // Emptying the text on show makes the callback below fetch the counter again. A non-empty answer
  // is then kept until the button is next shown, so the count is not worked out every frame.
  WhenShown(button.object, [&counter] { counter.text.clear(); });
  EachFrame(button.object, [&counter] {
    if (counter.text.empty()) counter.text = ToolBoard::MissionCounter();
  });
  // Whether the place has missions is fixed at build time; the mission step and the drift level
  // are asked anew each frame.
  ShowWhile(button.object, [hasMissions] {
    return hasMissions && Config::MissionStep == Config::mstepNone && !MainMenuManager::IsPlayingLevel();
  });
  board.missionBtn = button.button;
  board.missionText = counter;
}

/// The light bar and siren of a car that has them, under the map; its bell rings while they are on.
void AddSirenButton(SceneObject& canvas) {
  const Place place = At(Align::TopRight, {kMargin, kMargin + kMinimapSide + kGap}, Vec2(kButtonSide));
  const ButtonParts button = IconButton(canvas, "Siren", "notifications_off", place).OnKey(Key::L);
  button.OnClick([] { FindOn<PlayerMove>("Player")->Breaks(); });
  // The player is looked up by name each time, so the button follows whichever vehicle bears that
  // name at the moment, and stays hidden for one without a GyroManage.
  ShowWhile(button.object, [] { return FindOn<GyroManage>("Player") && PlayerVehicle::IsDriving(); });
  // Binds to the label itself and not to the local ButtonParts, which is gone once this function
  // returns.
  EachFrame(button.object, [&icon = button.label] {
    const Ref<GyroManage> lights = FindOn<GyroManage>("Player");
    if (lights) icon.text = lights->isActive ? "notifications_active" : "notifications_off";
  });
}

SceneObject& AddDashboard(SceneObject& canvas) {
  // The plate hangs kRadius below the screen's edge, so its lower rounded corners are out of
  // sight. Its labels add kRadius back to stay in view.
  SceneObject& plate = Panel(canvas, "Dashboard", At(Align::Bottom, {0, -kRadius}, {250, 82 + kRadius}), kGlass);
  Label(plate, "km/h", At(Align::BottomRight, {20, kRadius + 12}, {56, 24}), kCaption.Right());
  Icon(plate, "speed", At(Align::BottomLeft, {16, kRadius + 13}, {28, 28}), kMuted);
  plate.Add<ToolSpeed>();
  return plate;
}

// An empty function means the usual driving panel; otherwise the caller fills a bare node.
SceneObject& AddControls(SceneObject& parent, const std::function<void(SceneObject&)>& buildControls) {
  if (!buildControls) return BuildDrivingPanel(parent).Object();
  SceneObject& controls = parent.AddChild("QuorvCanvas");
  buildControls(controls);
  return controls;
}

}  // namespace

// The check runs on the parent, because an inactive object gets no frames and could not switch
// itself back on. The object therefore needs a parent, and must live as long as that parent keeps
// calling.
void ShowWhile(SceneObject& object, std::function<bool()> condition) {
  EachFrame(*object.Parent(), [&object, condition = std::move(condition)] { object.SetActive(condition()); });
}

Hud BuildHud(const world::Layout& layout, ManageDialog& dialogs, const std::function<void(SceneObject&)>& buildControls,
             bool trackMissions) {
  SceneObject& root = SceneObject::Create("AllControl");
  SceneObject& layer = root.AddChild("GuiControl");
  SceneObject& allControls = layer.AddChild("AllControls");
  SceneObject& controls = AddControls(allControls, buildControls);

  SceneObject& canvas = Canvas(allControls, "Hud", kOrderControls + 1);
  const ButtonParts pause = IconButton(canvas, "Pause", "pause", At(Align::TopLeft, Vec2(kMargin), Vec2(kButtonSide)));
  pause.OnClick(*FindOn<PauseGui>("PauseBox"), &PauseGui::askForPause);
  SceneObject& dashboard = AddDashboard(canvas);
  AddSirenButton(canvas);

  SceneObject& roamButtons = Node(canvas, "RoamButtons");
  auto& board = roamButtons.Add<ToolBoard>();
  // A place without tracks never shows the button, even if missions were asked for.
  AddMissionButton(roamButtons, board, trackMissions && !layout.tracks.empty());
  dialogs.Canvas_->Add<UIActive>().myTool = board;

  auto& gui = layer.Add<ManageGUI>();
  gui.myMap = AddMinimap(roamButtons, *canvas.Get<UiCanvas>(), layout);
  gui.buttonMap = gui.myMap->myButton;
  gui.padCenterPad = layer.AddChild("CenterPad").Add<GuiPad>();

  // The finger pads under the driving controls' own buttons and wheel, for the input chain to read: the lower
  // corners, in pixels of the least screen (1280 by 720).
  constexpr float kPadSide = 300;
  auto& leftPad = layer.AddChild("LeftPad").Add<GuiPadVertical>();
  leftPad.myGui = {0, 0, kPadSide, kPadSide};
  auto& rightPad = layer.AddChild("RightPad").Add<GuiPadHorizontale>();
  rightPad.myGui = {1280 - kPadSide, 0, kPadSide, kPadSide};
  auto& steerPad = layer.AddChild("SteerPad").Add<GuiSteerWheel>();
  steerPad.myGui = leftPad.myGui;  // the driving panel draws the wheel
  auto& breakButton = layer.AddChild("BreakButton").Add<GuiButton>();
  // Left of the right pad and half as tall: it spans 680 to 980 across, where the right pad
  // begins.
  breakButton.myGui = {1280 - 2 * kPadSide, 0, kPadSide, kPadSide / 2};

  auto& buttons = root.Add<GetButtons>();
  buttons.padLeftPad = leftPad;
  buttons.padRightPad = rightPad;
  buttons.padSteerPad = steerPad;
  buttons.buttonBreak = breakButton;
  buttons.myGui = gui;
  // These are the same map and pads that the GUI holds, so this must come after both have been
  // created.
  buttons.myMap = gui.myMap;
  buttons.myDialogs = dialogs;
  buttons.buttonMap = gui.buttonMap;
  buttons.padCenterPad = gui.padCenterPad;

  // Built under the dialogs and not under AllControls, so switching the controls off does not take
  // the drift display with them.
  DriftManager& drift = BuildDriftHud(dialogs.Object());
  // The first receives the whole control layer with the HUD canvas, the second just the driving
  // controls inside it.
  drift.QuorvControllerInputs = allControls;
  drift.QuorvControllerInputss = controls;
  dialogs.CanvasDrift = drift.Object();
  return {layer, controls, roamButtons, dashboard, pause.object, board, drift};
}

}  // namespace cs
