/*
 * Flips a camera's image left to right on the first frame, then lets the car's canControl switch
 * the camera on later frames.
 */
#include "game/vehicle/visuals/mirror.h"

#include "engine/render/camera.h"
#include "game/vehicle/car_controller.h"

namespace cs {

void Quorv1_Mirror::OnFrame() {
  if (m_camera) {
    m_camera->SetEnabled(carController->canControl);
    return;
  }
  m_camera = Get<Camera>();
  m_camera->projection.reset();
  m_camera->projection = m_camera->ProjectionMatrix() * Placement({}, {}, {-1, 1, 1});
  // Negating x reverses the winding of triangles, so without this the front faces would be culled.
  m_camera->invertCulling = true;
  carController = Object().GetInParents<Quorv1_CarControllerV3>();
}

}  // namespace cs
