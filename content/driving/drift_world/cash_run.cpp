/*
 * Lays a trail of coins along the road ahead of the car and sets out the points where a paid run
 * is offered. Activating the Coins object triggers CoinTrail, which asks RoadAhead for a path with
 * a point per metre and places the coins along it in a gentle weave. Coin objects are kept and
 * moved on later runs. The layout is held by reference and must outlive the trail.
 */
#include "content/driving/drift_world/drift_world.h"
#include "content/driving/effects.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/world/layout.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/player/player_vehicle.h"
#include "game/missions/drift_world/track_components.h"

namespace cs {
namespace {

constexpr int kCoinCount = 60;
// Coin 0 lies 30 metres ahead and coin 59 at 30 + 59 * 16 = 974.
constexpr float kFirstCoin = 30, kCoinSpacing = 16;  // metres
constexpr float kWeave = 2.2f;                       // metres either side of the road's middle

// Three nested solids, each thicker than the one around it: half depths are 0.08, 0.11 and 0.13.
// The inner faces stand proud, so they do not flicker against the outer ones.
MeshPtr CoinMesh() {
  MeshBuilder coin;
  coin.Tint(Lerp(palette::kYellow, palette::kOrange, 0.5f)).Cylinder({0, 0, -0.08f}, {0, 0, 0.08f}, 0.75f, 14);
  coin.Tint(palette::kYellow).Cylinder({0, 0, -0.11f}, {0, 0, 0.11f}, 0.58f, 14);
  coin.Tint(palette::kLamplight).Box({}, {0.16f, 0.66f, 0.26f});
  return coin.Build();
}

void BuildCoin(SceneObject& coin) {
  // Built on first use and shared by all coins.
  static const MeshPtr mesh = CoinMesh();
  // The trigger's radius of 1.6 is about twice the coin's 0.75, so a near miss still counts, and a
  // trigger does not push the car.
  coin.SetTag("Coin").Add<SphereCollider>(1.6f).isTrigger = true;
  // Only the child model spins; the tag and the collider stay on the still root.
  SceneObject& model = coin.AddChild("Model");
  model.Add<MeshRenderer>(mesh, materials::Glowing()).maxDistance = 260;
  Spin(model, 200);
}

/// A drive from the car, the way it is facing, and as straight on as each junction allows.
std::vector<Vec3> RoadAhead(const world::Layout& layout, const SceneObject& car, float metres) {
  const world::RoadPoint here = layout.NearestRoad(car.Position());
  const world::CentreLine& line = layout.roads[here.road].line;
  // Here leaving means travelling from the start of the road's line towards its end. The sign of
  // the dot product picks the direction nearer to the car's own.
  world::Junction::Arm arm{here.road, Dot(line.DirectionAt(here.distance), car.Forward()) >= 0};
  float from = here.distance;

  std::vector<Vec3> points;
  // Points are one metre apart, so their number stands for the distance covered. The last stretch
  // is added whole, so the result can be longer than asked.
  while (float(points.size()) < metres) {
    const world::Road& road = layout.roads[arm.road];
    const std::vector<Vec3> stretch = road.line.Stretch(from, arm.leaving ? road.line.Length() : 0, 1);
    points.insert(points.end(), stretch.begin(), stretch.end());

    // Gives the direction in which an arm sets off from its junction; a road met at its far end
    // has its line's direction reversed.
    const auto setOff = [&](const world::Junction::Arm& next) {
      const world::CentreLine& onward = layout.roads[next.road].line;
      return next.leaving ? onward.DirectionAt(0) : -onward.DirectionAt(onward.Length());
    };
    // Takes the road just driven as an arm leading back from the junction, then negates it to get
    // the direction of arrival.
    const Vec3 heading = -setOff({arm.road, !arm.leaving});
    const auto straightness = [&](const world::Junction::Arm& next) { return Dot(setOff(next), heading); };
    // Straight on scores 1, a right angle 0 and turning back -1, so the road just used is taken
    // only when nothing better leads on. The junction must have at least one arm.
    arm = std::ranges::max(layout.junctions[arm.leaving ? road.to : road.from].arms, {}, straightness);
    from = arm.leaving ? 0 : layout.roads[arm.road].line.Length();
  }
  return points;
}

/// Lays the coins out afresh for each run, since a run may be accepted anywhere on the island.
class CoinTrail : public Component {
 public:
  explicit CoinTrail(const world::Layout& layout) : m_layout(layout) {}

  // Runs at each activation, so the trail starts from wherever the car is then. The player's
  // vehicle must exist.
  void OnEnable() override {
    const std::vector<Vec3> road =
        RoadAhead(m_layout, PlayerVehicle::Find()->Object(), kFirstCoin + kCoinCount * kCoinSpacing);
    for (int index = 0; index < kCoinCount; ++index) {
      const auto metre = std::size_t(kFirstCoin + float(index) * kCoinSpacing);
      // Takes the direction from points two metres either side, which smooths out small kinks. The
      // indices used run from 28 to 976, within the 990 points requested.
      const Vec3 right = world::RightOf(road[metre + 2] - road[metre - 2]);
      // Creates a coin only where no child exists yet, so a later run reuses the first run's
      // coins.
      SceneObject& coin =
          index < Object().ChildCount() ? *Object().Child(index) : Instantiate({"Coin", BuildCoin}, Object());
      // The sine swings the trail across the road: coin 0 is in the middle and coin 3 about 2.2
      // metres to the right. A full swing takes about 12.6 coins, or 200 metres.
      coin.SetPosition(road[metre] + right * kWeave * std::sin(0.5f * float(index)) + 1.1f * kUp);
      // A reused coin may have been switched off during the last run.
      coin.SetActive(true);
    }
  }

 private:
  const world::Layout& m_layout;
};

}  // namespace

void AddCashRun(TrackComponents& driftWorld, const world::Layout& layout) {
  driftWorld.Coins = SceneObject::Create("Coins");
  // Switched off before the trail is added, so OnEnable does not run while the world is still
  // being built.
  driftWorld.Coins->SetActive(false);
  driftWorld.Coins->Add<CoinTrail>(layout);

  for (const world::District district : {world::District::Speed, world::District::Mountain, world::District::Bridge}) {
    const world::Track& track = layout.TrackOf(district);
    // Stands 90 metres along the track and two metres inside its edge: on a track 12 wide, 4
    // metres from the middle.
    AddOfferPoint(*driftWorld.Checkpoints, "CP", track.line.PointAt(90, track.width / 2 - 2), "paid", palette::kYellow);
  }
  AddOfferPoint(*driftWorld.Checkpoints, "CP", layout.sites.carPark.centre + Vec3(30, 0, 90), "paid", palette::kYellow);
}

}  // namespace cs
