#pragma once

#include "engine/Object.h"

#include <QQuaternion>
#include <QVector3D>

namespace world {

/// A scene object with a place in the world: x to the right, y upwards, z away from the camera.
/// Its local pose is relative to its parent when that is a transform too.
class Transform : public engine::Object {
    Q_OBJECT

public:
    QVector3D LocalPosition() const { return localPosition; }
    QQuaternion LocalRotation() const { return localRotation; }
    QVector3D LocalScale() const { return localScale; }
    void SetLocalPosition(QVector3D position);
    void SetLocalRotation(QQuaternion rotation);
    void SetLocalScale(QVector3D scale);

    QVector3D Position() const;
    QQuaternion Rotation() const;
    /// The product of all scales from the root down, axis by axis.
    QVector3D WorldScale() const;
    void SetPosition(QVector3D position);
    void SetRotation(QQuaternion rotation);

    /// The own z axis in world terms: into the table for something that faces the camera.
    QVector3D Forward() const;
    /// Turns anticlockwise about the own z axis.
    void Spin(float degrees);

    Transform* ParentTransform() const;
    /// The nearest T above this transform; null when there is none.
    template <class T>
    T* Ancestor() const {
        for (QObject* above = parent(); above; above = above->parent())
            if (T* match = qobject_cast<T*>(above))
                return match;
        return nullptr;
    }
    /// Becomes the last child of another transform without moving, turning or changing size in the world.
    void Reparent(Transform& newParent);
    void SetParent(QObject* parent) override;

protected:
    /// This transform, or one above it, moved, turned, changed size or found another parent.
    virtual void OnMoved() {}

private:
    template <typename T>
    void AssignAndMove(T& field, const T& value);
    /// Tells this transform and every one below it, and has the world drawn again.
    void Moved();

    QVector3D localPosition;
    QQuaternion localRotation;
    QVector3D localScale{1, 1, 1};
};

/// Half a turn about the vertical axis, without the rounding of a sine and a cosine.
inline const QQuaternion kHalfTurn{0, 0, 1, 0};

/// An anticlockwise turn in the plane of the table.
QQuaternion TurnAboutZ(float degrees);

} // namespace world
