/*
 * Keeps the enabled cameras in one shared list, picks the one to draw with and converts between
 * world and screen positions. Cameras join the list in OnEnabled and leave it in OnDisabled or the
 * destructor. Both conversions build on the same projection matrix and the object's position and
 * rotation, so they must change together to stay inverse to each other.
 */
#include "platform/render/camera.h"

#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/render/active_list.h"

namespace sw {
namespace {

ActiveList<Camera>& Cameras() {
  static ActiveList<Camera> list;
  return list;
}

}  // namespace

Camera* Camera::main() {
  for (Camera* c : Cameras().items())
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

Camera* Camera::Drawing() {
  if (Camera* m = main()) return m;
  return Cameras().items().empty() ? nullptr : Cameras().items().front();
}

void Camera::OnEnabled() {
  Cameras().Add(this);
}
void Camera::OnDisabled() {
  Cameras().Remove(this);
}
// Leaves the list here too, so that no pointer to a destroyed camera stays in it.
Camera::~Camera() {
  Cameras().Remove(this);
}

float Camera::aspect() const {
  int h = Screen::height();
  // A screen without height counts as square, which avoids a division by zero.
  return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
  return Matrix4::RigidInverse(transform().position(), transform().rotation());
}

Matrix4 Camera::projectionMatrix() const {
  return Matrix4::Perspective(fieldOfView_, aspect(), near_, far_);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 view = worldToCameraMatrix().MultiplyPoint(world);
  Matrix4 p = projectionMatrix();
  float depth = view.z;
  // The projection copies view z into w, so dividing by depth is the perspective divide; a tiny
  // value replaces a depth of exactly zero.
  float w = depth != 0 ? depth : 1e-6f;
  float ndcX = (p.at(0, 0) * view.x) / w, ndcY = (p.at(1, 1) * view.y) / w;
  return {(ndcX * 0.5f + 0.5f) * static_cast<float>(Screen::width()),
          (ndcY * 0.5f + 0.5f) * static_cast<float>(Screen::height()), depth};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  Matrix4 p = projectionMatrix();
  float ndcX = screen.x / static_cast<float>(Screen::width()) * 2 - 1;
  float ndcY = screen.y / static_cast<float>(Screen::height()) * 2 - 1;
  // Undoes the projection at depth 1, where the divide changes nothing. On a screen 540 pixels
  // wide, x = 270 gives ndcX 0, straight ahead, and x = 540 gives 1, the right edge.
  Vector3 local{ndcX / p.at(0, 0), ndcY / p.at(1, 1), 1};
  return Ray(transform().position(), transform().rotation() * local);
}

}  // namespace sw
