// A pooled cloud behind the table. It drifts to the right and switches itself off once it is well out of sight.
#pragma once

#include "engine/world/Transform.h"

#include <QRectF>

/// What the camera sees at the distance of that transform; y runs upwards, so `top()` is the lowest edge.
QRectF ViewBoundsAt(const world::Transform& transform);

class Cloud final : public world::Transform {
public:
    enum class Orientation { Portrait, Landscape };

    static constexpr float OFFSET_OUT_SCREEN = 5;

    Cloud(QString picture, float opacity) : picture(std::move(picture)), opacity(opacity) {}

    float scalePortrait = 0.3F;
    float scaleLandscape = 0.6F;
    /// In units a second.
    float speed = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void FitToScreen();

    QString picture;
    float opacity;
    Orientation currentOrientation = Orientation::Portrait;
    QPointF vectPos;
    float maxX = 0;
};
