#pragma once

#include "engine/scene/component.h"

namespace cs {

/// Faces the same way as the main camera.
class BillboardLook : public Component {
 public:
  void OnFrame() override;
};

/// Turns about the vertical against its bearing in the main camera's view.
class BillBoardY : public Component {
 public:
  float OffsetY = 0;  // degrees

  void OnFrame() override;
};

/// Shows a mesh, the billboard that stands in for it, or neither.
class BillboardOne : public Component {
 public:
  Ref<SceneObject> theMesh, theBB;

  void SetMESH() { Show(State::Mesh); }
  void SetBB() { Show(State::Billboard); }
  void SetNO() { Show(State::Nothing); }

 private:
  enum class State { Unset = -1, Mesh, Billboard, Nothing };

  void Show(State state);

  State currentState = State::Unset;
};

}  // namespace cs
