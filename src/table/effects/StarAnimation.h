#pragma once

#include "engine/ui/Element.h"

#include <optional>

/// Put inside a `Rect`, it slides that Rect vertically into place after a delay, and shifts it on wide screens.
class StarAnimation : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
    /// The anchored y at which the slide ends. It starts from twice the Rect's own.
    Q_PROPERTY(double endPos MEMBER endPos)
    /// The part of the slide that is done in a second.
    Q_PROPERTY(double speed MEMBER Speed)
    Q_PROPERTY(double delay MEMBER Delay)
    /// The shift to the left and downwards on wide screens.
    Q_PROPERTY(double fixPosX MEMBER FixPosX)
    Q_PROPERTY(double fixPosY MEMBER FixPosY)

public:
    /// Pins the screen the way the device is held, even where a lock has held it the other way.
    Q_INVOKABLE void HandleRotation();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine SetFlag1();
    QPointF FixLocation() const;
    double EaseAnimations(double from, double to) const;

    double endPos = 0;
    double Speed = 1;
    double Delay = 0;
    double FixPosX = 0;
    double FixPosY = 0;
    QPointF origin;
    /// When the slide began.
    std::optional<double> t0;
};
