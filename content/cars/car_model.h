#pragma once

#include <optional>

#include "content/cars/car_layout.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"

namespace cs::cars {

inline constexpr int kNone = -1;

/// What is fitted to a car, by index in the lists of customisation.h. Paint and rim default to the factory's.
struct CarLook {
  Kind kind = Kind::Hatchback;
  std::optional<int> paint{};
  std::optional<int> rim{};
  int spoiler = kNone;
  int bonnetSticker = kNone;
  int sideSticker = kNone;
};

/// The pieces of a car that the game reaches for. None has a collider.
struct CarModel {
  /// "Chassis": holds everything but the wheels, so that it can lean.
  Ref<SceneObject> chassis;
  /// Only the painted panels, in one unwrap, with a material that this car alone uses: "_Color" is its paint.
  Ref<MeshRenderer> body;
  /// Glass, grilles, bumpers and other fittings.
  Ref<MeshRenderer> trim;
  /// Each has one material of its own, which glows by "_EmissionColor".
  Ref<MeshRenderer> headLamps, brakeLamps, reverseLamps, leftIndicators, rightIndicators;
  /// The body, the trim and the lamps: what should dent together.
  std::vector<Ref<MeshRenderer>> dentable;

  /// "WheelFL", "WheelFR", "WheelRL", "WheelRR": pivots that spin about X, scaled to the wheel's radius.
  std::array<Ref<SceneObject>, 4> wheels;
  /// On each pivot's only child, mirrored on the right. Any of the rim meshes fits.
  std::array<Ref<MeshRenderer>, 4> wheelMeshes;

  /// Its object is switched off while none is fitted; the factory wing, if any, shows only then.
  Ref<MeshRenderer> spoiler;
  /// Disabled while no sticker is fitted. The side projector serves both sides.
  Ref<Projector> bonnetProjector, sideProjector;
};

/// Builds the car at full detail below `parent`, whose origin is the road under mid-wheelbase.
CarModel BuildCarModel(SceneObject& parent, const CarLook& look);

/// A car in one piece, wheels included: a light mesh, which is returned, and below it one that takes over close up.
/// Police and taxi keep their own colours.
MeshRenderer& BuildTrafficModel(SceneObject& parent, Kind kind, Color paint);
/// The light mesh with its paint in the vertex colours and one slot, for materials::Glossy() in a Scenery.
MeshPtr ParkedCarMesh(Kind kind, Color paint);

/// The body's texture with the colour in it, for the paint shop, where "_Color" must be white.
TexturePtr PaintedBodyTexture(Kind kind, Color paint);

}  // namespace cs::cars
