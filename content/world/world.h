#pragma once

#include "content/world/layout.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace cs::world {

// Each builds a whole place under a root "World": daylight, terrain, roads, scenery, water, limits, ramps, the
// filling stations' buildings and "CityCenter". The scene adds the camera, the player, the managers of quality and
// distance, spots, stars, fuel triggers and traffic.
SceneObject& BuildIsland();
SceneObject& BuildMountainMap();
SceneObject& BuildHighway();

// For a scene's `prepare`: all the generation that the builder above would otherwise do itself.
void PrepareIsland();
void PrepareMountainMap();
void PrepareHighway();

/// Closes a track for a mission: barriers, tyre walls, chevrons and the start gantry, in world space whatever the
/// parent's pose. Returns the place of the gantry's sign: 9 m by 1.6 m, its +Z pointing the way the cars drive.
Pose BuildTrackDressing(SceneObject& parent, const Layout& layout, const Track& track);

/// Starts painting the map's pictures on worker threads, so that they are ready when first drawn. Each is painted
/// once in a run, on the first call of this or of the two below.
void PaintPictures(const Layout& layout);
/// The whole square of the map, north up.
TexturePtr MapPicture(const Layout& layout);
/// A track of the map among its surroundings, 384 by 256.
TexturePtr TrackPicture(const Layout& layout, const Track& track);

}  // namespace cs::world
