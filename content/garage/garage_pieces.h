#pragma once

#include <span>

#include "content/ui/kit.h"
#include "engine/math/format.h"
#include "game/frontend/showroom/cam_garage.h"
#include "game/frontend/showroom/texture_painter.h"

namespace cs {
class AdCalling;
}

namespace cs::garage {

inline constexpr int kCubeCount = 5;
inline constexpr int kBodyLayer = 0;
inline constexpr float kPaintCanvasHalf = 0.5f;  // the canvas spans one unit: texture coordinates minus a half

struct Effect {
  const char* name;
  Color up, horizon, down;
};
/// The reflection cubes, by number.
std::span<const Effect> Effects();
/// The paint shop's stickers.
std::vector<Sprite> Decals();
/// A disc of every hue, white in the middle, 281 texels across.
Sprite ColourWheel();

/// The soft disc of a brush stroke.
Sprite BrushSprite();

void RegisterAssets();

/// The room, the turntable and its lights. Returns the stand that the cars are made on.
SceneObject& BuildShowroom();

/// The five view canvases. The paint one needs the painter.
void BuildCarScreen(SceneObject& canvas, CamGarage& garage);
void BuildTireScreen(SceneObject& canvas, CamGarage& garage);
void BuildSmokeScreen(SceneObject& canvas, CamGarage& garage);
void BuildBuyScreen(SceneObject& canvas, CamGarage& garage, AdCalling& adverts);
void BuildPaintScreen(SceneObject& canvas, CamGarage& garage, TexturePainter& painter);
/// The canvas that strokes are laid on, away from the room, and the painter that lays them.
TexturePainter& BuildPaintCanvas(Camera& sceneCamera);

/// What every view shares: "Back" and "Home" at the left, the coins at the right.
void BuildTopBar(SceneObject& canvas, CamGarage& garage);
/// A view's name, between them.
void Title(SceneObject& canvas, std::string title);

}  // namespace cs::garage
