#pragma once

#include "engine/math/color.h"
#include "engine/render/image.h"
#include "engine/scene/component.h"

namespace cs {

/// A dot-matrix sign: paints its text onto the mesh beside it. A '|' starts a new line.
class LedDisplay : public Component {
 public:
  int columns = 96, rows = 16;  // diodes
  Color lit = Rgb(0xffb02e);
  Color unlit = Rgb(0x231a12);

  void SetText(std::string text);
  const std::string& Text() const { return m_text; }

 private:
  std::string m_text;
};

}  // namespace cs
