#pragma once
// The orthographic camera. It looks along +z from its object's position; its view is
// 2 × OrthographicSize world units high and Aspect times as wide, centred on the object (its
// rotation about the view axis turns the view). Only what lies between the near and far planes
// (distances along +z from the camera) is drawn.
//
// Screen space: pixels of the output, x to the right, y up, origin at the bottom-left corner; a
// screen point's z is the distance in front of the camera. Viewport space is the same with 0..1.
//
// The main camera is the first active, enabled camera tagged "MainCamera", else the first active,
// enabled camera; nullptr when there is none.

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/Color.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {

class Camera : public Component {
public:
    ~Camera() override;

    static Camera* Main();

    // Fields: "orthographicSize", "nearClipPlane", "farClipPlane", "backgroundColor", "aspect".
    void LoadFields(const FieldReader& fields) override;

    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float halfHeight) { m_orthographicSize = halfHeight; }
    // Width over height: the output's unless set.
    float Aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect = 0.0f; }
    // The output size in pixels (the renderer's screen).
    int PixelWidth() const;
    int PixelHeight() const;
    float NearClipPlane() const { return m_near; }
    void SetNearClipPlane(float distance) { m_near = distance; }
    float FarClipPlane() const { return m_far; }
    void SetFarClipPlane(float distance) { m_far = distance; }
    Color BackgroundColor() const { return m_background; }
    void SetBackgroundColor(Color c) { m_background = c; }

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;

    // The box the camera sees, in world space, z from the near to the far plane.
    engine::Bounds ViewBounds() const;
    // World to output pixels with the origin at the top-left corner (what the backends draw in).
    Matrix2D WorldToPixelMatrix() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float m_orthographicSize = 5.0f;
    float m_aspect = 0.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    Color m_background{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace engine
