#pragma once

#include <cstdint>
#include <filesystem>

namespace cs {

struct EngineOptions {
  std::filesystem::path dataFolder{};  // empty: the platform's per-user folder
  int width = 1280, height = 720;
  std::uint64_t seed = 1;
  bool android = false;            // take the phone's branches
  bool backgroundLoading = false;  // keeps a window responsive, but a load no longer takes a fixed number of frames
  enum class Sound { Off, Device, Loopback } sound = Sound::Off;
};

/// Starts every system, runs their frames in order, and stops them. One exists at a time; a new one starts clean.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  /// Quits: tells the components, destroys every object and saves the settings.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// One frame of `seconds` real time, everything but drawing.
  void RunFrame(float seconds);
  /// Draws the state after the last frame. Renderer::Capture reads it back.
  void Draw();
  /// The application goes to the background or returns.
  void SetPaused(bool paused);
};

}  // namespace cs
