/*
 * Looks up the two shared content objects by their fixed paths and turns a missing one into an
 * exception, so callers get a reference and need no null check.
 */
#include "engine/scene/resources.h"
#include "game/core/assets/global_car_data.h"
#include "game/core/assets/runtime_data.h"

namespace cs {

RuntimeData& RuntimeData::Instance() {
  const auto asset = Resources::Find<RuntimeData>(kPath);
  if (!asset) throw std::runtime_error("There is no runtime data in the project resources folder");
  return *asset;
}

GlobalCarData& GlobalCarData::Instance() {
  const auto asset = Resources::Find<GlobalCarData>(kPath);
  if (!asset) throw std::runtime_error("There is no car customisation data");
  return *asset;
}

}  // namespace cs
