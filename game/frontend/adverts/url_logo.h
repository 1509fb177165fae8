#pragma once

#include "engine/platform/platform.h"
#include "engine/scene/component.h"

namespace cs {

/// A logo that leads to the publisher's page.
class Url_Logo : public Component {
 public:
  std::string link;

  void OnClickLogo() {
    if (!link.empty()) Platform::OpenLink(link);
  }
};

}  // namespace cs
