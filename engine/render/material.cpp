/*
 * Resolves shader names to shared definitions and holds each material's named values. One
 * catalogue, created with the built-in kinds on first use and guarded by a mutex, serves the whole
 * process; the registration functions add to it. A material looks its name up in SetShader and
 * keeps the definition it gets, so registering that name again later does not change the material.
 * Values sit in a vector searched by name: a setter adds the entry it needs, a getter falls back
 * to a default.
 */
#include "engine/render/material.h"

#include <map>
#include <mutex>

#include "engine/platform/log.h"

namespace cs {
namespace {

using Kind = Shaders::Definition::Kind;
using DefinitionPtr = std::shared_ptr<const Shaders::Definition>;

/// Every shader name. Content may make materials on several threads.
class Catalogue {
 public:
  static Catalogue& Shared() {
    static Catalogue catalogue;
    return catalogue;
  }

  void Add(std::string name, DefinitionPtr definition) {
    const std::lock_guard lock(m_mutex);
    // An existing name is replaced. Materials that hold the old definition share its ownership, so
    // it lives on for them.
    m_definitions[std::move(name)] = std::move(definition);
  }

  void Fuse(std::string_view first, std::string_view second, Shaders::EffectSource source) {
    // Both lookups come before the lock because Find takes the same mutex, which is not recursive.
    // Both effects must be registered by now, since an unknown name resolves to the definition of
    // kLit.
    const DefinitionPtr a = Find(first), b = Find(second);
    const std::lock_guard lock(m_mutex);
    // The key is the pair of definition addresses, in order. An alias shares its original's
    // definition, so a pair fused under one name is found under the other too.
    m_fused[{a.get(), b.get()}] = std::move(source);
  }

  const Shaders::EffectSource* Fused(const Shaders::Definition& first, const Shaders::Definition& second) {
    const std::lock_guard lock(m_mutex);
    // The pointer handed out stays valid when other pairs are added, as a map does not move its
    // nodes.
    const auto found = m_fused.find({&first, &second});
    return found == m_fused.end() ? nullptr : &found->second;
  }

  DefinitionPtr Find(std::string_view name) {
    const std::lock_guard lock(m_mutex);
    if (const auto found = m_definitions.find(name); found != m_definitions.end()) return found->second;
    Log::Error("Unknown shader \"", name, "\"");
    // The constructor registers kLit, so this fallback succeeds and callers need no null check.
    return m_definitions.at(Shaders::kLit);
  }

 private:
  Catalogue() {
    using namespace Shaders;
    const std::pair<const char*, Kind> builtIn[] = {
        {kLit, Kind::Lit},
        {kLitCutout, Kind::LitCutout},
        {kLitTransparent, Kind::LitTransparent},
        {kPaint, Kind::Paint},
        {kGlass, Kind::Glass},
        {kWater, Kind::Water},
        {kUnlit, Kind::Unlit},
        {kUnlitTransparent, Kind::UnlitTransparent},
        {kAdditive, Kind::Additive},
        {kGround, Kind::Ground},
        {kPuff, Kind::Puff},
    };
    for (const auto& [name, kind] : builtIn) Add(name, std::make_shared<Definition>(Definition{kind}));
  }

  std::mutex m_mutex;
  // The transparent comparison lets Find search by string_view without building a string.
  std::map<std::string, DefinitionPtr, std::less<>> m_definitions;
  std::map<std::pair<const Shaders::Definition*, const Shaders::Definition*>, Shaders::EffectSource> m_fused;
};

}  // namespace

void Shaders::Alias(std::string name, std::string_view existing) {
  // Find has released the mutex before Add locks it, as arguments are evaluated before the call.
  Catalogue::Shared().Add(std::move(name), Catalogue::Shared().Find(existing));
}

void Shaders::RegisterEffect(std::string name, std::string source, std::string half) {
  Catalogue::Shared().Add(std::move(name),
                          std::make_shared<Definition>(Definition{Kind::Effect, {std::move(source), std::move(half)}}));
}

void Shaders::RegisterFusedEffect(std::string_view first, std::string_view second, std::string source,
                                  std::string half) {
  Catalogue::Shared().Fuse(first, second, {std::move(source), std::move(half)});
}

const Shaders::EffectSource* Shaders::FusedSource(const Definition& first, const Definition& second) {
  return Catalogue::Shared().Fused(first, second);
}

Material::Material(std::string_view shader, Color color, TexturePtr texture) {
  SetShader(shader);
  SetColor(color);
  if (texture) SetMainTexture(std::move(texture));
}

void Material::SetShader(std::string_view shader) { m_definition = Catalogue::Shared().Find(shader); }

// Only x is written. A float and a colour of the same name share one value, so this would change
// that colour's red.
void Material::SetFloat(std::string_view name, float value) { FindOrAdd(name).value.x = value; }

float Material::GetFloat(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->value.x : 0;
}

void Material::SetColor(std::string_view name, Color value) {
  FindOrAdd(name).value = {value.r, value.g, value.b, value.a};
}

Color Material::GetColor(std::string_view name) const {
  const Property* property = Find(name);
  if (!property) return kClear;
  return {property->value.r, property->value.g, property->value.b, property->value.a};
}

void Material::SetTexture(std::string_view name, TexturePtr texture) { FindOrAdd(name).texture = std::move(texture); }

TexturePtr Material::GetTexture(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) { FindOrAdd(name).offset = offset; }

Vec2 Material::GetTextureOffset(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->offset : Vec2();
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) { FindOrAdd(name).scale = scale; }

void Material::EnableKeyword(std::string_view keyword) {
  if (!HasKeyword(keyword)) m_keywords.emplace_back(keyword);
}

bool Material::HasKeyword(std::string_view keyword) const { return std::ranges::count(m_keywords, keyword) > 0; }

const Material::Property* Material::Find(std::string_view name) const {
  // The result points into the vector, so it holds only until a setter adds another property.
  const auto found = std::ranges::find(m_properties, name, &Property::name);
  return found == m_properties.end() ? nullptr : &*found;
}

Material::Property& Material::FindOrAdd(std::string_view name) {
  const auto found = std::ranges::find(m_properties, name, &Property::name);
  // A new property starts with zero value, no texture, scale 1 and offset 0, so texture, scale and
  // offset can be set in any order.
  return found == m_properties.end() ? m_properties.emplace_back(Property{std::string(name)}) : *found;
}

}  // namespace cs
