// Colour arithmetic that keeps text readable on whatever colour a style or a screen puts behind it.
#pragma once

#include <QColor>

namespace widgets {

constexpr double kReadableContrast = 4.5;

// The WCAG contrast ratio of two opaque colours, from 1 to 21.
double Contrast(const QColor& a, const QColor& b);

// The colour `share` of the way from `from` to `to`.
QColor Mix(const QColor& from, const QColor& to, double share);

// What is seen when a translucent colour lies on an opaque one.
QColor Over(const QColor& top, const QColor& bottom);

// Whether white text reads better on the colour than dark text.
bool IsDark(const QColor& ground);

// The text colour for a ground: white, or a near-black of the ground's own hue.
QColor InkOn(const QColor& ground);

// `wanted`, made just as much lighter or darker as it takes to be read on the ground.
QColor ReadableOn(const QColor& wanted, const QColor& ground);

} // namespace widgets
