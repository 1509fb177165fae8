/*
 * Converts between the world and screen pixels for a camera. PixelRect turns the viewport into
 * pixels of the target or the screen, ProjectionMatrix takes its aspect from that, and RayThrough
 * and ToScreen use both in opposite directions.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/platform.h"

namespace cs {

Ref<Camera> Camera::Main() {
  Camera* main = nullptr;
  ForEachRunning([&](Camera& camera) {
    // The first match in running order wins; without one the result is empty.
    if (!main && camera.Object().HasTag("MainCamera")) main = &camera;
  });
  return main;
}

Rect Camera::PixelRect() const {
  const Vec2 size = target ? Vec2(target->Width(), target->Height()) : Screen::Size();
  const Vec2 low = glm::round(viewport.Min() * size);
  // Edges are rounded rather than sizes, so neighbours meet without a gap: 100 pixels split at
  // 0.333 give 33 and 67. The minimum of 1 keeps the aspect from dividing by zero.
  const Vec2 extent = glm::max(glm::round(viewport.Max() * size) - low, 1.f);
  return {low.x, low.y, extent.x, extent.y};
}

Mat4 Camera::ProjectionMatrix() const {
  if (projection) return *projection;
  const Rect pixels = PixelRect();
  const float aspect = pixels.width / pixels.height;
  if (!orthographic) return glm::perspectiveLH_NO(Clamp(fieldOfView, 0.1f, 179) * kDegToRad, aspect, nearClip, farClip);
  const float halfWidth = orthographicSize * aspect;
  return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
  const Rect pixels = PixelRect();
  const Vec2 clip = (screenPoint - pixels.Min()) / pixels.Size() * 2.f - 1.f;
  const Mat4 unproject = glm::inverse(ProjectionMatrix());
  const auto atDepth = [&](float clipDepth) {
    const Vec4 point = unproject * Vec4(clip, clipDepth, 1);
    return Vec3(point) / point.w;
  };
  const Pose& pose = Object().WorldPose();
  // Clip depth -1 is the near plane, so the ray starts there and not at the camera. The second
  // depth only gives the direction.
  const Vec3 start = atDepth(-1);
  return {pose.position + pose.rotation * start, pose.rotation * Normalized(atDepth(0.5f) - start)};
}

Vec3 Camera::ToScreen(Vec3 worldPoint) const {
  const Vec3 local = Object().DirectionToLocal(worldPoint - Object().Position());
  const Vec4 clip = ProjectionMatrix() * Vec4(local, 1);
  // In perspective w is 0 for a point level with the camera, which has no place on screen; the
  // viewport's centre stands in. The returned z is the depth along the view, negative behind the
  // camera.
  const Vec2 fraction = clip.w == 0 ? Vec2(0.5f) : Vec2(clip) / clip.w * 0.5f + 0.5f;
  const Rect pixels = PixelRect();
  return {pixels.Min() + fraction * pixels.Size(), local.z};
}

}  // namespace cs
