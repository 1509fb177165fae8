#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"

namespace cs {

struct LevelData;

/// What the career and free-race menus share: handing the chosen level to the race scene.
class RaceMenu : public Component {
 public:
  Ref<UiSlider> loadingSlider;
  std::shared_ptr<SceneLoad> async;

  bool IsStarting() const { return m_starting; }
  /// Backing out before the load has begun calls it off.
  void OnDisable() override;

 protected:
  static constexpr float kPauseBeforeLoading = 4;  // seconds
  static constexpr float kLoadingPanelSeconds = 1;

  /// Shows the loading panel and loads the level's scene. A second call while one runs does nothing.
  void StartLoading(const LevelData& level);

 private:
  Routine LoadRoutine(std::string sceneName);

  bool m_starting = false;
};

}  // namespace cs
