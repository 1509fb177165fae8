#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace cs {

/// How one helicopter is painted.
struct HelicopterLook {
  Color paint;
  Color stripe;
};

namespace helicopter_looks {
inline constexpr HelicopterLook kRescue{Rgb(0xd92f2b), Rgb(0xf4f2ec)};
inline constexpr HelicopterLook kPolice{Rgb(0x213462), Rgb(0xffc629)};
inline constexpr HelicopterLook kArmy{Rgb(0x5b6a3c), Rgb(0x393c44)};
}  // namespace helicopter_looks

/// The moving and breakable pieces of a helicopter model.
struct HelicopterModel {
  Ref<SceneObject> mainRotor, tailRotor;  // the hubs that turn
  Ref<SceneObject> mainBlades, mainBlur;  // the still blades and the spinning disc of the main rotor
  Ref<SceneObject> tailBlades, tailBlur;
  std::vector<Ref<SceneObject>> detachable;  // what breaks off in a crash
};

/// A light helicopter about 10 m long, standing on its skids at the origin, nose along +Z, the main rotor's hub
/// 2.9 m up. It makes no colliders.
HelicopterModel BuildHelicopterModel(SceneObject& root, const HelicopterLook& look);

}  // namespace cs
