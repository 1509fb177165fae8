#pragma once

#include <memory>

#include "engine/scene/resources.h"
#include "engine/scene/run_state.h"

namespace cs {

/// The body of a shared asset's Instance: a missing resource is looked for again on the next call.
template <class Asset>
const std::shared_ptr<Asset>& LoadOnce(RunState<std::shared_ptr<Asset>>& instance, std::string_view path) {
  if (!*instance) instance = Resources::Find<Asset>(path);
  return *instance;
}

/// A component's own reference to a shared asset, fetched on first use. Using it without the asset throws.
template <class Asset>
class LazyAsset {
 public:
  Asset& operator*() const {
    if (!m_asset) m_asset = Asset::Instance();
    if (!m_asset) ThrowEmptyReference();
    return *m_asset;
  }

 private:
  mutable std::shared_ptr<Asset> m_asset;
};

}  // namespace cs
