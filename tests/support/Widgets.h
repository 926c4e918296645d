// Finds widgets on the screen by path, and tells which one a press would reach. The paths are described in Driver.h.
#pragma once

#include <QList>
#include <QPointF>
#include <QStringList>

class QQuickItem;

namespace test {

/// `root` and everything visible below it, back to front.
QList<QQuickItem*> VisibleItems(QQuickItem& root);

/// The matches below `root`, back to front.
QList<QQuickItem*> FindWidgets(QQuickItem& root, const QString& path);

QStringList VisibleTexts(QQuickItem& root);

/// The frontmost enabled item under `root` that takes mouse presses at a point of the window; null when none does.
QQuickItem* PressTarget(QQuickItem& root, QPointF windowPoint);

/// Scrolls the scroll areas around `item` until its centre shows.
void ScrollIntoView(QQuickItem& item);

/// The path of classes and ids that leads to `item`, for messages.
QString Describe(const QQuickItem& item);

} // namespace test
