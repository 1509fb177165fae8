#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cs {

/// A scene on its way. It is entered at the start of a frame, once `progress` has reached 0.9 and it is not held.
struct SceneLoad {
  float progress = 0;
  bool held = false;
  bool done = false;
};

namespace Scenes {

inline constexpr int kNoIndex = -1;

struct Definition {
  std::string name{};
  int index = kNoIndex;  // developer scenes have none
  /// Makes the scene's objects, which wake together when it returns.
  std::function<void()> build{};
  /// Optional. Fills caches of pure data that `build` will use; an asynchronous load runs it on another thread.
  std::function<void()> prepare{};
};

void Register(Definition scene);
std::vector<std::string> Names();
bool Exists(std::string_view name);

/// Changes scene at the start of the next frame. An unknown scene is a logged error.
void Load(std::string_view name);
void Load(int index);
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
std::shared_ptr<SceneLoad> LoadAsync(int index);
/// Changes scene before returning; only from outside a frame.
void LoadNow(std::string_view name);

const std::string& ActiveName();

/// Adds to the current scene: the objects that `build` makes wake together when it returns.
void Build(const std::function<void()>& build);

}  // namespace Scenes
}  // namespace cs
