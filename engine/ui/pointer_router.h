#pragma once

#include "engine/ui/hit_test.h"

namespace cs {

/// Hands this frame's fingers, keys and wheel to the controls.
class PointerRouter {
 public:
  static std::vector<UiControl*>& AllControls();

  void Route();
  /// The finger came down on a control or an immediate-mode button; it stays theirs until it is lifted.
  bool TookTouch(int touchId) const;

 private:
  /// A finger or a key, from its press to its release.
  struct Hold {
    int id = 0;
    Key key = Key::None;
    Vec2 start{}, position{};
    Ref<SceneObject> object{};
    std::vector<Ref<UiControl>> controls{};
    bool dragged = false;
  };
  enum class Release { Click, Cancel };

  /// Its object or one of its controls is no longer shown, or no longer takes taps.
  static bool IsHidden(const Hold& hold);

  void ReleaseHidden();
  void RouteTouch(const Touch& touch);
  void TouchDown(const Touch& touch);
  void Drag(Hold& hold, const Touch& touch);
  void RouteKeys();
  void PressByKey(Key key);
  void RouteWheel();
  void Press(Hold& hold, SceneObject& object);
  void Let(Hold& hold, Release release);
  /// Takes the hold out of the list, and releases it.
  void End(int id, Release release);
  Hold* Find(int id);

  std::vector<Hold> m_holds;
  std::vector<int> m_tookTouches;  // still down, or lifted this frame
};

}  // namespace cs
