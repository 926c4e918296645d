/*
 * Holds the one palette shared by C++ and QML, and passes the colour helpers on to QML.
 */
#include "widgets/Theme.h"

#include <QJSEngine>

#include "widgets/Contrast.h"

namespace widgets {

Theme& Theme::Instance() {
    static Theme theme;
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*) {
    // The object is a function's static, so the QML engine must not take ownership and delete it.
    QJSEngine::setObjectOwnership(&Instance(), QJSEngine::CppOwnership);
    return &Instance();
}

void Theme::SetColors(const Palette& palette) {
    // Assigns the Palette base as a whole, so listeners to the single signal find all the new
    // colours in place.
    static_cast<Palette&>(*this) = palette;
    emit changed();
}

QColor Theme::alpha(QColor color, double opacity) const {
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

QColor Theme::mix(const QColor& from, const QColor& to, double share) const {
    return Mix(from, to, share);
}

QColor Theme::readable(const QColor& wanted, const QColor& ground) const {
    return ReadableOn(wanted, ground);
}

} // namespace widgets
