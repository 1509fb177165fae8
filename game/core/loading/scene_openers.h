#pragma once

#include "engine/scene/component.h"

namespace cs {

/// Reveals the scene's content, and the reward wheel once per installation.
class EnableScene : public Component {
 public:
  Ref<SceneObject> EnableIt;  // not used
  std::vector<Ref<SceneObject>> EnableScenes;
  Ref<SceneObject> spinner;  // optional

  void OnCreate() override;
};

/// Skips a cut-scene.
class EnbaleScne : public Component {
 public:
  Ref<SceneObject> cutScene;
  Ref<SceneObject> LoadingPanel;

  void SkipScene();
  void Loadenable() { LoadingPanel->SetActive(true); }
};

}  // namespace cs
