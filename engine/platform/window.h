#pragma once

#include <memory>
#include <string>

namespace cs {

/// The desktop window with its GL context. Without one, drawing goes to an offscreen context made on first use.
class Window {
 public:
  /// Throws std::runtime_error, worded for the player, when there is no display or no OpenGL ES 3.
  Window(const std::string& title, int width, int height);
  ~Window();

  struct Events {
    bool closed = false;
    bool minimised = false;
    bool restored = false;
  };
  /// Hands keys, text, mouse and fingers to InputFeed, follows resizing and carries out Platform::Requested.
  Events Poll();
  /// Shows what Engine::Draw drew.
  void Present();

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace cs
