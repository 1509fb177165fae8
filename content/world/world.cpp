/*
 * Assembles the three maps, each from a layout and an ordered list of building steps. Dress
 * gathers a finished landscape, and Build makes a new scene root from it with daylight, terrain
 * and scenery. The Prepare and Build functions of a map name the same Once instance, so the
 * generation done in advance is what the scene is then built from.
 */
#include "content/world/world.h"

#include "content/vehicle/surfaces.h"
#include "content/world/daylight.h"
#include "content/world/places/places.h"
#include "content/world/roads/roads.h"
#include "content/world/water.h"
#include "game/core/layers.h"

namespace cs::world {
namespace {

using Step = void (*)(Landscape&);

/// What comes first has the first choice of the ground.
Landscape Dress(const Layout& layout, std::initializer_list<Step> places) {
  Landscape land(layout);
  // AddWater leads, so its fixture is added ahead of those of the later steps, and these can rely
  // on "Water/Tunnels" being there when they run.
  for (const Step step : {AddWater, AddLimits, BuildStations, LayRoads, BuildRamps, ReserveOpenGround}) step(land);
  for (const Track& track : layout.tracks) FurnishPaddock(land, track);
  for (const Step place : places) place(land);
  land.Finish();
  return land;
}

Landscape DressedIsland() {
  return Dress(Island(), {DressCity, DressMountain, SignTracks, DressDocks, DressSpeedway, DressCarPark, DressOldTown,
                          DressSuburb, DressForest, DressSound, DressCoast, DressFarmland, DressCountryside,
                          FurnishRoads, GrowIsland});
}
Landscape DressedMountainMap() { return Dress(MountainMap(), {SignTracks, FurnishRoads, DressAlps}); }
Landscape DressedHighway() { return Dress(Highway(), {FurnishRoads, DressDesert}); }

SceneObject& Build(const Landscape& land, Daylight daylight) {
  SceneObject& root = SceneObject::Create("World");
  AddDaylight(daylight);

  // The terrain starts at its lowest x and z corner, half a map from the origin on both axes,
  // which centres the map on the origin as the water's depth test expects.
  SceneObject& ground = AddGround(root, "Terrain", AtHeight(Vec2(-kMapSize / 2), 0));
  auto& terrain = ground.Add<Terrain>(land.PaintedTerrain());
  terrain.treeLayer = Layer::Trees;
  terrain.detailLayer = Layer::Grass;
  // The collider takes the same painted terrain as the visible one, so cars drive on the ground
  // that is drawn.
  ground.Add<TerrainCollider>(land.PaintedTerrain()).material = surfaces::Terrain();

  land.Erect(root, "Scenery");
  root.AddChild("CityCenter", land.layout.cityCentre);
  return root;
}

}  // namespace

void PrepareIsland() {
  // Started first, so that worker threads paint while the landscape is being generated.
  PaintPictures(Island());
  Once<DressedIsland>();
}
void PrepareMountainMap() {
  PaintPictures(MountainMap());
  Once<DressedMountainMap>();
}
void PrepareHighway() {
  PaintPictures(Highway());
  Once<DressedHighway>();
}

SceneObject& BuildIsland() { return Build(Once<DressedIsland>(), Daylight::Afternoon); }
SceneObject& BuildMountainMap() { return Build(Once<DressedMountainMap>(), Daylight::Alpine); }
SceneObject& BuildHighway() { return Build(Once<DressedHighway>(), Daylight::Sunset); }

}  // namespace cs::world
