/*
 * Draws every running camera and then the overlay through one pipeline that is built on first use
 * and rebuilt when its context is lost. For each camera, the running components fill a shared draw
 * queue, the scene is drawn from it, and image effects hand the picture from texture to texture
 * until the last one writes the camera's output. The queue, the shadow map and those textures
 * serve all cameras, so one camera must be finished before the next begins. Reading a target back
 * runs the same path for just the cameras aimed at it.
 */
#include "engine/render/renderer.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/gl/screen_passes.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/surface_pass.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/scenery.h"
#include "engine/render/shot.h"
#include "engine/render/terrain.h"

namespace cs::Renderer {
namespace {

Rect WholeScreen() { return {0, 0, float(Screen::Width()), float(Screen::Height())}; }

void Gather(const Shot& shot, DrawQueue& queue) {
  // Takes a plain `auto&` because Scenery's Submit is not const: it reuses its own lists from view
  // to view.
  const auto submit = [&](auto& component) { component.Submit(shot.view, queue); };
  queue.Clear();
  MeshRenderer::ForEachRunning(submit);
  Scenery::ForEachRunning(submit);
  Terrain::ForEachRunning(submit);
  TrailRenderer::ForEachRunning(submit);
  ParticleSystem::ForEachRunning(submit);
  SpriteRenderer::SubmitAll(shot.view, queue);
  if (shot.camera.showFlares) LensFlare::SubmitAll(shot.view, queue);
  queue.Sort();
}

/// A pass over the whole picture: one effect, or two in a row that have a fused source.
struct EffectPass {
  // Not owned: it points into a material's definition or at a fused source.
  const Shaders::EffectSource* source;
  std::vector<MaterialPtr> materials;
};

/// The passes of the camera's effects that want to run now.
std::vector<EffectPass> PrepareEffects(const Camera& camera) {
  std::vector<MaterialPtr> materials;
  for (Component* component : camera.Object().Components()) {
    auto* effect = dynamic_cast<ImageEffect*>(component);
    if (!effect || !effect->IsRunning() || !effect->material) continue;
    if (effect->material->Definition().kind != Shaders::Definition::Kind::Effect) continue;
    Guarded(effect, [&] {
      if (effect->Prepare()) materials.push_back(effect->material);
    });
  }
  std::vector<EffectPass> passes;
  for (const MaterialPtr& material : materials) {
    // Only a pass of one material may fuse, so no pass grows past two. If A, B and C could each
    // fuse with the next, the result is A with B, then C alone, which may still fuse with what
    // follows it.
    if (!passes.empty() && passes.back().materials.size() == 1) {
      const Shaders::Definition& before = passes.back().materials.front()->Definition();
      if (const Shaders::EffectSource* fused = Shaders::FusedSource(before, material->Definition())) {
        passes.back() = {fused, {passes.back().materials.front(), material}};
        continue;
      }
    }
    passes.push_back({&material->Definition().effectSource, {material}});
  }
  return passes;
}

/// The running cameras that `wanted` accepts, in drawing order.
std::vector<Camera*> Cameras(auto&& wanted) {
  std::vector<Camera*> cameras = Camera::Running(wanted);
  // False sorts before true, so cameras with a render target come first and a screen camera can
  // show what they drew. A target camera of depth 5 thus precedes a screen camera of depth -1.
  // Equal keys keep the order they came in.
  std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return std::pair(!camera->target, camera->depth); });
  return cameras;
}

void Clear(GLbitfield buffers, Color color) {
  // glClear obeys the depth mask, so with depth writes left off by an earlier draw the depth
  // buffer would keep its old values.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(buffers);
}

void BindSized(gl::TextureStore& store, Rect pixels) {
  const int width = int(pixels.width), height = int(pixels.height);
  if (!store.HasSize(width, height)) store.Fill(width, height, nullptr, {.mipmaps = false});
  store.BindAsTarget();
}

/// Everything that lives as long as the GL context.
class Pipeline {
 public:
  static Pipeline& Current() {
    static auto& current = *new std::optional<Pipeline>;  // outlives the driver's own clean-up
    // Must come before the pipeline is built, as its constructor already makes GL calls.
    gl::RequireContext();
    if (!current || current->m_screen.IsLost()) current.emplace();
    return *current;
  }

  Pipeline() {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // glClear ignores the viewport but obeys the scissor box. Without this test, a camera on part
    // of the screen would clear the pictures of the others.
    glEnable(GL_SCISSOR_TEST);
  }

  void BindScreen() { gl::HasWindow() ? glBindFramebuffer(GL_FRAMEBUFFER, 0) : BindSized(m_screen, WholeScreen()); }

  /// Blackens the screen, unless this camera is about to paint all of it.
  void ClearScreenFor(const Camera* first) {
    // A camera that keeps its background, or covers only part of the screen, would leave old
    // pixels showing.
    if (first && first->background != Camera::Background::Keep && first->PixelRect() == WholeScreen()) return;
    BindScreen();
    gl::SetViewport(WholeScreen());
    Clear(GL_COLOR_BUFFER_BIT, kBlack);
  }

  void DrawCamera(const Camera& camera) {
    // Leaves before anything is bound, so a camera with a NaN or infinite pose leaves its output
    // untouched.
    if (!IsFinite(camera.Object().Position()) || !IsFinite(camera.Object().Rotation())) return;
    const std::vector<EffectPass> effects = PrepareEffects(camera);
    const Shot shot(camera, &m_shadowAnchor);
    Gather(shot, m_queue);
    // Done before the scene's target is bound, so nothing bound in here can displace it.
    m_surfaces.Prepare(shot, m_queue);

    DrawScene(shot, effects.empty() ? BindOutput(camera) : BindStage(m_scene, camera));
    const gl::TextureStore* frame = &m_scene;
    // With three effects, the first reads m_scene and writes stage 0, the second reads 0 and
    // writes 1, and the third reads 1 and writes the output. Two stages are enough for any number,
    // as no pass reads the texture it writes, and m_scene stays intact for all of them.
    for (std::size_t i = 0; i < effects.size(); ++i) {
      const EffectPass& pass = effects[i];
      const bool halved = !pass.source->half.empty();
      if (halved) {
        BindStage(m_half, camera, 2);
        m_flat.DrawEffect(shot, pass.source->half, pass.materials, {.frame = *frame, .scene = m_scene});
      }
      gl::TextureStore& next = m_stages[i % m_stages.size()];
      // Bound only now, since the half-size draw above has changed the target.
      i + 1 == effects.size() ? BindOutput(camera) : BindStage(next, camera);
      m_flat.DrawEffect(shot, pass.source->full, pass.materials,
                        {.frame = *frame, .scene = m_scene, .half = halved ? &m_half : nullptr});
      frame = &next;
    }
  }

  void DrawOverlay(const DrawList& overlay) {
    BindScreen();
    gl::SetViewport(WholeScreen());
    m_flat.DrawOverlay(overlay, Screen::Size());
  }

 private:
  // Each returns the pixels that the camera draws in.
  Rect BindOutput(const Camera& camera) {
    camera.target ? camera.target->Store().BindAsTarget() : BindScreen();
    gl::SetViewport(camera.PixelRect());
    return camera.PixelRect();
  }
  /// A picture of the camera's size, or that many times smaller, rounded up.
  static Rect BindStage(gl::TextureStore& stage, const Camera& camera, int shrink = 1) {
    // A camera of 1281 by 721 pixels shrunk by 2 gets a stage of 641 by 361. The stage starts at
    // 0, 0 wherever the camera's rectangle lies on its output.
    const Vec2 size = glm::ceil(camera.PixelRect().Size() / float(shrink));
    const Rect pixels{0, 0, size.x, size.y};
    BindSized(stage, pixels);
    gl::SetViewport(pixels);
    return pixels;
  }

  void DrawScene(const Shot& shot, Rect pixels) {
    const Camera& camera = shot.camera;
    const bool plain = camera.background == Camera::Background::Color;
    // Depth is cleared for every camera, so a later one is not hidden by an earlier one's
    // geometry. Colour is cleared only for a plain background.
    Clear(GL_DEPTH_BUFFER_BIT | (plain ? GL_COLOR_BUFFER_BIT : 0), camera.backgroundColor);
    m_surfaces.Draw(shot, m_queue.opaque, gl::SurfacePass::Order::ByState);
    for (const Projector* projector : Projector::Running([](const Projector& one) { return bool(one.material); })) {
      m_surfaces.Project(shot, *projector, m_queue.opaque, pixels);
    }
    if (camera.background == Camera::Background::Sky) m_flat.DrawSky(shot);
    // Last, so that transparent surfaces blend over the sky and the projected materials too.
    m_surfaces.Draw(shot, m_queue.transparent);
  }

  gl::SurfacePass m_surfaces;
  Shot::ShadowAnchor m_shadowAnchor;  // of the map that m_surfaces keeps
  gl::ScreenPasses m_flat;
  DrawQueue m_queue;
  gl::TextureStore m_screen;                 // stands in for the window
  gl::TextureStore m_scene;                  // before the first image effect
  std::array<gl::TextureStore, 2> m_stages;  // between effects
  gl::TextureStore m_half;                   // that an effect draws at half the size, for itself
};

}  // namespace

void Draw(const DrawList& overlay) {
  Pipeline& pipeline = Pipeline::Current();
  gl::CollectGarbage();
  Texture::SendNew();
  gl::Counters() = {};
  const std::vector<Camera*> cameras = Cameras([](const Camera&) { return true; });
  // The cameras are sorted, so this is the first to paint on the screen.
  const auto firstOnScreen = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->target; });
  pipeline.ClearScreenFor(firstOnScreen == cameras.end() ? nullptr : *firstOnScreen);
  for (const Camera* camera : cameras) pipeline.DrawCamera(*camera);
  pipeline.DrawOverlay(overlay);
}

Image Read(Texture& target) {
  // A game that is not drawn, only read from, must still let go of what went since.
  gl::CollectGarbage();
  Pipeline& pipeline = Pipeline::Current();
  for (const Camera* camera : Cameras([&](const Camera& one) { return one.target.get() == &target; }))
    pipeline.DrawCamera(*camera);
  // Bound again because the loop may have drawn no camera at all, in which case the target's
  // present content is read.
  target.Store().BindAsTarget();
  return gl::ReadPixels(target.Width(), target.Height());
}

void Finish() {
  if (gl::ContextNumber() > 0) glFinish();
}

Image Capture() {
  Pipeline::Current().BindScreen();
  Image image = gl::ReadPixels(Screen::Width(), Screen::Height());
  // Drawing can leave any alpha in the frame, which would make the saved picture partly
  // see-through.
  for (Color32& pixel : image.pixels) pixel.a = 255;
  return image;
}

Statistics LastFrame() { return gl::Counters(); }

}  // namespace cs::Renderer
