#pragma once

#include "content/ui/kit.h"

namespace cs {

/// The game's name over its stripes, `width` units wide.
SceneObject& AddLogo(SceneObject& parent, Align where, Vec2 inset, float width);

/// The foot of every loading screen: a caption, a driving tip and the bar.
struct LoadingStrip {
  SceneObject& object;
  UiText& caption;
  UiImage& bar;
};
LoadingStrip AddLoadingStrip(SceneObject& screen);

}  // namespace cs
