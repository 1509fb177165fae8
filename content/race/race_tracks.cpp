/*
 * Builds a whole race scene from one entry of a table of tracks. BuildTrack scales the entry's
 * bends, closes them into a centre line at the lap line, and then places everything by two
 * numbers: metres along that line and metres to its side. The land is made first because trees and
 * hoardings stand on it, and the stage set is finished after the last prop is placed and before it
 * is erected. Waypoints, grid, pick-ups, traffic, cameras and the HUD follow. RegisterTrackScenes
 * ties each entry to a scene index, and TrackScene gives its name to the levels.
 */
#include "content/cars/car_model.h"
#include "content/driving/effects.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/race/race_content.h"
#include "content/race/race_hud.h"
#include "content/race/race_scenery.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "content/world/daylight.h"
#include "content/world/layout/centre_line.h"
#include "content/world/props/nature.h"
#include "content/world/props/racing.h"
#include "content/world/props/street.h"
#include "content/world/props/textures.h"
#include "content/world/roads/ribbon.h"
#include "content/world/stage_set.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/scenes.h"
#include "game/core/effects/material_effects.h"
#include "game/core/layers.h"
#include "game/core/scene_index.h"
#include "game/race/car/track_path.h"
#include "game/race/effects/vehicle_avfx.h"
#include "game/race/managers/game_manager.h"
#include "game/race/props/track_props.h"
#include "packages/camera_rig/virtual_camera.h"

namespace cs::race {
namespace {

// Half of it, 14 m, is the asphalt's edge, from which the barriers, props and pick-ups are
// measured.
constexpr float kRoadWidth = 28;
// The opponents aim three waypoints on from the one that they come within 25 m of: waypoints this far apart keep that
// 25 to 61 m ahead, which a bend's inside barrier does not cut off.
constexpr float kWaypointSpacing = 12, kWaypointRadius = 18;
// Puts the barriers 14 + 3 = 17 m from the centre line.
constexpr float kBarrierGap = 3;  // from the asphalt's edge
constexpr int kGridSlots = 6;
// The six slots lie at 20, 32, 44, 56, 68 and 80 m, which puts kFirstWaypoint at 100.
constexpr float kGridFront = 20, kGridGap = 12;  // metres past the lap line
// Opponents set off for waypoint 1, so it lies well ahead of the grid.
constexpr float kFirstWaypoint = kGridFront + kGridGap * (kGridSlots - 1) + 20;
// Round the lap line an opponent's aim jumps from the last waypoints to the first ones past the grid: the straight
// reaches far enough back that the line between them stays on it.
constexpr float kLapLinePastCorner = 80;
constexpr float kTrackScale = 1.3f;  // the bends are drawn small; this makes a lap about 40 s in the starting car
// Handed to TrackLand as its clearance. The pits, centred 53 m out, need it; a smaller value would
// let the land rise into them.
constexpr float kLevelGround = 60;   // metres from the centre line, for the pits and stands

enum class Weather { Clear, Rain, Snow };

/// What sets one track apart.
struct TrackLook {
  // Names the scene and also seeds the dressing, so a new name gives the track other trees and
  // flags.
  const char* scene;
  world::Daylight light;
  // The last bend repeats the first to close the loop. LapLine and BuildTrack both count on that,
  // so a change to the first has to be made to the last as well.
  std::vector<world::Bend> bends;
  Setting setting;
  // The function and not its result, so the table can be made without making any trees; DressTrack
  // calls it.
  const std::vector<world::Prop>& (*trees)();
  Color barrierA, barrierB;
  Weather weather;
  float tunnelAt;  // share of the lap
  float size = 1;  // of the drawn bends, to bring the lap to its time
};

// Made on the first call and kept for the whole run, so references into it stay valid for the
// scene callbacks. The order is the chapters' order: the career's rows and the scene indices use
// the same numbers.
const std::array<TrackLook, kTrackCount>& Looks() {
  static const std::array<TrackLook, kTrackCount> looks{{
      {"HarbourCircuit",
       world::Daylight::Afternoon,
       {{{-360, -180}, 100},
        {{360, -180}, 110},
        {{470, 110}, 110},
        {{140, 230}, 90},
        {{-220, 250}, 100},
        {{-470, 40}, 110},
        {{-360, -180}, 100}},
       Setting::Harbour,
       world::props::Palms,
       palette::kRed,
       palette::kChalk,
       Weather::Clear,
       0.55f},
      {"AlpinePass",
       world::Daylight::Alpine,
       {{{-300, -260}, 110},
        {{380, -220}, 120},
        {{420, 180}, 100},
        {{60, 120}, 90},
        {{-120, 330}, 100},
        {{-480, 150}, 110},
        {{-300, -260}, 110}},
       Setting::Alps,
       world::props::SnowyPines,
       palette::kBlue,
       palette::kChalk,
       Weather::Snow,
       0.3f},
      {"SunsetBoulevard",
       world::Daylight::Sunset,
       {{{-420, -120}, 110},
        {{-80, -300}, 110},
        {{420, -200}, 110},
        {{380, 220}, 110},
        {{-40, 120}, 90},
        {{-380, 260}, 100},
        {{-420, -120}, 110}},
       Setting::City,
       world::props::Palms,
       palette::kOrange,
       palette::kGraphite,
       Weather::Clear,
       0.7f},
      {"StormRing",
       world::Daylight::Overcast,
       {{{-460, -200}, 120},
        {{300, -280}, 110},
        {{520, 60}, 120},
        {{180, 300}, 110},
        {{-160, 180}, 90},
        {{-420, 300}, 100},
        {{-460, -200}, 120}},
       Setting::Moor,
       world::props::Pines,
       palette::kYellow,
       palette::kGraphite,
       Weather::Rain,
       0.45f,
       0.86f},
  }};
  return looks;
}

// The centre line's height at any point of the map. The ground's collider, the tunnel and the flat
// land all assume this 0.
float Level(Vec2) { return 0; }

/// The level the cars drive on; the land that is seen rises only beyond the barriers.
void AddGround(SceneObject& world) {
  constexpr float kSize = 2600;
  SceneObject& ground = world::AddGround(world, "Ground");
  // Two metres thick and centred at -1, so its top is at exactly 0. It reaches 1300 m from the
  // origin each way, less than the land that is seen, so a track has to fit inside it.
  ground.Add<BoxCollider>(Vec3(kSize, 2, kSize), Vec3(0, -1, 0));
}

/// Puddles that shine with the sky on a wet track.
void AddWetSheen(SceneObject& world, const world::CentreLine& line) {
  MeshBuilder sheen;
  Random random(17);
  for (float at = 0; at < line.Length(); at += random.Float(5, 12)) {
    // Centres stay 2 m inside the asphalt's edge, since a puddle can reach about that far
    // sideways.
    const Pose pose = line.PoseAt(at, random.Float(-kRoadWidth / 2 + 2, kRoadWidth / 2 - 2));
    const Vec3 size{random.Float(0.8f, 2.2f), 1, random.Float(2, 5)};
    // Nothing reads the frame, but it has to be held to the end of the pass for the disc to be
    // drawn in it. The lift of 12 mm keeps the puddle from flickering against the road.
    const auto frame =
        sheen.At(pose.position + kUp * 0.012f, pose.rotation * AngleAxis(random.Float(-20, 20), kUp), size);
    sheen.Tint(palette::kAsphalt.Shaded(0.5f).WithAlpha(random.Float(0.6f, 1))).Disc({}, 1, kUp, 9);
  }
  world.AddChild("Wet Sheen").Add<MeshRenderer>(sheen.Build(), materials::MakeGlossy(1)).castShadows = false;
}

void LayTrack(world::StageSet& set, const world::CentreLine& line, const TrackLook& look) {
  const world::Ribbon ribbon(set, line);
  const world::Span lap{0, line.Length()};
  const float half = kRoadWidth / 2;
  const Color asphalt = look.weather == Weather::Rain ? palette::kAsphalt.Shaded(0.72f) : palette::kAsphalt;
  // The asphalt runs a metre past the nominal edge on both sides, so the edge lines and kerbs lie
  // on it.
  ribbon.Sweep(world::Fabric::Asphalt, lap, {{-half - 1, 0}, {half + 1, 0}}, asphalt);
  ribbon.PaintLine(lap, -half + 0.6f, 0.3f, palette::kChalk);
  ribbon.PaintLine(lap, half - 0.6f, 0.3f, palette::kChalk);
  ribbon.PaintDashes(lap, 0, 0.3f, 4, 12, palette::kChalk.WithAlpha(0.7f));
  ribbon.PaintChequers(0, half);
  for (const float side : {-1.f, 1.f}) {
    ribbon.Barrier(lap, side * (half + kBarrierGap), look.barrierA, look.barrierB);
    for (float at = 0; at < line.Length(); at += 24) {
      // Kerbs go where the radius is under 160 m. The widest drawn bend, 120 m, becomes 156 at
      // full scale, so the drawn corners get kerbs and the straights do not. Each 24 m piece is
      // judged by the curvature at its start.
      if (std::abs(line.CurvatureAt(at)) > 1 / 160.f)
        ribbon.PaintKerb({at, at + 24}, side * (half - 1.4f), side * half);
    }
  }
}

void DressTrack(world::StageSet& set, const world::CentreLine& line, const TrackLook& look, const TrackLand& land) {
  // Seeded by the scene's name, so each track has its own dressing and keeps it from one load to
  // the next.
  Random random(std::hash<std::string_view>{}(look.scene));
  // 14 + 3 + 6 = 23 m from the centre line, 6 m behind the barrier. Positive offsets are the pits'
  // side, negative ones the stands'.
  const float outside = kRoadWidth / 2 + kBarrierGap + 6;
  const Pose start = line.PoseAt(0);
  // Widened so that its legs stand between the asphalt's edge and the barriers, off the road.
  const float gantryScale = (kRoadWidth / 2 + kBarrierGap * 0.6f) / world::props::kGantryReach;
  set.Place(world::props::StartGantry(), start.position, HeadingOf(start.rotation * kForward), gantryScale);
  // Along the straight past the line, where the grid stands: before it the line still bends, and a stand there would
  // reach over the road.
  for (const float along : {30.f, 70.f, 110.f}) {
    // The offset is to the left, so the stand has to look along the road's right to face it. Props
    // on the other side use -kRight for the same reason.
    const Pose stand = line.PoseAt(along, -(outside + 10));
    set.Place(world::props::Grandstand(), stand.position, HeadingOf(stand.rotation * kRight));
  }
  // The pits face the stands across the straight.
  const Pose pits = line.PoseAt(70, outside + 30);
  set.Place(world::props::PitGarages(), pits.position, HeadingOf(pits.rotation * -kRight));
  const Pose tower = line.PoseAt(125, outside + 26);
  set.Place(world::props::ControlTower(), tower.position, HeadingOf(tower.rotation * -kRight));
  for (const float along : {150.f, 168.f}) {
    const Pose marquee = line.PoseAt(along, outside + 24);
    set.Place(random.Pick(world::props::Marquees()), marquee.position, HeadingOf(marquee.rotation * -kRight));
  }
  for (float along = 10; along < 150; along += 14) {
    const Pose flag = line.PoseAt(along, outside - 2);
    set.Place(random.Pick(world::props::Flags()), flag.position, HeadingOf(flag.rotation * -kRight));
  }
  // Trees stand 27 to 83 m out, and past 60 the land may rise, so their height comes from the land
  // and not from the line.
  for (float at = 30; at < line.Length(); at += 22) {
    for (const float side : {-1.f, 1.f}) {
      if (random.Chance(0.35f)) continue;
      const Vec3 foot = line.PointAt(at, side * (outside + random.Float(4, 60)));
      set.Place(random.Pick(look.trees()), land.OnGround(world::OnMap(foot)) - kUp * 0.2f, random.Float(0, 360),
                random.Float(1, 1.6f));
    }
    // at / 22 counts the passes, starting from 1, so each of these tests picks every so many
    // passes: floodlights every 9 * 22 = 198 m, banners every 110, hoardings every 242. The
    // differing remainders stagger where they begin.
    if (int(at / 22) % 9 == 0) {
      const Pose post = line.PoseAt(at, outside - 3);
      set.Place(world::props::Floodlight(), post.position, HeadingOf(post.rotation * -kRight));
    }
    if (int(at / 22) % 5 == 2) {
      const Pose banner = line.PoseAt(at, -(outside - 4));
      set.Place(random.Pick(world::props::Banners()), banner.position, HeadingOf(banner.rotation * kRight));
    }
    if (int(at / 22) % 11 == 6) {
      const Pose board = line.PoseAt(at, outside + 8);
      set.Place(random.Pick(world::props::Hoardings()), land.OnGround(world::OnMap(board.position)),
                HeadingOf(board.rotation * -kRight));
    }
  }
}

// Waypoint 0 sits on the lap line itself; the rest start past the grid, at 100 m, and run on round
// to the line.
void AddWaypoints(const world::CentreLine& line) {
  SceneObject& group = SceneObject::Create("WaypointGroup");
  auto& path = group.Add<WaypointGroup>();
  path.radius = kWaypointRadius;
  path.waypointList.push_back(line.PointAt(0) + kUp);
  const float rest = line.Length() - kFirstWaypoint;
  // The count is rounded down and the gap stretched to fit. On a lap of 2510 m, 2410 / 12 gives
  // 200 waypoints 12.05 m apart, with no short gap at the end.
  const int count = int(rest / kWaypointSpacing);
  for (int i = 0; i < count; ++i)
    path.waypointList.push_back(line.PointAt(kFirstWaypoint + float(i) * rest / float(count)) + kUp);
  // Comes last, once the radius and the whole list are set.
  path.AddWaypointColliders();
}

/// Behind the lap line's gantry, two abreast; the player's slot, the last, leads.
void AddGrid(const world::CentreLine& line) {
  SceneObject& grid = SceneObject::Create("StartPoints");
  auto& points = grid.Add<StartPoints>();
  // Even slots are on the left, odd ones on the right, 5 m from the middle. The group stays at the
  // origin, so a point's place under it is also its place in the world.
  for (int i = 0; i < kGridSlots; ++i) {
    const float side = (i % 2 ? 1.f : -1.f) * 5;
    const Pose pose = line.PoseAt(kGridFront + kGridGap * float(i), side);
    points.points.emplace_back(grid.AddChild("Point" + std::to_string(i), pose.position + kUp * 0.2f, pose.rotation));
  }
}

/// Heard near where it plays: every car sets off the pick-ups and obstacles, a rival's far off no less.
AudioSource& TracksideSound(SceneObject& object, AudioClipPtr clip, float volume) {
  AudioSource& source = AddSound(object, std::move(clip), volume);
  source.spatialBlend = 1;
  source.minDistance = 12;
  return source;
}

void AddNitro(const world::CentreLine& line, float at) {
  for (const float side : {-6.f, 6.f}) {
    // The two triggers are 6 m wide and centred 6 m from the middle, so they cover 3 to 9 m on
    // each side. A car has to leave the centre of the road to take one.
    const Pose pose = line.PoseAt(at, side);
    SceneObject& pickup = SceneObject::Create("Nitro", pose.position + kUp, pose.rotation);
    pickup.Add<BoxCollider>(Vec3(6, 3, 3)).isTrigger = true;
    pickup.Add<NosPickup>().pickUpSound = TracksideSound(pickup, sounds::PickUp(), 0.6f);
    // A glowing bottle over a pad with chevrons that point the way: the bottle shows from down the straight.
    MeshBuilder arrow;
    // The pick-up hangs 1 m above the road, so -0.98 lays the pad just on the asphalt.
    arrow.Tint(Rgb(0x4cc2ff).Shaded(0.7f)).Block({0, -0.98f, 0}, {4.4f, 0.05f, 3.6f});
    // Each pass draws one chevron from two beams that meet 1.5 m further on, so the tip points
    // along the lap. The rear one is blue, the front one chalk.
    for (const float ahead : {-1.f, 0.4f}) {
      arrow.Tint(ahead < 0 ? Rgb(0x4cc2ff) : palette::kChalk);
      arrow.Beam({-1.8f, -0.9f, ahead - 0.6f}, {0, -0.9f, ahead + 0.9f}, {0.55f, 0.08f});
      arrow.Beam({1.8f, -0.9f, ahead - 0.6f}, {0, -0.9f, ahead + 0.9f}, {0.55f, 0.08f});
    }
    arrow.Tint(Rgb(0x4cc2ff)).Cylinder({0, -0.2f, 0}, {0, 1.6f, 0}, 0.7f, 10);
    // A little wider than the bottle, 0.72 against 0.7, so that the band shows and does not fight
    // with its surface.
    arrow.Tint(palette::kChalk).Cylinder({0, 0.5f, 0}, {0, 0.9f, 0}, 0.72f, 10);
    arrow.Tint(palette::kChalk).Cone({0, 1.6f, 0}, {0, 2.1f, 0}, 0.7f, 0.25f, 10);
    pickup.AddChild("Glow").Add<MeshRenderer>(arrow.Build(), materials::Glowing());
  }
}

void AddObstacles(const world::CentreLine& line, float at, float side) {
  const Pose pose = line.PoseAt(at, side);
  SceneObject& group = SceneObject::Create("Obstacles", pose.position, pose.rotation);
  // Raised by half its height so that it stands on the road. It is one trigger for the whole
  // group; the cones have solid colliders of their own.
  group.Add<BoxCollider>(Vec3(9, 3, 6), kUp * 1.5f).isTrigger = true;
  auto& obstacles = group.Add<Obstacles>();
  obstacles.obsticlesHitAudio = TracksideSound(group, sounds::Crashes().back(), 0.8f);
  for (int i = 0; i < 6; ++i) {
    // Two rows of three, 2.5 m apart. The lift of 0.4 is half a cone's 0.8, so it rests on the
    // road.
    SceneObject& cone = group.AddChild("Cone", Vec3(float(i % 3) * 2.5f - 2.5f, 0.4f, float(i / 3) * 2.5f));
    MeshBuilder mesh;
    mesh.Tint(palette::kOrange).Block({}, {0.8f, 0.8f, 0.8f});
    mesh.Tint(palette::kChalk).Block({0, 0.2f, 0}, {0.82f, 0.15f, 0.82f});
    cone.Add<MeshRenderer>(mesh.Build(), materials::Matte());
    cone.Add<BoxCollider>(Vec3(0.8f));
    auto& body = cone.Add<Body>();
    // Kinematic, so the cones hold their place until something changes that. The group gets their
    // bodies through `rigids`.
    body.kinematic = true;
    body.mass = 20;
    obstacles.rigids.emplace_back(body);
  }
}

// Builds three things along one stretch: the walls and roof, the hill over them with its portals,
// and a trigger inside. The mesh is in world space, so the tunnel object itself stays at the
// origin.
void AddTunnel(const world::CentreLine& line, float from, float length, Color tint, Color bank) {
  SceneObject& tunnel = SceneObject::Create("Tunnel").SetLayer(Layer::Wall);
  MeshBuilder mesh;
  for (float at = from; at < from + length; at += 8) {
    const Pose pose = line.PoseAt(at);
    const Vec3 right = pose.rotation * kRight, up = kUp;
    const float half = kRoadWidth / 2 + kBarrierGap + 1;
    mesh.Tint(tint);
    mesh.Block(pose.position + right * half + up * 4.f, {1.2f, 8, 8.2f});
    mesh.Block(pose.position - right * half + up * 4.f, {1.2f, 8, 8.2f});
    mesh.Tint(tint.Shaded(0.8f)).Block(pose.position + up * 8.5f, {2 * half + 1.2f, 1, 8.2f});
    // A lamp in every third piece, 24 m apart, hung just below the roof's underside at 8 m.
    if (int((at - from) / 8) % 3 == 0) mesh.Tint(palette::kLamplight).Block(pose.position + up * 7.9f, {3, 0.15f, 1});
  }
  // The hill that it runs through, and a striped portal at each end.
  constexpr float kCover = 9.2f, kSlope = 26;
  // The wall's middle at 18 m plus half its thickness, 0.6, so the hill starts at the wall's outer
  // face. kCover clears the roof's top, at 9, by 20 cm.
  const float half = kRoadWidth / 2 + kBarrierGap + 1.6f;
  // Draws the quad with both windings, so the hill shows from inside as well as from outside.
  const auto both = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) { mesh.Quad(a, b, c, d).Quad(d, c, b, a); };
  for (float at = from; at < from + length; at += 8) {
    // The last strip stops at the tunnel's end even when the length is not a multiple of 8.
    const float next = std::min(at + 8, from + length);
    // Corners are taken from the centre line at both ends of a strip, so neighbours share an edge
    // and the hill bends with the road without gaps.
    const auto point = [&](float along, float right, float rise) { return line.PointAt(along, right) + kUp * rise; };
    mesh.Tint(bank);
    both(point(at, -half - kSlope, -0.1f), point(at, -half, kCover), point(next, -half, kCover),
         point(next, -half - kSlope, -0.1f));
    both(point(at, -half, kCover), point(at, half, kCover), point(next, half, kCover), point(next, -half, kCover));
    both(point(at, half, kCover), point(at, half + kSlope, -0.1f), point(next, half + kSlope, -0.1f),
         point(next, half, kCover));
  }
  for (const float end : {from, from + length}) {
    const Pose pose = line.PoseAt(end);
    const auto frame = mesh.At(pose.position, pose.rotation);
    mesh.Tint(bank.Shaded(0.85f));
    for (const float side : {-1.f, 1.f}) {
      // Closes the slope's open end beside the portal. Like the quads above, it is drawn once for
      // each winding.
      mesh.Triangle({side * half, 0, 0}, {side * half, kCover, 0}, {side * (half + kSlope), -0.1f, 0});
      mesh.Triangle({side * (half + kSlope), -0.1f, 0}, {side * half, kCover, 0}, {side * half, 0, 0});
    }
    mesh.Tint(palette::kConcrete).Block({0, 7.6f, 0}, {2 * half + 2, 1.8f, 1.2f});
    for (float x = -half; x < half; x += 4) {
      mesh.Tint(palette::kYellow).Block({x + 1, 7.9f, 0}, {2, 1.2f, 1.3f});
      mesh.Tint(palette::kGraphite).Block({x + 3, 7.9f, 0}, {2, 1.2f, 1.3f});
    }
    for (const float side : {-1.f, 1.f}) mesh.Tint(palette::kConcrete).Block({side * half, 0, 0}, {2, 8.5f, 1.4f});
  }
  // A block sits level, so the pieces are placed by hand in world space.
  tunnel.Add<MeshRenderer>(mesh.Build(), materials::Matte());
  const Pose middle = line.PoseAt(from + length / 2);
  // An object of its own, because the tunnel's mesh is in the wall layer and has no pose. Raised 3
  // m, the 6 m box starts at the road.
  SceneObject& inside = SceneObject::Create("Tunnel Inside", middle.position + kUp * 3.f, middle.rotation);
  inside.Add<BoxCollider>(Vec3(kRoadWidth, 6, length)).isTrigger = true;
  inside.Add<AudioTunnel>();
}

void AddWeather(SceneObject& camera, Weather weather) {
  if (weather == Weather::Clear) return;
  // A child of the camera, so the fall stays round the view wherever the car goes and need not
  // cover the track.
  SceneObject& object = camera.AddChild("Weather", {0, 8, 18});
  object.SetTag("Weather");
  auto& fall = object.Add<ParticleSystem>();
  // Rate times lifetime has to stay under maxParticles: rain holds 1400 * 0.9 = 1260 at once, snow
  // 520 * 3 = 1560.
  fall.rate = weather == Weather::Rain ? 1400 : 520;
  fall.maxParticles = 2000;
  fall.box = {50, 2, 50};
  fall.coneAngle = 5;
  // Tips the emitter's forward axis over, so that the particles set off downwards.
  object.SetLocalEulerAngles({90, 0, 0});
  // Paired with the speed: rain falls 20 to 25 m in its 0.9 s, snow 6 to 12 m in its 3 s.
  fall.lifetime = weather == Weather::Rain ? 0.9f : 3.f;
  fall.startSpeed = weather == Weather::Rain ? Between<float>(22, 28) : Between<float>(2, 4);
  fall.startSize = weather == Weather::Rain ? Between<float>(0.07f, 0.1f) : Between<float>(0.25f, 0.4f);
  fall.startColor = weather == Weather::Rain ? palette::kChalk.WithAlpha(0.7f) : palette::kSnow;
  fall.stretch = weather == Weather::Rain ? 0.09f : 0;
}

/// Slow cars on the racing line's outside: the track's traffic.
class TrafficLoop : public Component {
 public:
  // Shared ownership, since the cars go on driving after BuildTrack has returned and let go of its
  // own pointer.
  std::shared_ptr<world::CentreLine> line;
  // Metres along the lap, metres a second, and metres to the side of the centre line; the sign of
  // the lane picks the side.
  float distance = 0, speed = 22, lane = 8;

  void OnPhysicsStep() override {
    // The remainder wraps the car round at the lap line: on a 2500 m lap, 2499.8 plus a step of
    // 0.44 becomes 0.24. Without it the distance would grow and lose precision.
    distance = std::fmod(distance + speed * Clock::PhysicsStep(), line->Length());
    const Pose pose = line->PoseAt(distance, lane);
    const Ref<Body> body = Get<Body>();
    // The body is kinematic, so nothing but these two moves drives it; a collision does not push
    // it off its line.
    body->MovePosition(pose.position);
    body->MoveRotation(pose.rotation);
  }
};

void AddTraffic(const std::shared_ptr<world::CentreLine>& line) {
  SceneObject& traffic = SceneObject::Create("Traffic");
  const std::array kinds{cars::Kind::Van, cars::Kind::Taxi, cars::Kind::Pickup, cars::Kind::Wagon};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    SceneObject& car = traffic.AddChild("Traffic Car");
    cars::BuildTrafficModel(car, kinds[i], palette::kChalk);
    const cars::CarLayout& layout = cars::LayoutOf(kinds[i]);
    car.Add<BoxCollider>(layout.bounds.Size(), layout.bounds.Center());
    car.Add<Body>().kinematic = true;
    auto& loop = car.Add<TrafficLoop>();
    loop.line = line;
    // Spread over the lap at 0.2, 0.4, 0.6 and 0.8 of its length, on alternate sides, and none
    // near the grid. All share one speed, so the gaps hold.
    loop.distance = line->Length() * (0.2f + 0.2f * float(i));
    loop.lane = (i % 2 ? -1.f : 1.f) * 8;
    // Puts the car in place at once, so it does not start at the origin and jump on the first
    // step.
    car.SetPose(line->PoseAt(loop.distance, loop.lane));
  }
  // Switched off as one group: a race has no traffic until something switches this object on.
  traffic.SetActive(false);
}

// Makes the one real camera and two virtual ones, and an animator whose state decides which of the
// two it follows: the tour of the grid before the start, the chase after it.
void AddCameras(const TrackLook& look, Vec3 grid) {
  SceneObject& main = SceneObject::Create("Main Camera", grid + Vec3(0, 20, -40)).SetTag("MainCamera");
  auto& camera = main.Add<Camera>();
  camera.farClip = 1800;
  camera.fieldOfView = 60;
  main.Add<CameraBrain>();
  auto& blur = main.Add<RadialBlur>();
  blur.material = MakeMaterial("Radial Blur");
  auto& fringe = main.Add<ChromaticAbriation>();
  fringe.material = MakeMaterial("Colour Fringe");
  fringe.intensity = 0.001f;
  auto& animator = main.Add<Animator>();
  // The clips are empty. The states serve only as names that the rig below can match.
  animator.AddState("Tour", std::make_shared<AnimationClip>(AnimationClip{.length = 1, .loop = true}));
  animator.AddState("Race", std::make_shared<AnimationClip>(AnimationClip{.length = 1, .loop = true}));
  animator.defaultState = "Tour";
  // With no manager in the scene yet the answer is "Tour", so the check for null has to come
  // before gameStart.
  animator.chooseState = [](const Animator&) {
    const Ref<GameManager> manager = GameManager::instance;
    return std::string(manager && manager->gameStart ? "Race" : "Tour");
  };
  AddWeather(main, look.weather);

  SceneObject& rigObject = SceneObject::Create("Race Camera");
  auto& rig = rigObject.Add<StateDrivenCamera>();
  rig.animatedTarget = animator;
  SceneObject& tourObject = rigObject.AddChild("Grid Tour", grid + Vec3(30, 8, 0));
  auto& tour = tourObject.Add<VirtualCamera>();
  tour.lens.fieldOfView = 50;
  auto& orbit = tourObject.Add<FollowStage>();
  orbit.offset = {0, 4, 14};
  orbit.xDamping = orbit.zDamping = 1.5f;
  // The lambda holds a reference to the orbit stage, which sits on the same object that the
  // callback is tied to.
  ui::EachFrame(tourObject, [&orbit] {
    // Sweeps from the front of the grid round to behind the player's car over the countdown.
    const float turn = Clamp01(Clock::SceneTime() / GameManager::kCountdown);
    // Starts 16 m off and 3 m up at 20 degrees from dead ahead, and ends at -180 degrees: 10 m
    // behind the car, 6 m up. Halfway it is out to the side, 13 m off.
    orbit.offset = AngleAxis(-200 * turn + 20, kUp) * Vec3(0, 3 + 3 * turn, 16 - 6 * turn);
  });
  SceneObject& chaseObject = rigObject.AddChild("Chase");
  auto& chase = chaseObject.Add<VirtualCamera>();
  chase.lens.fieldOfView = 100;
  chaseObject.Add<FollowStage>().offset = {0, 2.3f, -6};
  chaseObject.Add<NoiseStage>();
  // The names must match the animator's states above, letter for letter.
  rig.instructions = {{"Tour", tour}, {"Race", chase}};
}

/// Where the lap line goes: just out of the first corner, which the closed line would leave unrounded at its seam.
world::Bend LapLine(const std::vector<world::Bend>& bends) {
  // The way into the first corner comes from the last bend but one, since the last is the first
  // again. Call this before BuildTrack swaps the first bend out.
  const Vec2 in = Normalized(bends[0].at - bends[bends.size() - 2].at), out = Normalized(bends[1].at - bends[0].at);
  // Rounding can carry the product of two unit vectors slightly past 1, for which acos gives NaN.
  const float turn = std::acos(Clamp(Dot(in, out), -1.f, 1.f));
  // radius * tan(turn / 2) is how far from the corner its arc ends. A right-angled bend of 130 m
  // ends 130 m out, and the lap line goes 80 m beyond, at 210. Its radius is 0 because the line
  // runs straight through it.
  return {bends[0].at + out * (bends[0].radius * std::tan(turn / 2) + kLapLinePastCorner), 0};
}

void BuildTrack(const TrackLook& look) {
  world::AddDaylight(look.light);
  if (look.weather == Weather::Rain) {
    Environment& environment = Environment::Current();
    environment.fog = true;
    environment.fogStart = 30;
    environment.fogEnd = 650;
  }
  SceneObject& world = SceneObject::Create("World").SetLayer(Layer::World);
  AddGround(world);
  // A copy, because the table is shared and constant, and a second load has to start from the
  // bends as drawn.
  std::vector<world::Bend> bends = look.bends;
  // Places and radii scale alike, so the shape is kept: the harbour's 100 m bend becomes 130. The
  // storm track's factor is 1.3 * 0.86, about 1.12.
  for (world::Bend& bend : bends) bend = {bend.at * kTrackScale * look.size, bend.radius * kTrackScale * look.size};
  // From the lap line round, and back through the first corner to it.
  const world::Bend lapLine = LapLine(bends);
  // The lap line replaces the first corner and is added again at the end. The corner's repeat,
  // until now the last entry, thus becomes an inner bend that gets rounded like the others.
  bends.front() = lapLine;
  bends.push_back(lapLine);
  // Shared because the traffic keeps it; the other helpers borrow it only while the scene is being
  // built.
  const auto line = std::make_shared<world::CentreLine>(bends, Level);

  const TrackLand land(*line, look.setting, kLevelGround);
  land.Erect(world);
  if (look.weather == Weather::Rain) AddWetSheen(world, *line);
  world::StageSet set;
  LayTrack(set, *line, look);
  DressTrack(set, *line, look, land);
  land.Dress(set, *line);
  // After the last prop and before Erect, so anything added to the set has to be placed above this
  // line.
  set.Finish();
  SceneObject& trackside = SceneObject::Create("Trackside");
  // What stands beside the road, the barriers first, is the race's wall: it may push a car aside, never up. The road
  // stays the cars' ground.
  set.Erect(trackside, "Track").FindChild("Solids")->SetLayerOfAll(Layer::Wall);

  AddWaypoints(*line);
  AddGrid(*line);
  // Shares of the lap and not metres, so the pick-ups keep their places when a track's size
  // changes.
  for (const float share : {0.18f, 0.42f, 0.66f, 0.88f}) AddNitro(*line, share * line->Length());
  // 10 m from the middle, 4 m in from the asphalt's edge: the first group on the right, the second
  // on the left, so there is room to pass.
  AddObstacles(*line, 0.3f * line->Length(), kRoadWidth / 2 - 4);
  AddObstacles(*line, 0.78f * line->Length(), -(kRoadWidth / 2 - 4));
  // The bank takes the land's own meadow colour, so the hill matches what surrounds it, snow
  // included.
  AddTunnel(*line, look.tunnelAt * line->Length(), 160, palette::kConcrete, land.Meadow());
  AddTraffic(line);
  AddCameras(look, line->PointAt(40));
  BuildRaceHud();
}

}  // namespace

// `at` throws when the chapter is outside the table. The pointer is to a string literal, so
// callers may keep it.
const char* TrackScene(int chapter) { return Looks().at(chapter).scene; }

void RegisterTrackScenes() {
  for (int i = 0; i < kTrackCount; ++i) {
    // The callback holds just the index and looks the track up when it runs, so a track is not
    // built until its scene is asked for. The indices must follow on from kFirstRaceTrack in the
    // table's order.
    Scenes::Register({Looks()[i].scene, SceneIndex::kFirstRaceTrack + i, [i] { BuildTrack(Looks()[i]); }});
  }
}

}  // namespace cs::race
