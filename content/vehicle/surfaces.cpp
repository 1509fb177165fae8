/*
 * Makes one shared material for each kind of ground while the program's statics are initialised
 * and hands out references to it, so repeated calls give the same object. Call these functions
 * only once static initialisation is over.
 */
#include "content/vehicle/surfaces.h"

namespace cs::surfaces {
namespace {

SurfaceMaterialPtr Make(const char* name) { return std::make_shared<SurfaceMaterial>(SurfaceMaterial{name}); }

const SurfaceMaterialPtr kAsphalt = Make("Asphalt");
const SurfaceMaterialPtr kDirt = Make("Dirt");
const SurfaceMaterialPtr kGrass = Make("Grass");
const SurfaceMaterialPtr kSand = Make("Sand");
const SurfaceMaterialPtr kTerrain = Make("Terrain");

}  // namespace

const SurfaceMaterialPtr& Asphalt() { return kAsphalt; }
const SurfaceMaterialPtr& Dirt() { return kDirt; }
const SurfaceMaterialPtr& Grass() { return kGrass; }
const SurfaceMaterialPtr& Sand() { return kSand; }
const SurfaceMaterialPtr& Terrain() { return kTerrain; }

}  // namespace cs::surfaces
