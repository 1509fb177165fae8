#pragma once

#include <string>
#include <system_error>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace cs {

/// Tells the player, once, when progress could not be written; it is kept and written by the next save that can.
class SaveNotice : public Component {
 public:
  float ShowSeconds = 8;  // unscaled

  void OnFrame() override;
  void OnGui() override;

  static std::string TextFor(std::error_code failure);

 private:
  bool m_told = false;
  float m_hideAt = 0;
  std::string m_text;
  TexturePtr m_backdrop;
};

}  // namespace cs
