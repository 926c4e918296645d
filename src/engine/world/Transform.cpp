/*
 * Keeps a local pose for each transform and works out the world pose on demand by walking up the
 * parents; nothing is cached. World setters convert their value to the parent's space and pass it
 * to the local setters. A changed value ends in Moved, which notifies the transforms below and
 * marks the view stale.
 */
#include "engine/world/Transform.h"

#include "engine/world/View.h"

namespace world {
namespace {

/// An axis that is scaled to nothing has no inverse; the value passes through unchanged.
QVector3D Unscale(QVector3D value, QVector3D scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0)
            value[axis] /= scale[axis];
    }
    return value;
}

} // namespace

template <typename T>
void Transform::AssignAndMove(T& field, const T& value) {
    // Setting an equal value stops here, so it neither calls OnMoved down the tree nor causes a
    // redraw.
    if (field == value)
        return;
    field = value;
    Moved();
}

void Transform::Moved() {
    OnMoved();
    View::Invalidate();
    // Only direct Transform children are followed, which matches ParentTransform: a plain object
    // in between breaks the chain of poses.
    for (QObject* child : children())
        if (auto* below = qobject_cast<Transform*>(child))
            below->Moved();
}

void Transform::SetLocalPosition(QVector3D position) {
    AssignAndMove(localPosition, position);
}

void Transform::SetLocalRotation(QQuaternion rotation) {
    AssignAndMove(localRotation, rotation);
}

void Transform::SetLocalScale(QVector3D scale) {
    AssignAndMove(localScale, scale);
}

QVector3D Transform::Position() const {
    QVector3D position = localPosition;
    // Scale, then turn, then shift, one parent at a time: local x 1 under an unturned parent at x
    // 10 with scale 2 gives 12.
    for (const Transform* above = ParentTransform(); above; above = above->ParentTransform())
        position = above->localPosition + above->localRotation.rotatedVector(above->localScale * position);
    return position;
}

QQuaternion Transform::Rotation() const {
    const Transform* above = ParentTransform();
    return above ? above->Rotation() * localRotation : localRotation;
}

QVector3D Transform::WorldScale() const {
    const Transform* above = ParentTransform();
    return above ? above->WorldScale() * localScale : localScale;
}

void Transform::SetPosition(QVector3D position) {
    if (const Transform* above = ParentTransform()) {
        // Undoes the steps of Position in reverse: 12 - 10 = 2, then 2 / 2 = 1. The conjugate is
        // the inverse only for rotations of unit length.
        const QVector3D offset = above->Rotation().conjugated().rotatedVector(position - above->Position());
        position = Unscale(offset, above->WorldScale());
    }
    SetLocalPosition(position);
}

void Transform::SetRotation(QQuaternion rotation) {
    const Transform* above = ParentTransform();
    SetLocalRotation(above ? above->Rotation().conjugated() * rotation : rotation);
}

QVector3D Transform::Forward() const {
    return Rotation().rotatedVector({0, 0, 1});
}

void Transform::Spin(float degrees) {
    // Normalising keeps rounding errors from building up over many small turns.
    SetLocalRotation((localRotation * TurnAboutZ(degrees)).normalized());
}

Transform* Transform::ParentTransform() const {
    return qobject_cast<Transform*>(parent());
}

void Transform::Reparent(Transform& newParent) {
    // The world pose has to be read before the parent changes, since it is derived from the
    // parents.
    const QVector3D position = Position();
    const QQuaternion rotation = Rotation();
    const QVector3D scale = WorldScale();
    SetParent(&newParent);
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(Unscale(scale, newParent.WorldScale()));
}

void Transform::SetParent(QObject* parent) {
    Object::SetParent(parent);
    // The local pose stays as it was, but under another parent it means another world pose.
    Moved();
}

QQuaternion TurnAboutZ(float degrees) {
    return QQuaternion::fromAxisAndAngle(0, 0, 1, degrees);
}

} // namespace world
