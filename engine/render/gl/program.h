#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/gl/context.h"

namespace cs::gl {

/// A linked pair of shaders. Setting a uniform that it does not use does nothing.
class Program {
 public:
  /// The sources come without their version line. A fault in them is a logged error.
  Program(std::string_view vertex, std::string_view fragment);

  bool IsValid() const { return m_valid; }
  void Use() const { glUseProgram(m_program); }

  // For the program in use.
  /// Takes as many components as the uniform has.
  void Set(std::string_view name, Vec4 value);
  void Set(std::string_view name, float value) { Set(name, Vec4(value)); }
  void Set(std::string_view name, Vec3 value) { Set(name, Vec4(value, 0)); }
  void Set(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
  void Set(std::string_view name, const Mat4& value);
  void SetArray(std::string_view name, const std::vector<Vec4>& values);
  /// The texture unit of a sampler, or -1.
  int UnitOf(std::string_view name);

 private:
  struct Uniform {
    std::string name;
    GLint location = -1;
    GLenum type = 0;
    int unit = -1;
    Vec4 value{};
  };

  void ListUniforms();
  Uniform* Find(std::string_view name);

  Handle m_program{Handle::Kind::Program};
  bool m_valid = false;
  std::vector<Uniform> m_uniforms;
};

}  // namespace cs::gl
