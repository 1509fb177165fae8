#pragma once

#include "content/cars/car_layout.h"
#include "engine/scene/scene_object.h"

namespace cs {

class Gyrophare;
class Quorv1_Exhaust;

// Each of these fills the root of a template.
void BuildTyreSmoke(SceneObject& root);
void BuildSparks(SceneObject& root);
void BuildSkidmarks(SceneObject& root);
/// The patch of light that a lamp throws.
void BuildLampProjector(SceneObject& root);

/// Smoke and flame at the mouth of a pipe that points backwards.
Quorv1_Exhaust& AddExhaust(SceneObject& chassis, Vec3 mouth);
/// A soft dark patch the size of the car, lying level in a child of `parent` just above its origin.
SceneObject& AddContactShadow(SceneObject& parent, const cars::CarLayout& layout);
/// A light bar over the roof, red on the left and blue on the right: flares only, so that it shows only when lit.
Gyrophare& AddLightBar(SceneObject& car, const cars::CarLayout& layout);

}  // namespace cs
