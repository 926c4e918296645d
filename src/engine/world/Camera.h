#pragma once

#include <QPointF>
#include <QSizeF>
#include <QVector3D>

namespace world {

struct Ray {
    QVector3D origin;
    /// Of length 1.
    QVector3D direction;
};

/// The perspective camera that looks along z at the table, which is the plane z = 0.
/// Viewport points run from (0, 0) at the bottom left of the screen to (1, 1); their z is the distance from the camera.
class Camera {
public:
    static constexpr float kDistance = 10;
    static constexpr float kDefaultFieldOfView = 60;
    static constexpr QVector3D kPosition{0, 0, -kDistance};

    explicit Camera(float degrees = kDefaultFieldOfView) : fieldOfView(degrees) {}
    /// The one that the world is drawn through.
    static Camera& Main();

    /// The vertical angle, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees);

    /// The screen's width over its height.
    float Aspect() const;
    /// How much of the plane at that z is on screen, in world units.
    QSizeF VisibleSize(float z = 0) const;

    QVector3D ViewportToWorld(QVector3D viewportPoint) const;
    QVector3D WorldToViewport(QVector3D worldPoint) const;
    /// The point of the table that is seen at that place of the viewport.
    QVector3D PointOnTable(QPointF viewportPoint) const;
    Ray RayThrough(QPointF viewportPoint) const;

private:
    float fieldOfView;
};

} // namespace world
