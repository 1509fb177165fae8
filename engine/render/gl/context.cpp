/*
 * Tracks who supplies the current GL context and numbers each change of it, so that handles can
 * tell whether their object still exists. A handle creates its object at once, but on destruction
 * only queues the name. CollectGarbage deletes the queued names later, and must run on the thread
 * where the context is current. RequireContext has to come before the first handle, unless a
 * window has announced its context.
 */
#include "engine/render/gl/context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace cs::gl {
namespace {

enum class Owner { Nobody, Offscreen, Window };

Owner owner = Owner::Nobody;
// Atomic, since handles may compare it on other threads while the context changes.
std::atomic<int> contextNumber = 0;

struct Garbage {
  struct Entry {
    Handle::Kind kind;
    GLuint name;
    int context;
  };
  std::mutex mutex;
  std::vector<Entry> entries;

  /// Never destroyed: static meshes and textures drop their handles as the process ends.
  static Garbage& Shared() {
    static Garbage& garbage = *new Garbage;
    return garbage;
  }
};

/// A software rasteriser frees and allocates its bins each frame; handing that memory back to the system every time
/// doubles the frame time in page faults.
void KeepFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  // Blocks under 32 MiB come from the heap; larger ones get mappings of their own, which go back
  // to the system when freed.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

bool MakeOffscreenContext(EGLDisplay display) {
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API))
    return false;
  const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint found = 0;
  if (!eglChooseConfig(display, wanted, &config, 1, &found) || found == 0) return false;
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
  // No surface is bound, so drawing needs a framebuffer object.
  return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

void ChangeOwner(Owner next) {
  owner = next;
  ++contextNumber;
  KeepFreedMemory();
}

}  // namespace

void RequireContext() {
  if (owner != Owner::Nobody) return;
  if (!MakeOffscreenContext(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) &&
      !MakeOffscreenContext(eglGetDisplay(EGL_DEFAULT_DISPLAY))) {
    throw std::runtime_error("Cannot draw: this system offers no OpenGL ES 3.");
  }
  ChangeOwner(Owner::Offscreen);
}

// Giving up the window leaves no owner, so the next RequireContext builds an offscreen context.
void UseWindowContext(bool inUse) { ChangeOwner(inUse ? Owner::Window : Owner::Nobody); }

bool HasWindow() { return owner == Owner::Window; }

int ContextNumber() { return contextNumber; }

void CollectGarbage() {
  Garbage& garbage = Garbage::Shared();
  const std::lock_guard lock(garbage.mutex);
  for (const auto& [kind, name, context] : std::exchange(garbage.entries, {})) {
    // The name died with its context, and in the present one it may belong to another object.
    if (context != contextNumber) continue;
    switch (kind) {
      case Handle::Kind::Buffer:
        glDeleteBuffers(1, &name);
        break;
      case Handle::Kind::Texture:
        glDeleteTextures(1, &name);
        break;
      case Handle::Kind::Framebuffer:
        glDeleteFramebuffers(1, &name);
        break;
      case Handle::Kind::VertexArray:
        glDeleteVertexArrays(1, &name);
        break;
      case Handle::Kind::Program:
        glDeleteProgram(name);
        break;
    }
  }
}

Handle::Handle(Kind kind) : m_kind(kind) {
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &m_name);
      break;
    case Kind::Texture:
      glGenTextures(1, &m_name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &m_name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &m_name);
      break;
    case Kind::Program:
      m_name = glCreateProgram();
      break;
  }
}

Handle::~Handle() {
  Garbage& garbage = Garbage::Shared();
  const std::lock_guard lock(garbage.mutex);
  // No GL call here: this thread may have no context, or the context may be gone.
  garbage.entries.push_back({m_kind, m_name, m_context});
}

}  // namespace cs::gl
