/*
 * Works out the colour behind each item's content by laying the item's paint over the colour of
 * its parent's Ground. A change travels down the tree: `changed` of the outer Ground calls
 * Inherit, which calls Blend, which emits `changed` for the next level. It stops where the blended
 * colour stays the same, for example under an opaque paint. The text and line colours are computed
 * from `color` when read, not stored.
 */
#include "widgets/Ground.h"

#include <QQuickItem>

#include "widgets/Contrast.h"
#include "widgets/Theme.h"

namespace widgets {
namespace {

const Palette& Colors() {
    return Theme::Instance().Colors();
}

QColor RaisedOn(const QColor& ground) {
    const QColor panel = Colors().panel;
    // A light ground is tinted 40% towards the tab colour and then 5% towards the backdrop.
    if (!IsDark(ground))
        return Mix(Mix(ground, Colors().tab, 0.4), Colors().backdropTop, 0.05);
    return IsDark(panel) ? Mix(ground, Qt::white, 0.14) : panel;
}

} // namespace

Ground::Ground(QObject* owner) : QObject(owner) {
    // The accent reads the palette directly, so it can change while `color` does not and needs its
    // own signal.
    connect(&Theme::Instance(), &Theme::changed, this, [this] {
        Inherit();
        emit accentChanged();
    });
    connect(this, &Ground::changed, this, &Ground::accentChanged);
    if (auto* item = qobject_cast<QQuickItem*>(owner)) {
        connect(item, &QQuickItem::parentChanged, this, &Ground::Follow);
        Follow(item->parentItem());
    }
    // Without a parent, Follow returned early or never ran, and the colours must still be filled
    // in from the theme.
    if (!outer)
        Inherit();
}

Ground* Ground::qmlAttachedProperties(QObject* owner) {
    return new Ground(owner);
}

Ground& Ground::Of(QQuickItem& item) {
    return *static_cast<Ground*>(qmlAttachedPropertiesObject<Ground>(&item));
}

void Ground::SetPaint(const QColor& value) {
    if (paint == value)
        return;
    paint = value;
    emit paintChanged();
    Blend();
}

bool Ground::Dark() const {
    return IsDark(color);
}

QColor Ground::Ink() const {
    return InkOn(color);
}

QColor Ground::Muted() const {
    // Fading the ink 30% into the ground can cost too much contrast, so ReadableOn wins back what
    // is needed.
    return ReadableOn(Mix(Ink(), color, 0.3), color);
}

QColor Ground::Accent() const {
    return ReadableOn(Dark() ? Colors().icon : Colors().backdropTop, color);
}

QColor Ground::Well() const {
    return Dark() ? QColor(0, 0, 0, 64) : Theme::Instance().alpha(Ink(), 0.07);
}

QColor Ground::Line() const {
    return Theme::Instance().alpha(Ink(), 0.16);
}

// An item without a parent is on its way in or out, and keeps the colours it has.
void Ground::Follow(QQuickItem* parentItem) {
    if (!parentItem)
        return;
    // Otherwise the former parent's Ground would still trigger Inherit here after a move.
    if (outer)
        outer->disconnect(this);
    // Of creates the parent's Ground if there is none, and its constructor follows the next
    // parent, so the chain builds itself up to the root.
    outer = &Of(*parentItem);
    connect(outer, &Ground::changed, this, &Ground::Inherit);
    Inherit();
}

void Ground::Inherit() {
    behind = outer ? outer->color : Colors().backdropTop;
    const QColor face = RaisedOn(behind);
    // `raised` depends on what lies behind, not on this item's own paint, so SetPaint leaves it
    // alone.
    if (std::exchange(raised, face) != face)
        emit raisedChanged();
    Blend();
}

void Ground::Blend() {
    const QColor seen = Over(paint, behind);
    if (std::exchange(color, seen) != seen)
        emit changed();
}

} // namespace widgets
