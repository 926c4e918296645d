/*
 * Measures the contrast of two colours by their luminance, and finds text colours that reach
 * kReadableContrast on a ground. IsDark decides whether white will do; InkOn and ReadableOn use it
 * to choose the direction in which a colour is moved. Grounds are taken as opaque, so a
 * translucent one has to go through Over first.
 */
#include "widgets/Contrast.h"

#include <algorithm>
#include <cmath>

namespace widgets {
namespace {

// Undoes the sRGB curve, since luminance is a sum of light and not of stored channel values.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color) {
    return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) + 0.0722 * Linear(color.blueF());
}

} // namespace

double Contrast(const QColor& a, const QColor& b) {
    constexpr double kFlare = 0.05;
    const double ratio = (Luminance(a) + kFlare) / (Luminance(b) + kFlare);
    // The larger of the ratio and its inverse makes the order of the arguments irrelevant.
    return std::max(ratio, 1 / ratio);
}

QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto between = [share](float a, float b) { return std::lerp(a, b, static_cast<float>(share)); };
    return QColor::fromRgbF(between(from.redF(), to.redF()), between(from.greenF(), to.greenF()),
                            between(from.blueF(), to.blueF()), between(from.alphaF(), to.alphaF()));
}

QColor Over(const QColor& top, const QColor& bottom) {
    // QColor(QRgb) drops the alpha, which serves as the share instead; otherwise it would count
    // twice.
    return Mix(bottom, QColor(top.rgb()), top.alphaF());
}

bool IsDark(const QColor& ground) {
    // White passes up to a luminance of 1.05 / 4.5 - 0.05, about 0.183. Beyond that black reaches
    // at least 0.233 / 0.05, about 4.67, so one of the two extremes passes on every ground. That
    // holds only while kReadableContrast stays below about 4.58, the square root of 21.
    return Contrast(Qt::white, ground) >= kReadableContrast;
}

QColor InkOn(const QColor& ground) {
    constexpr float kMostSaturation = 0.4F;
    constexpr float kLightness = 0.14F;
    if (IsDark(ground))
        return Qt::white;
    const float saturation = std::min(ground.hslSaturationF(), kMostSaturation);
    return ReadableOn(QColor::fromHslF(ground.hslHueF(), saturation, kLightness).toRgb(), ground);
}

QColor ReadableOn(const QColor& wanted, const QColor& ground) {
    constexpr int kSteps = 20;
    const QColor extreme = IsDark(ground) ? Qt::white : Qt::black;
    for (int step = 0; step < kSteps; ++step) {
        // Shares run 0, 0.05 and so on to 0.95, so a colour that already reads well is kept.
        const QColor candidate = Mix(wanted, extreme, static_cast<double>(step) / kSteps);
        if (Contrast(candidate, ground) >= kReadableContrast)
            return candidate;
    }
    return extreme;
}

} // namespace widgets
