#pragma once

#include "engine/world/Camera.h"
#include "engine/world/Transform.h"

#include <limits>
#include <optional>

namespace world {

/// A box whose sides are parallel to the world's axes.
struct Bounds {
    QVector3D min;
    QVector3D max;

    QVector3D Centre() const { return (min + max) / 2; }
};

/// A box that rays can hit: the unit cube, placed, turned and sized by its transform. Rays pass through an inactive
/// one.
class BoxCollider final : public Transform {
    Q_OBJECT

public:
    ~BoxCollider() override;

    Bounds WorldBounds() const;
    /// How far along the ray the box begins. A ray that starts inside it does not hit it.
    std::optional<float> DistanceAlong(const Ray& ray) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The nearest active collider that the ray meets within that length, or null.
BoxCollider* Raycast(const Ray& ray, float length = std::numeric_limits<float>::infinity());

} // namespace world
