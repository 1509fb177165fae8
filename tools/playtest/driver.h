#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/temporary_folder.h"
#include "engine/ui/inspection.h"

namespace cs {

struct DriverOptions {
  std::filesystem::path dataFolder{};  // empty: a temporary one that goes with the driver
  std::uint64_t seed = 1;
  int width = 1280, height = 720;
  int fps = 45;
  bool touch = false;  // the platform reports Android
  bool draw = false;   // every frame, not only for a screenshot
  EngineOptions::Sound sound = EngineOptions::Sound::Off;
  /// Runs at each start, after the content is registered and before the first scene: the place to store settings or
  /// to register a scene.
  std::function<void()> setUp{};
};

/// The whole game without a window, on a fixed frame time. What cannot be done throws std::runtime_error.
class Driver {
 public:
  struct Vehicle {
    Vec3 position, velocity, euler;
  };
  struct Statistics {
    int frames = 0;
    double meanMs = 0, p99Ms = 0;
    double worstMs = 0;  // of the frames that entered no scene
    int drawCalls = 0, triangles = 0;
    double residentMb = 0;
  };

  /// Enters the scene and runs its first frame.
  explicit Driver(std::string scene, DriverOptions options = {});
  ~Driver();

  /// Needs no running game, and must not be called during one.
  static std::vector<std::string> SceneNames();

  void RunFrame();
  /// Unscaled time; at least one frame.
  void Wait(float seconds);
  float FrameSeconds() const { return 1.f / float(m_options.fps); }
  void SetFrameRate(int fps) { m_options.fps = std::max(fps, 1); }
  /// Quits, and starts again on the same data folder: in the given scene, or else the one it first started in.
  void Restart(std::string scene = {});
  /// Closes the game as its window would. Nothing but Restart may follow.
  void Quit();
  void SetPaused(bool paused);

  // Controls show in the next frame.
  void SetKey(Key key, bool down);
  void KeyDown(Key key) { SetKey(key, true); }
  void KeyUp(Key key) { SetKey(key, false); }
  void FingerDown(int id, Vec2 pixels);
  void FingerMove(int id, Vec2 pixels);
  void FingerUp(int id, Vec2 pixels);
  void Tilt(Vec3 acceleration);
  void Type(std::string_view text);

  /// A frame down and a frame up.
  void Press(Key key);
  void TapAt(Vec2 pixels);
  void Tap(std::string_view nameOrLabel) { TapAt(MiddleOf(nameOrLabel)); }

  /// A control that would take a tap now: by its object's name, else by its label.
  std::optional<UiInspection::Control> FindControl(std::string_view nameOrLabel) const;
  Vec2 MiddleOf(std::string_view nameOrLabel) const;
  std::vector<std::string> Texts() const { return UiInspection::VisibleTexts(); }
  std::string Scene() const;
  int Balance() const;
  /// The player's car or helicopter, in any mode.
  Ref<SceneObject> VehicleObject() const;
  std::optional<Vehicle> PlayerVehicle() const;
  /// The links that the game opened; no browser starts.
  const std::vector<std::string>& OpenedLinks() const { return m_openedLinks; }
  const std::filesystem::path& DataFolder() const { return m_options.dataFolder; }

  /// Draws the frame and saves it as a PNG.
  void Shot(const std::filesystem::path& file);
  /// Since the last call.
  Statistics TakeStatistics();
  /// How long the frame that entered the first scene took, after its load.
  double FirstFrameMs() const { return m_firstFrameMs; }

 private:
  void Launch(const std::string& scene);

  std::string m_firstScene;
  DriverOptions m_options;
  std::optional<TemporaryFolder> m_temporaryFolder;
  std::int64_t m_calendar = 0;  // where the next start finds the date
  std::vector<std::string> m_openedLinks;
  std::vector<double> m_frameMs;
  double m_worstMs = 0;
  double m_firstFrameMs = 0;
  std::optional<Engine> m_engine;
};

}  // namespace cs
