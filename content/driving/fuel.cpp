/*
 * Puts the fuel system into a scene: the gauge, the pop-ups for an empty tank, and the stations
 * and gates that refill it. Driving through a trigger refills at once through StartUp, while
 * stopping on a forecourt also starts the mission hub's refuel pause. StartUp and the tool board
 * are given the same pop-up objects, so either can show them. Gates are spaced along a centre line
 * by one routine, which serves both highways and tracks.
 */
#include "content/driving/fuel.h"

#include "content/driving/effects.h"
#include "content/driving/hud/hud.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/painter.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "content/world/layout.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/clock.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/core/config.h"
#include "game/core/player/hud/no_fuel.h"
#include "game/core/player/hud/tool_board.h"
#include "game/core/player/player_vehicle.h"
#include "game/core/start_up.h"
#include "game/missions/drift_world/track_components.h"
#include "game/missions/manage_mission.h"

namespace cs {
namespace {

using namespace ui;

constexpr float kFirstGate = 45, kLongestStretch = 600;  // metres
constexpr float kGateHeight = 6.5f;
constexpr float kLowFuel = 0.25f;
constexpr float kStoppedSpeed = 0.5f;  // metres a second
constexpr float kStopSeconds = 0.5f;

// StartUp is looked up when the trigger fires, and one must exist by then. The sound comes from
// the source on StartUp's own object, which BuildFuel adds; without a source the refill is silent.
void AddFuelTrigger(SceneObject& object, Vec3 size) {
  WhenPlayerEnters(object, size, [] {
    StartUp& startUp = *FindOfType<StartUp>();
    startUp.RefillFuel();
    if (const Ref<AudioSource> pump = startUp.Get<AudioSource>()) pump->Play();
  });
}

/// A car that pulls in and stops on a station's forecourt in free roam makes a pit stop: the hub's refuel pause and its
/// card. It makes the next one once it has left.
class PitStop : public Component {
 public:
  /// In the station's axes.
  explicit PitStop(Bounds forecourt) : m_forecourt(forecourt) {}

  // A visit runs through three states: due once the car has been seen outside, timed while it
  // stands still, and spent after the pause has been asked for. A car that starts the scene on the
  // forecourt is not due until it has left once.
  void OnFrame() override {
    const Ref<PlayerVehicle> vehicle = PlayerVehicle::Find();
    if (!vehicle) return;
    // The position is taken into the station's axes, so the box test also holds for a station that
    // is turned.
    if (!IsOnForecourt(Object().PointToLocal(vehicle->Object().Position()))) {
      m_isDue = true;
      m_stoppedFor = 0;
      return;
    }
    // The absolute value makes reversing count as moving. Any movement, or any step other than
    // stepInGame, puts the timer back to 0, so the half second must be unbroken.
    const bool isStopped = Config::Step == Config::stepInGame && std::abs(vehicle->ForwardSpeed()) < kStoppedSpeed;
    m_stoppedFor = isStopped ? m_stoppedFor + Clock::Delta() : 0;
    // Being turned down for not roaming leaves the visit due, so a car that stays put gets its
    // pause as soon as roaming is allowed.
    if (!m_isDue || m_stoppedFor < kStopSeconds || !IsRoaming()) return;
    m_isDue = false;
    ManageMission::Find()->LoadingRefuel();
  }

 private:
  bool IsOnForecourt(Vec3 local) const {
    return glm::all(glm::greaterThanEqual(local, m_forecourt.min)) &&
           glm::all(glm::lessThanEqual(local, m_forecourt.max));
  }
  // Where a TrackComponents exists, it decides; otherwise the player must be driving with no
  // mission step under way.
  static bool IsRoaming() {
    const Ref<TrackComponents> world = TrackComponents::instance;
    return world ? world->CanOffer() : PlayerVehicle::IsDriving() && Config::MissionStep == Config::mstepNone;
  }

  Bounds m_forecourt;
  bool m_isDue = false;  // driven in from outside
  float m_stoppedFor = 0;
};

void AddGauge(SceneObject& dashboard, StartUp& startUp) {
  UiText& icon = Icon(dashboard, "local_gas_station", At(Align::TopLeft, {17, 9}, {26, 26}));
  UiImage& bar = Bar(dashboard, "Fuel", At(Align::TopRight, {20, 16}, {178, 12}));
  bar.SetFillAmount(1);
  startUp.fuelSlider = bar;
  // The gauge only colours itself here; its fill is set through StartUp's fuelSlider. Below a
  // quarter, icon and bar both turn to the warning colour. The references stay good because both
  // are children of the dashboard that runs the callback.
  EachFrame(dashboard, [&icon, &bar] { icon.color = bar.color = bar.FillAmount() < kLowFuel ? kBad : kGood; });
}

void AddPopUps(StartUp& startUp) {
  SceneObject& canvas = Canvas("FuelCanvas", kOrderDialog + 2);
  startUp.fuelRefillPopUp = Node(canvas, "FuelRefill");
  Card offer(*startUp.fuelRefillPopUp, "OUT OF FUEL");
  Icon(offer.Line(84), "local_gas_station", Sized(84, 84), kBad);
  offer.Paragraph("Watch a short advert for a full tank. Filling stations and the green gates on the tracks are free.");
  offer.Button("Refill", startUp, &StartUp::WatchRewardVideoFuel).OnKey(Key::Return);
  offer.Button("No thanks", startUp, &StartUp::NoRefillFuel);

  startUp.FailedPopUp = Node(canvas, "FuelFailed");
  Card stranded(*startUp.FailedPopUp, "STRANDED");
  stranded.Paragraph("The tank is dry, and this drive is over.");
  stranded.Button("Main menu").OnClick([] { Scenes::Load("MainMenu"); }).OnKey(Key::Return).OnBackKey();

  // Hidden only after the cards are complete; StartUp and the board hold on to the nodes and can
  // show them later.
  startUp.fuelRefillPopUp->SetActive(false);
  startUp.FailedPopUp->SetActive(false);
}

/// A filling station of the island is a building; the highway's are bare gates.
void AddGate(SceneObject& parent, const Pose& pose, float roadWidth) {
  // Static, so the sign is painted for the first gate and shared by the later ones.
  static const MaterialPtr banner = MakeMaterial(
      Shaders::kUnlit, kWhite, Texture::Painted(384, 96, [] {
        Painter sign(384, 96, palette::kGreen);
        sign.BoxOutline({4, 4, 376, 88}, 4, kWhite, 10).Text("local_gas_station", {92, 48}, 70, kWhite, Font::Icons);
        return sign.Text("FUEL", {228, 48}, 76, kWhite, Font::BoldItalic).Take();
      }));
  // The posts stand 3 metres outside the road's edge: a road 12 wide gives a reach of 9. They
  // begin 3 metres below the pose, so that they still meet ground that falls away beside the road.
  const float reach = roadWidth / 2 + 3;
  MeshBuilder arch;
  arch.BothSides([&] {
    arch.Tint(palette::kGreen).Beam({reach, -3, 0}, {reach, kGateHeight - 1.5f, 0}, {0.5f, 0.5f});
    arch.Beam({reach, kGateHeight - 1.6f, 0}, {reach - 2, kGateHeight, 0}, {0.5f, 0.5f});
    arch.Tint(palette::kChalk).Beam({reach - 1.9f, kGateHeight, 0}, {0, kGateHeight, 0}, {0.35f, 0.35f});
  });
  // Slot 1 is drawn with the second material, so it relies on the banner being pushed after the
  // matte one below.
  arch.Slot(1).Tint(kWhite);
  // Two panels back to back, each facing its own way, so the sign reads properly from both
  // directions.
  for (const float side : {-1.f, 1.f}) arch.Panel({0, kGateHeight, 0.25f * side}, {6, 1.5f}, side * kForward);

  // Only the heading of the pose is kept, so the gate stands upright on a slope.
  SceneObject& gate = parent.AddChild("FuelGate", pose.position, Euler(0, HeadingOf(pose.rotation * kForward), 0));
  gate.Add<MeshRenderer>(arch.Build(), materials::Matte()).materials.push_back(banner);
  AddFuelTrigger(gate, {2 * reach, 2 * kGateHeight, 3});
}

// The line is cut into equal stretches of at most 600 metres. A length of 1500 gives ceil(2.5) = 3
// gates, at 45, 545 and 1045. On a closed loop the last stretch, back to the first gate, is 500 as
// well. A length of 0 gives no gates.
void AddGatesAlong(SceneObject& parent, const world::CentreLine& line, float width) {
  const int count = int(std::ceil(line.Length() / kLongestStretch));
  for (int gate = 0; gate < count; ++gate) {
    AddGate(parent, line.PoseAt(kFirstGate + line.Length() * float(gate) / float(count)), width);
  }
}

}  // namespace

void BuildFuel(StartUp& startUp, const Hud& hud, const world::Layout& layout) {
  AddSound(startUp.Object(), sounds::Checkpoint(), 0.7f);
  AddGauge(hud.dashboard, startUp);
  AddPopUps(startUp);
  // Must follow AddPopUps, which creates the two nodes copied here.
  hud.board.fuelRefillPopUp = startUp.fuelRefillPopUp;
  hud.board.FailedPopUp = startUp.FailedPopUp;

  SceneObject& stations = SceneObject::Create("FuelStations");
  for (const world::FillingStation& station : layout.stations) {
    SceneObject& forecourt = stations.AddChild("FuelStation", station.pose.position, station.pose.rotation);
    AddFuelTrigger(forecourt, station.size);
    // A car that stops on the road past the station has not pulled in.
    constexpr float kOffTheRoad = 2;  // metres
    const Vec3 half = station.size / 2.f;
    // The refill trigger above takes the station's whole box, but this box has its near side set
    // by the distance to the road instead of by half the width. Driving past can therefore fill
    // the tank without counting towards a pit stop.
    forecourt.Add<PitStop>(Bounds{{kOffTheRoad - world::FillingStation::kLaneFromRoad, -half.y, -half.z}, half});
  }
  for (const world::Road& road : layout.roads) {
    if (road.kind == world::RoadKind::Highway) AddGatesAlong(stations, road.line, road.width);
  }
}

void AddFuelGates(SceneObject& parent, const world::Track& track) { AddGatesAlong(parent, track.line, track.width); }

Template PitStopMessage() {
  return {"NoFuel", [](SceneObject& root) {
            root.Add<UiCanvas>().sortOrder = kOrderMenu;
            root.Add<NoFuel>();
            PopIn(Label(root, "FILLING UP", Sized(700, 100), kTitle.Sized(80).Colored(kGood).Shadowed()).Object());
          }};
}

}  // namespace cs
