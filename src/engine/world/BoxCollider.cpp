/*
 * Keeps a list of the enabled box colliders and finds the nearest one that a ray enters. Raycast
 * asks each collider for its distance, which is measured in the box's own frame, where the sides
 * line up with the axes.
 */
#include "engine/world/BoxCollider.h"

#include <algorithm>
#include <vector>

namespace world {
namespace {

/// A point on a box's surface counts as inside it, whichever way the last digit was rounded.
constexpr float kSkin = 1e-4f;

std::vector<BoxCollider*> activeColliders;

QVector3D Abs(QVector3D vector) {
    return {std::abs(vector.x()), std::abs(vector.y()), std::abs(vector.z())};
}

} // namespace

// Erasing a collider that is no longer listed does nothing, so this is harmless after OnDisable
// and keeps dangling pointers out of the list.
BoxCollider::~BoxCollider() {
    std::erase(activeColliders, this);
}

void BoxCollider::OnEnable() {
    activeColliders.push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(activeColliders, this);
}

Bounds BoxCollider::WorldBounds() const {
    const QVector3D half = WorldScale() / 2;
    const QQuaternion rotation = Rotation();
    // Adds up how far each rotated half edge reaches along the world axes. A cube of side 2 turned
    // by 45 degrees about z reaches about 1.41 in x and y.
    const QVector3D reach = Abs(rotation.rotatedVector({half.x(), 0, 0})) +
                            Abs(rotation.rotatedVector({0, half.y(), 0})) +
                            Abs(rotation.rotatedVector({0, 0, half.z()}));
    return {Position() - reach, Position() + reach};
}

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const {
    const QQuaternion intoBox = Rotation().conjugated();
    const QVector3D origin = intoBox.rotatedVector(ray.origin - Position());
    const QVector3D direction = intoBox.rotatedVector(ray.direction);
    const QVector3D half = Abs(WorldScale()) / 2 + QVector3D(kSkin, kSkin, kSkin);

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two sides never crosses them, and dividing would fail; it misses
        // unless it already runs between them.
        if (qFuzzyIsNull(direction[axis])) {
            if (std::abs(origin[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        const float toLowSide = (-half[axis] - origin[axis]) / direction[axis];
        const float toHighSide = (half[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(toLowSide, toHighSide));
        leave = std::min(leave, std::max(toLowSide, toHighSide));
    }
    // A negative entry means that the ray starts inside the box or has it behind, and neither
    // counts as a hit.
    if (enter < 0 || enter > leave)
        return std::nullopt;
    return enter;
}

BoxCollider* Raycast(const Ray& ray, float length) {
    BoxCollider* nearest = nullptr;
    for (BoxCollider* collider : activeColliders) {
        if (const auto distance = collider->DistanceAlong(ray); distance && *distance <= length) {
            nearest = collider;
            // Shortening the ray to each hit leaves only colliders at least as near to replace it.
            length = *distance;
        }
    }
    return nearest;
}

} // namespace world
