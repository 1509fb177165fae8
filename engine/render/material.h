#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace cs {

/// Every surface shader multiplies the vertex colour, "_Color" and "_MainTex", and is fogged.
namespace Shaders {

inline constexpr auto kLit = "Lit";  // sun, sky light and shadow; "_EmissionColor" glows under the keyword "_EMISSION"
inline constexpr auto kLitCutout = "Lit Cutout";  // two-sided, with holes where alpha is low
inline constexpr auto kLitTransparent = "Lit Transparent";
/// Glossy: a highlight and a reflection of "_Cube", or else of the sky, by "_Reflection" (0..1, times vertex alpha);
/// "_FresnelColor" tints the rim; "_SliceAmount" dissolves it, with an edge that glows by "_EmissionAmount".
inline constexpr auto kPaint = "Paint";
inline constexpr auto kGlass = "Glass";  // see-through and reflecting
/// Rippling and reflecting, also bent by "_DistortTex" and "_RefractionLayer"; vertex alpha fades it at the shore.
inline constexpr auto kWater = "Water";
inline constexpr auto kUnlit = "Unlit";                         // "_DispAmount" pushes vertices out along their normals
inline constexpr auto kUnlitTransparent = "Unlit Transparent";  // two-sided
inline constexpr auto kAdditive = "Additive";                   // two-sided

/// Gives a shader a second name.
void Alias(std::string name, std::string_view existing);
/// An image effect: GLSL ES 3.0 that declares its own uniforms and defines `vec4 Effect(vec2 uv)`. It may use
/// `vec4 Frame(vec2 uv)`, `vec4 Here()` (the frame's own pixel, cheaper), `vec2 FrameSize()` in pixels,
/// `vec3 WorldPosition(vec2 uv)` and `float Depth(vec2 uv)` in metres. A `half` source, when given, is drawn first into
/// a picture of half the width and height, which `source` reads through `vec4 Half(vec2 uv)`: a wide blur there costs a
/// quarter of the pixels.
void RegisterEffect(std::string name, std::string source, std::string half = {});
/// When the effect `first` comes straight before `second` on a camera, both run as one pass of `source` (and `half`),
/// which declares the uniforms of both and stands for the two in a row.
void RegisterFusedEffect(std::string_view first, std::string_view second, std::string source, std::string half = {});

/// The GLSL of an image effect's pass, and of the half-sized picture that it reads, if any.
struct EffectSource {
  std::string full;
  std::string half;
};

/// What a shader's name stands for.
struct Definition {
  enum class Kind {
    Lit,
    LitCutout,
    LitTransparent,
    Paint,
    Glass,
    Water,
    Unlit,
    UnlitTransparent,
    Additive,
    Ground,
    Puff,
    Effect
  };
  Kind kind = Kind::Lit;
  EffectSource effectSource;
};

/// The source registered for two effects in a row, or null.
const EffectSource* FusedSource(const Definition& first, const Definition& second);

// The engine's own: the terrain, and particles without a material.
inline constexpr auto kGround = "Ground";
inline constexpr auto kPuff = "Puff";

}  // namespace Shaders

/// A shader, by name, with its values. An unknown shader is a logged error and draws as kLit.
class Material {
 public:
  explicit Material(std::string_view shader = Shaders::kLit, Color color = kWhite, TexturePtr texture = {});

  int depthBias = 0;  // 1, 2...: wins over surfaces in the same plane, for road markings and skid marks
  int drawOrder = 0;  // among transparent things, lower first
  bool fog = true;
  bool twoSided = false;

  void SetShader(std::string_view shader);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  Color GetColor(std::string_view name) const;
  void SetTexture(std::string_view name, TexturePtr texture);
  TexturePtr GetTexture(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vec2 offset);
  Vec2 GetTextureOffset(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vec2 scale);
  void EnableKeyword(std::string_view keyword);

  void SetColor(Color value) { SetColor("_Color", value); }
  Color MainColor() const { return GetColor("_Color"); }
  void SetMainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }
  TexturePtr MainTexture() const { return GetTexture("_MainTex"); }

  // For the renderer.
  struct Property {
    std::string name;
    Vec4 value{};  // a float is its x
    TexturePtr texture{};
    Vec2 scale{1}, offset{};
  };
  const std::vector<Property>& Properties() const { return m_properties; }
  const Property* Find(std::string_view name) const;
  bool HasKeyword(std::string_view keyword) const;
  const Shaders::Definition& Definition() const { return *m_definition; }

 private:
  Property& FindOrAdd(std::string_view name);

  std::shared_ptr<const Shaders::Definition> m_definition;
  std::vector<Property> m_properties;
  std::vector<std::string> m_keywords;
};
using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(std::string_view shader, Color color = kWhite, TexturePtr texture = {}) {
  return std::make_shared<Material>(shader, color, std::move(texture));
}

}  // namespace cs
