/*
 * Walks the Qt Quick item tree to turn paths into items, collect visible texts, predict which item
 * a left press reaches and scroll an item into sight. Searches follow the paint order of siblings,
 * and the press search runs that order in reverse so that the frontmost item wins. Paint order and
 * ids come from Qt's private headers, which carry no compatibility promise between Qt versions.
 */
#include "support/Widgets.h"

#include <QRegularExpression>

#include <private/qqmlcontextdata_p.h>
#include <private/qqmldata_p.h>
#include <private/qquickflickable_p.h>
#include <private/qquickitem_p.h>

namespace test {
namespace {

QList<QQuickItem*> ChildrenBackToFront(QQuickItem& item) {
    return QQuickItemPrivate::get(&item)->paintOrderChildItems();
}

/// The id that the file which uses the item gives it.
QString IdOf(const QQuickItem& item) {
    // Items created outside QML may have no such data, and a context can already be invalid; both
    // give an empty id, which Describe drops.
    const QQmlData* data = QQmlData::get(&item);
    return data && data->outerContext && data->outerContext->isValid() ? data->outerContext->findObjectId(&item)
                                                                       : QString();
}

// Cuts the suffix that QML adds to a class name and any namespace, so "Button_QMLTYPE_12" compares
// as "Button". Climbing the superclasses lets a base type's name match its derived types too.
bool IsOfClass(const QQuickItem& item, const QString& name) {
    for (const QMetaObject* type = item.metaObject(); type; type = type->superClass())
        if (QString(type->className()).section("_QML", 0, 0).section("::", -1) == name)
            return true;
    return false;
}

bool Matches(const QQuickItem& item, const QString& name) {
    if (name.startsWith('='))
        return item.property("text").toString() == name.mid(1);
    return item.objectName() == name || IdOf(item) == name || IsOfClass(item, name);
}

/// Does not look inside a match, so that a button and its label count once.
void CollectMatches(QQuickItem& parent, const QString& name, QList<QQuickItem*>& found) {
    for (QQuickItem* child : ChildrenBackToFront(parent)) {
        // An invisible child is skipped together with its whole subtree.
        if (!child->isVisible())
            continue;
        if (Matches(*child, name))
            found.append(child);
        else
            CollectMatches(*child, name, found);
    }
}

// Keeps the offset when the point already lies inside the margin, else centres the point within
// the scroll range. With offset 0, view 400 and range 0 to 500, point 390 is past 376, so 190 is
// wanted and 100 returned. The inner max keeps the clamp's bounds in order when the content is
// shorter than the view.
double Revealing(double offset, double point, double viewSize, double first, double last) {
    const double margin = std::min(viewSize / 2, 24.0);
    if (point >= offset + margin && point <= offset + viewSize - margin)
        return offset;
    return std::clamp(point - viewSize / 2, first, std::max(first, last - viewSize));
}

} // namespace

QList<QQuickItem*> VisibleItems(QQuickItem& root) {
    if (!root.isVisible())
        return {};
    QList<QQuickItem*> items{&root};
    for (QQuickItem* child : ChildrenBackToFront(root))
        items += VisibleItems(*child);
    return items;
}

// The matches of one step become the parents searched by the next, so "menu/row[1]" takes the
// second "row" counted across all "menu" matches. Matches never nest, so no item is collected
// twice. An empty path returns the root itself.
QList<QQuickItem*> FindWidgets(QQuickItem& root, const QString& path) {
    static const QRegularExpression indexed(R"(^(.*)\[(\d+)\]$)");
    QList<QQuickItem*> found{&root};
    for (QString rest = path; !rest.isEmpty();) {
        // A text may hold slashes, so it runs to the end of the path.
        const QString step = rest.startsWith('=') ? rest : rest.section('/', 0, 0);
        // Skips the slash as well; past the end this gives an empty string, which ends the loop.
        rest = rest.mid(step.size() + 1);
        const auto index = indexed.match(step);
        QList<QQuickItem*> matches;
        for (QQuickItem* parent : std::as_const(found))
            CollectMatches(*parent, index.hasMatch() ? index.captured(1) : step, matches);
        // An index past the last match gives an empty list, not an error.
        found = index.hasMatch() ? matches.mid(index.captured(2).toInt(), 1) : matches;
    }
    return found;
}

QStringList VisibleTexts(QQuickItem& root) {
    QStringList texts;
    for (const QQuickItem* item : VisibleItems(root))
        if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
            texts.append(item->property("text").toString());
    texts.removeAll(QString());
    return texts;
}

// Children are tried even when the point misses their parent, since they may reach beyond it,
// unless the parent clips. A null result sends the caller on to the next sibling behind.
QQuickItem* PressTarget(QQuickItem& root, QPointF windowPoint) {
    const bool isInside = root.contains(root.mapFromScene(windowPoint));
    if (!root.isVisible() || !root.isEnabled() || (root.clip() && !isInside))
        return nullptr;
    const QList<QQuickItem*> children = ChildrenBackToFront(root);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QQuickItem* target = PressTarget(**child, windowPoint))
            return target;
    // A label asks for presses only for the sake of links, and passes the others on.
    const bool takesPresses = root.acceptedMouseButtons().testFlag(Qt::LeftButton) && !root.inherits("QQuickText");
    return isInside && takesPresses ? &root : nullptr;
}

// Goes from the innermost area outwards and maps the centre afresh each time, so an outer area
// sees where the inner scroll has put the item.
void ScrollIntoView(QQuickItem& item) {
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        auto* area = qobject_cast<QQuickFlickable*>(above);
        // An item may sit on the area but outside its content, as a scroll bar does; scrolling
        // would not move it.
        if (!area || !area->isInteractive() || !area->contentItem()->isAncestorOf(&item))
            continue;
        const QPointF centre = item.mapToItem(area->contentItem(), item.boundingRect().center());
        area->setContentX(Revealing(area->contentX(), centre.x(), area->width(), area->originX() - area->leftMargin(),
                                    area->originX() + area->contentWidth() + area->rightMargin()));
        area->setContentY(Revealing(area->contentY(), centre.y(), area->height(), area->originY() - area->topMargin(),
                                    area->originY() + area->contentHeight() + area->bottomMargin()));
    }
}

QString Describe(const QQuickItem& item) {
    QStringList steps{QString(item.metaObject()->className()).section("_QML", 0, 0)};
    for (const QQuickItem* each = &item; each; each = each->parentItem()) {
        // The root of a QML tree has a context while its parent has none; it is named by class
        // instead of id. A button "btYes" in a PopUp thus reads "PopUp/btYes/Button".
        const bool isTopLevel = each->parentItem() && !qmlContext(each->parentItem()) && qmlContext(each);
        steps.prepend(isTopLevel ? QString(each->metaObject()->className()).section("_QML", 0, 0) : IdOf(*each));
    }
    steps.removeAll(QString());
    return steps.join('/');
}

} // namespace test
