#pragma once

#include "engine/scene/component.h"

namespace cs {

// Markers that a scene may carry. None of them does anything.

class TestCompression : public Component {};

class BreakePoint : public Component {};

class CreateBB : public Component {
 public:
  Ref<SceneObject> objectToRender;
  int imageWidth = 128, imageHeight = 128;
};

}  // namespace cs
