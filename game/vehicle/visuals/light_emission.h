#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace cs {

class Light;
class MeshRenderer;

/// Makes a lamp's material glow with the light on this object.
class Quorv1_LightEmission : public Component {
 public:
  Ref<MeshRenderer> lightRenderer;
  int materialIndex = 0;
  bool noTexture = false;  // glows red instead of white

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Ref<Light> sharedLight;
  std::optional<float> m_shownIntensity;
};

}  // namespace cs
