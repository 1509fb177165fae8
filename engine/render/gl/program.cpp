/*
 * Compiles and links a pair of shaders, then lists the active uniforms so that values can be set
 * by name. A failed compile or link leaves the program invalid with an empty list, and the setters
 * then find nothing and return. The setters act on the program in use, so Use must come first.
 */
#include "engine/render/gl/program.h"

#include "engine/platform/log.h"

namespace cs::gl {
namespace {

// The version directive must come first in a shader, so this goes before the whole source, defines
// included.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\nprecision highp sampler2DShadow;\n";
constexpr int kLogLength = 1024;

bool Attach(GLuint program, GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const std::string whole = Concat(kPreamble, source);
  const char* text = whole.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char log[kLogLength] = "";
    glGetShaderInfoLog(shader, kLogLength, nullptr, log);
    Log::Error("A shader does not compile: ", std::string_view(log));
  }
  glAttachShader(program, shader);
  // Only marks it for deletion: the shader lives on while it is attached to the program.
  glDeleteShader(shader);
  return compiled;
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment) {
  if (!Attach(m_program, GL_VERTEX_SHADER, vertex) || !Attach(m_program, GL_FRAGMENT_SHADER, fragment)) return;
  glLinkProgram(m_program);
  GLint linked = 0;
  glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
  m_valid = linked;
  if (m_valid) {
    ListUniforms();
    return;
  }
  char log[kLogLength] = "";
  glGetProgramInfoLog(m_program, kLogLength, nullptr, log);
  Log::Error("A shader does not link: ", std::string_view(log));
}

void Program::ListUniforms() {
  // The glUniform1i call below writes to the program in use.
  Use();
  GLint count = 0;
  glGetProgramiv(m_program, GL_ACTIVE_UNIFORMS, &count);
  int nextUnit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[128] = "";
    GLint size = 0;
    Uniform& uniform = m_uniforms.emplace_back();
    glGetActiveUniform(m_program, i, sizeof name, nullptr, &size, &uniform.type, name);
    // Arrays are reported as name[0]; cutting at the bracket lets callers use the plain name.
    // Without a bracket, find gives npos and the name stays whole.
    uniform.name = std::string_view(name).substr(0, std::string_view(name).find('['));
    uniform.location = glGetUniformLocation(m_program, name);
    if (uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_CUBE || uniform.type == GL_SAMPLER_2D_SHADOW) {
      // Each sampler keeps a unit of its own, so a texture need only be bound to that unit.
      uniform.unit = nextUnit++;
      glUniform1i(uniform.location, uniform.unit);
    }
  }
}

Program::Uniform* Program::Find(std::string_view name) {
  const auto found = std::ranges::find(m_uniforms, name, &Uniform::name);
  return found == m_uniforms.end() ? nullptr : &*found;
}

void Program::Set(std::string_view name, Vec4 value) {
  Uniform* uniform = Find(name);
  // Skips the call when the value is unchanged. The stored zero matches what GL gives uniforms at
  // linking, so a first zero may be skipped too.
  if (!uniform || std::exchange(uniform->value, value) == value) return;
  switch (uniform->type) {
    case GL_FLOAT:
      return glUniform1fv(uniform->location, 1, &value.x);
    case GL_FLOAT_VEC2:
      return glUniform2fv(uniform->location, 1, &value.x);
    case GL_FLOAT_VEC3:
      return glUniform3fv(uniform->location, 1, &value.x);
    case GL_FLOAT_VEC4:
      return glUniform4fv(uniform->location, 1, &value.x);
    case GL_INT:
      return glUniform1i(uniform->location, RoundToInt(value.x));
  }
}

void Program::Set(std::string_view name, const Mat4& value) {
  if (const Uniform* uniform = Find(name)) glUniformMatrix4fv(uniform->location, 1, GL_FALSE, &value[0].x);
}

void Program::SetArray(std::string_view name, const std::vector<Vec4>& values) {
  const Uniform* uniform = Find(name);
  if (uniform && !values.empty()) glUniform4fv(uniform->location, GLsizei(values.size()), &values[0].x);
}

// A uniform that is not a sampler also gives -1, its default unit.
int Program::UnitOf(std::string_view name) {
  const Uniform* uniform = Find(name);
  return uniform ? uniform->unit : -1;
}

}  // namespace cs::gl
