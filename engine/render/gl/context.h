#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace cs::gl {

/// Makes an offscreen context unless a window has given one. Throws std::runtime_error without OpenGL ES 3.
void RequireContext();
/// For the window: its context is current from now on, or is about to go.
void UseWindowContext(bool inUse);
bool HasWindow();
/// Changes with the context; what was made under another number is gone.
int ContextNumber();
/// Deletes the objects whose handles went since the last call.
void CollectGarbage();

/// Owns one GL object. It may be dropped at any time and on any thread, also after its context.
class Handle {
 public:
  enum class Kind { Buffer, Texture, Framebuffer, VertexArray, Program };

  explicit Handle(Kind kind);
  ~Handle();
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  operator GLuint() const { return m_name; }
  bool IsLost() const { return m_context != ContextNumber(); }

 private:
  Kind m_kind;
  GLuint m_name = 0;
  int m_context = ContextNumber();
};

}  // namespace cs::gl
