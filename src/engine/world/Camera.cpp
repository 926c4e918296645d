/*
 * Maps points between the viewport and the world, and builds rays from the camera through viewport
 * points. The conversions rest on VisibleSize, which grows in proportion to the distance from the
 * camera, so ViewportToWorld and WorldToViewport undo each other. Nothing is cached here: a new
 * field of view is stored, the view is invalidated, and later calls compute with the new angle.
 */
#include "engine/world/Camera.h"

#include "engine/Screen.h"
#include "engine/world/View.h"

#include <QtMath>

namespace world {

Camera& Camera::Main() {
    static Camera camera;
    return camera;
}

void Camera::SetFieldOfView(float degrees) {
    fieldOfView = degrees;
    View::Invalidate();
}

float Camera::Aspect() const {
    return float(engine::Screen::Current().Width()) / float(engine::Screen::Current().Height());
}

// With 60 degrees and z = 0 the height is 2 * 10 * tan(30 degrees), about 11.55 units. At z = -10
// it is 0, so WorldToViewport needs points off that plane.
QSizeF Camera::VisibleSize(float z) const {
    const float height = 2 * (z + kDistance) * std::tan(qDegreesToRadians(fieldOfView) / 2);
    return {height * Aspect(), height};
}

QVector3D Camera::ViewportToWorld(QVector3D viewportPoint) const {
    const float z = viewportPoint.z() - kDistance;
    const QSizeF visible = VisibleSize(z);
    return {(viewportPoint.x() - 0.5f) * float(visible.width()), (viewportPoint.y() - 0.5f) * float(visible.height()),
            z};
}

QVector3D Camera::WorldToViewport(QVector3D worldPoint) const {
    const QSizeF visible = VisibleSize(worldPoint.z());
    return {worldPoint.x() / float(visible.width()) + 0.5f, worldPoint.y() / float(visible.height()) + 0.5f,
            worldPoint.z() + kDistance};
}

QVector3D Camera::PointOnTable(QPointF viewportPoint) const {
    return ViewportToWorld({float(viewportPoint.x()), float(viewportPoint.y()), kDistance});
}

Ray Camera::RayThrough(QPointF viewportPoint) const {
    return {kPosition, (PointOnTable(viewportPoint) - kPosition).normalized()};
}

} // namespace world
