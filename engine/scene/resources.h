#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/template.h"

/// Assets and templates by path. An asset is made on first use and lasts until the engine stops.
namespace cs::Resources {

void RegisterErased(std::string path, std::type_index type, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> FindErased(std::string_view path, std::type_index type);
void ReportMissing(std::string_view path);

/// `make` returns a std::shared_ptr to the asset. Registering a path again replaces it.
template <class Make>
void Register(std::string path, Make make) {
  using Asset = typename decltype(make())::element_type;
  RegisterErased(std::move(path), typeid(Asset), std::move(make));
}
void RegisterTemplate(std::string path, std::function<void(SceneObject& root)> build);

/// Null when nothing of that type is registered there.
template <class T>
std::shared_ptr<T> Find(std::string_view path) {
  return std::static_pointer_cast<T>(FindErased(path, typeid(T)));
}
/// Like Find, but a missing resource is a logged error.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  std::shared_ptr<T> asset = Find<T>(path);
  if (!asset) ReportMissing(path);
  return asset;
}
/// For Instantiate; named after the path's last piece. A missing one is logged and empty.
Template LoadTemplate(std::string_view path);

}  // namespace cs::Resources
