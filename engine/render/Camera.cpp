/*
 * Keeps a list of the enabled cameras and converts points between world, viewport, screen and
 * output pixels. Enabling appends a camera to the list and disabling or destroying removes it, and
 * Main picks from what is there. The screen conversions go through the viewport ones, which place
 * the camera by its position and rotation at unit scale, so scaling the object does not zoom the
 * view. Sizes are read from the renderer at each call and nothing is cached, so a resized output
 * takes effect at once.
 */
#include "engine/render/Camera.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::Main() {
    auto& all = Cameras();
    // The list is in order of enabling, so a camera that is disabled and enabled again goes to the
    // back and may lose its place as the main one.
    for (Camera* c : all)
        if (c->GetObject().CompareTag("MainCamera")) return c;
    return all.empty() ? nullptr : all.front();
}


// Main would return a dangling pointer if a camera died while listed. Removing one that is already
// out of the list changes nothing.
Camera::~Camera() { OnDisabled(); }

void Camera::OnEnabled() { Cameras().push_back(this); }

void Camera::OnDisabled() {
    auto& all = Cameras();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Camera::LoadFields(const FieldReader& fields) {
    // The negated comparison also refuses NaN, which "<= 0" would let through.
    if (fields.Read("orthographicSize", m_orthographicSize) && !(m_orthographicSize > 0.0f))
        fields.Fail("orthographicSize", "must be above 0");
    fields.Read("nearClipPlane", m_near);
    fields.Read("farClipPlane", m_far);
    // Checked after both reads, so a single field is also held against the other's current value:
    // a near plane of 2000 alone fails against the default far plane of 1000.
    if (m_far <= m_near) fields.Fail("farClipPlane", "must be beyond the near clip plane");
    fields.Read("backgroundColor", m_background);
    if (fields.Read("aspect", m_aspect) && !(m_aspect > 0.0f)) fields.Fail("aspect", "must be above 0");
}

float Camera::Aspect() const {
    if (m_aspect > 0.0f) return m_aspect;
    return static_cast<float>(PixelWidth()) / static_cast<float>(std::max(1, PixelHeight()));
}

int Camera::PixelWidth() const { return Renderer::ScreenSize().x; }
int Camera::PixelHeight() const { return Renderer::ScreenSize().y; }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform& t = GetTransform();
    const Vector3 pos = t.Position();
    const float halfH = m_orthographicSize;
    const float halfW = halfH * Aspect();
    // Maps 0..1 to -1..1 and then to half extents: with size 5 and aspect 2, viewport (1, 0.5)
    // becomes local (10, 0).
    const Vector2 local{(viewport.x * 2.0f - 1.0f) * halfW, (viewport.y * 2.0f - 1.0f) * halfH};
    const Vector2 world = Matrix2D::TRS(pos.XY(), t.Rotation(), {1.0f, 1.0f}).MultiplyPoint(local);
    return {world, pos.z + viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    const Vector3 pos = t.Position();
    const float halfH = m_orthographicSize;
    const float halfW = halfH * Aspect();
    const Vector2 local = Matrix2D::TRS(pos.XY(), t.Rotation(), {1.0f, 1.0f}).Inverse().MultiplyPoint(world.XY());
    return {(local.x / halfW + 1.0f) * 0.5f, (local.y / halfH + 1.0f) * 0.5f, world.z - pos.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float w = static_cast<float>(PixelWidth());
    const float h = static_cast<float>(PixelHeight());
    return ViewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Bounds Camera::ViewBounds() const {
    // Rotation is about z only, so four corners give the full x and y range; taking two at the
    // near plane and two at the far plane covers z as well.
    Bounds b = Bounds::FromPoint(ViewportToWorldPoint({0.0f, 0.0f, m_near}));
    b.Encapsulate(ViewportToWorldPoint({1.0f, 0.0f, m_near}));
    b.Encapsulate(ViewportToWorldPoint({1.0f, 1.0f, m_far}));
    b.Encapsulate(ViewportToWorldPoint({0.0f, 1.0f, m_far}));
    return b;
}

Matrix2D Camera::WorldToPixelMatrix() const {
    const Transform& t = GetTransform();
    const float w = static_cast<float>(PixelWidth());
    const float h = static_cast<float>(PixelHeight());
    // Pixels per world unit: an output 1080 high with size 5 gives 108. The horizontal scale is
    // the same unless an aspect was set, in which case the picture is stretched to fill the width.
    const float ppu = h / (2.0f * m_orthographicSize);
    const float ppuX = w / (2.0f * m_orthographicSize * Aspect());
    // Camera local (centre origin, y up) to pixels (top-left origin, y down).
    const Matrix2D toPixels{ppuX, 0.0f, 0.0f, -ppu, w * 0.5f, h * 0.5f};
    return toPixels * Matrix2D::TRS(t.Position().XY(), t.Rotation(), {1.0f, 1.0f}).Inverse();
}

}  // namespace engine
