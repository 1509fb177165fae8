#pragma once

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace cs {

/// A navigator's arrow that points up, with a dark rim.
TexturePtr ArrowPicture(Color color);
/// The disc under a spot's number on the map.
TexturePtr SpotPicture();
/// The frame of one of the HUD writer's gauges, with an icon at its right end.
TexturePtr GaugeFramePicture(std::string icon);
TexturePtr PlainPicture(Color color);
Sprite LitStar();
Sprite UnlitStar();

/// "img/fleche", "img/break0" and "img/break1".
void RegisterHudPictures();

}  // namespace cs
