/*
 * Maps each path to a maker and the asset it made, with the type stored beside them because a
 * shared_ptr<void> no longer tells it.
 */
#include "engine/scene/resources.h"

#include <map>

#include "engine/platform/log.h"
#include "engine/scene/run_state.h"

namespace cs {
namespace {

struct Resource {
  std::type_index type;
  std::function<std::shared_ptr<void>()> make;
  std::shared_ptr<void> asset{};
};

RunState<std::map<std::string, Resource, std::less<>>> resources;

}  // namespace

void Resources::RegisterErased(std::string path, std::type_index type, std::function<std::shared_ptr<void>()> make) {
  resources->insert_or_assign(std::move(path), Resource{type, std::move(make)});
}

std::shared_ptr<void> Resources::FindErased(std::string_view path, std::type_index type) {
  const auto found = resources->find(path);
  // The type must match exactly: an asset registered as a derived class is not found through its
  // base, since Find casts straight back from void.
  if (found == resources->end() || found->second.type != type) return {};
  Resource& resource = found->second;
  // If `make` returns null, nothing is kept and the next lookup calls it again.
  if (!resource.asset) resource.asset = resource.make();
  return resource.asset;
}

void Resources::ReportMissing(std::string_view path) { Log::Error("Unknown resource \"", path, "\""); }

void Resources::RegisterTemplate(std::string path, std::function<void(SceneObject&)> build) {
  // The name is taken before `path` is moved from: "props/crate" gives "crate".
  const Template recipe{path.substr(path.rfind('/') + 1), std::move(build)};
  Register(std::move(path), [recipe] { return std::make_shared<Template>(recipe); });
}

Template Resources::LoadTemplate(std::string_view path) {
  const auto recipe = Load<Template>(path);
  return recipe ? *recipe : Template{};
}

}  // namespace cs
