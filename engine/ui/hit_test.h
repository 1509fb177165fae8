#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/layout.h"

namespace cs {

/// What a finger would land on.
struct UiHit {
  bool covered = false;                // by anything, also what takes no press
  SceneObject* object = nullptr;       // the topmost control or backdrop
  bool pressable = false;              // that object has a control to press
  std::optional<Rect> guiButton = {};  // or else an immediate-mode button
};

UiHit HitTest(const std::vector<UiNode>& nodes, Vec2 pixels);
/// The object's controls that are running and interactable.
std::vector<Ref<UiControl>> LiveControls(const SceneObject& object);
/// A finger at the node's middle would press it.
bool TakesTap(const std::vector<UiNode>& nodes, const UiNode& node);

}  // namespace cs
