/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into input for the game.
 * The constructor settles on a context, with smoothed edges where a GPU draws, before it shows the
 * window. Each Poll empties the event queue, then follows the drawable's size and applies the
 * game's requests for screen saver and cursor. Mouse and finger state lives in State, so that
 * every release can be matched to its press.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <map>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/gl/context.h"

namespace cs {
namespace {

constexpr int kMouseTouch = 0;  // fingers count from 1
constexpr int kSmallestWidth = 320, kSmallestHeight = 200;
constexpr int kEdgeSamples = 4;

[[noreturn]] void Fail(std::string_view problem) {
  throw std::runtime_error(std::string(problem) + " (" + SDL_GetError() + ").");
}

/// SDL falls back on drivers that show nothing; they count only when asked for by name.
bool HasVisibleDriver() {
  // Call only after SDL_Init has succeeded: before that the driver's name is null, which a
  // string_view cannot take.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

/// Smoothed edges are nearly free on a GPU, and half the frame without one.
bool IsSoftwareRenderer() {
  // Needs a current context, which SDL_GL_CreateContext leaves behind. "pipe" matches Mesa's
  // llvmpipe and softpipe, and a missing name counts as software.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return !name || SDL_strstr(name, "pipe") || SDL_strstr(name, "Software") || SDL_strstr(name, "SwiftShader");
}

}  // namespace

struct Window::State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool mouseDown = false;
  // SDL's finger ids, which may be any number, against the small ids given to InputFeed.
  std::map<SDL_FingerID, int> fingers;

  // The window context is given up before it is deleted, and SDL shuts down last. This also runs
  // when Window's constructor throws, as m_state is complete by then.
  ~State() {
    gl::UseWindowContext(false);
    Close();
    SDL_Quit();
  }

  /// Replaces the window and its context. `samples` above 0 smooths edges.
  bool Open(const std::string& title, int width, int height, int samples) {
    Close();
    // SDL reads these attributes when it creates the window, so changing the samples takes a new
    // window and not just a new context. It stays hidden, as it may yet be replaced.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    return context != nullptr;
  }

  void Close() {
    // The context goes before its window. Both pointers are cleared, so closing twice does no
    // harm.
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
  }

  void FollowSize() const {
    int width = 0, height = 0;
    // Measured in pixels, which can differ from window units on dense displays. An empty size is
    // ignored and the last one stays.
    SDL_GL_GetDrawableSize(window, &width, &height);
    if (width > 0 && height > 0 && (width != Screen::Width() || height != Screen::Height()))
      Screen::Resize(width, height);
  }

  static void CarryOutRequests() {
    const Platform::Requests& requests = Platform::Requested();
    // The two flags are opposites, so when they are equal the screen saver is in the wrong state
    // and is switched.
    if (requests.keepScreenAwake == bool(SDL_IsScreenSaverEnabled())) {
      requests.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    SDL_SetRelativeMouseMode(requests.lockCursor ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(requests.hideCursor ? SDL_DISABLE : SDL_ENABLE);
  }

  // SDL counts rows down from the top, the engine up from the bottom: in a height of 720, row 0
  // becomes 719.
  static Vec2 FromTopLeft(int x, int y) { return Vec2(x, Screen::Height() - 1 - y); }

  static void OnKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.keysym.sym;
    const std::optional<Key> key = code == SDLK_AC_BACK ? kBackKey : KeyFromName(SDL_GetKeyName(code));
    // Repeats are dropped, so holding a key gives a single press.
    if (key && !event.repeat) InputFeed::SetKey(*key, event.state == SDL_PRESSED);
  }

  void OnMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // A button that is already in this state is ignored. After a loss of focus has released
    // everything, the late button-up therefore sends no second TouchUp.
    if (event.button != SDL_BUTTON_LEFT || std::exchange(mouseDown, down) == down) return;
    (down ? InputFeed::TouchDown : InputFeed::TouchUp)(kMouseTouch, FromTopLeft(event.x, event.y));
  }

  void OnMouseMotion(const SDL_MouseMotionEvent& event) const {
    const Vec2 position = FromTopLeft(event.x, event.y);
    mouseDown ? InputFeed::TouchMove(kMouseTouch, position) : InputFeed::Hover(position, Vec2(event.xrel, -event.yrel));
  }

  void OnFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives finger positions as fractions of the window, from 0 to 1.
    const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
    if (event.type == SDL_FINGERDOWN) {
      int id = kMouseTouch + 1;
      // One above the highest id still held: with 1 and 3 down the next is 4, and with none down
      // it is 1. No two held fingers share an id.
      for (const auto& [finger, taken] : fingers) id = std::max(id, taken + 1);
      fingers[event.fingerId] = id;
      return InputFeed::TouchDown(id, position);
    }
    const auto finger = fingers.find(event.fingerId);
    // A finger forgotten when focus was lost may still move or lift; it has no id any more.
    if (finger == fingers.end()) return;
    if (event.type == SDL_FINGERMOTION) return InputFeed::TouchMove(finger->second, position);
    InputFeed::TouchUp(finger->second, position);
    fingers.erase(finger);
  }

  void OnWindow(const SDL_WindowEvent& event, Events& events) {
    // Minimising cancels a restore seen earlier in the same poll but keeps a request to close. A
    // restore that follows it leaves both flags set.
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) events = {.closed = events.closed, .minimised = true};
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) events.restored = true;
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      InputFeed::ReleaseAll();
      mouseDown = false;
      fingers.clear();
    }
  }
};

Window::Window(const std::string& title, int width, int height) : m_state(std::make_unique<State>()) {
  // Stops SDL from echoing touches as mouse events and the reverse, which would report one press
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  if (!HasVisibleDriver()) throw std::runtime_error("There is no display to open a window on.");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  bool open = m_state->Open(title, width, height, 0);
  if (open && !IsSoftwareRenderer()) {
    // The renderer's name can be read only from a live context, so a plain window comes first. If
    // the smoothed one then fails, the plain one is opened again, since Open has already closed
    // it.
    open = m_state->Open(title, width, height, kEdgeSamples) || m_state->Open(title, width, height, 0);
  }
  if (!open) Fail("The game needs OpenGL ES 3, which this system does not offer");

  // Only now is the context final; any earlier one has been deleted.
  gl::UseWindowContext(true);
  SDL_SetWindowMinimumSize(m_state->window, kSmallestWidth, kSmallestHeight);
  SDL_ShowWindow(m_state->window);
  // Late frames are shown at once where the driver can; waiting for the next refresh would halve the rate.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

Window::Events Window::Poll() {
  Events events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        events.closed = true;
        break;
      case SDL_WINDOWEVENT:
        m_state->OnWindow(event.window, events);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        State::OnKey(event.key);
        break;
      case SDL_TEXTINPUT:
        InputFeed::Type(event.text.text);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        m_state->OnMouseButton(event.button);
        break;
      case SDL_MOUSEMOTION:
        m_state->OnMouseMotion(event.motion);
        break;
      case SDL_MOUSEWHEEL:
        InputFeed::Scroll(float(event.wheel.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        m_state->OnFinger(event.tfinger);
        break;
    }
  }
  // Done once the queue is empty, so a burst of resize events leads to one change at most.
  m_state->FollowSize();
  State::CarryOutRequests();
  return events;
}

void Window::Present() { SDL_GL_SwapWindow(m_state->window); }

}  // namespace cs
