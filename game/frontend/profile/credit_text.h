/*
 * Keeps the credits' lines as public strings, and font sizes that stay 0 until the first frame.
 */
#pragma once

#include "engine/scene/component.h"

namespace cs {

/// Draws the credits.
class CreditText : public Component {
 public:
  std::string makerLine, contactLine, musicLine, assetLine;

  void OnFirstFrame() override;
  void OnGui() override;

 private:
  int sizeTitre = 0, sizeText = 0;
};

}  // namespace cs
