#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace cs {

class UiSlider;
class UiText;

/// Keeps a badge on the screen over its object, or at the edge nearest to it.
class HudMarker : public Component {
 public:
  Template badge;           // a canvas whose first child moves; that may hold a slider, and a text for the distance
  float height = 2.5f;      // metres above the object
  float edgeShare = 0.12f;  // of the screen, kept clear at each edge

  Ref<UiSlider> healthSlider;

  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  Ref<SceneObject> m_canvas;
  Ref<UiText> m_distance;
};

}  // namespace cs
