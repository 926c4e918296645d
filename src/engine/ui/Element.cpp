#include "engine/ui/Element.h"

#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Window.h"
#include "engine/ui/Handles.h"
#include "engine/ui/Templates.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlInfo>
#include <QScopedValueRollback>

#include <private/qqmlcontextdata_p.h>
#include <private/qqmldata_p.h>
#include <private/qquickitem_p.h>

#include <stdexcept>

namespace ui {
namespace {

/// Qt reports a change of visibility children first, in the middle of its own walk. While the engine is the one that
/// makes the change, it ignores those reports and runs the steps afterwards, parents first.
bool isEngineChangingVisibility = false;

void Adopt(Element& element, QQuickItem* parent) {
    element.setParent(parent ? parent : &engine::Scenes::Current().SceneRoot());
    element.setParentItem(parent ? parent : &engine::Runtime::Current().MainWindow().Stage());
}

void CollectElements(const QQuickItem& item, std::vector<Element*>& found) {
    for (QQuickItem* child : item.childItems()) {
        if (auto* element = qobject_cast<Element*>(child))
            found.push_back(element);
        else
            CollectElements(*child, found);
    }
}

} // namespace

Element::Element(QQuickItem* parent) : GuardedItem(parent) {}

void Element::SetActive(bool active) {
    ui::SetActive(*this, active);
}

bool Element::IsActiveSelf() const {
    return ui::IsActiveSelf(*this);
}

std::vector<engine::Behaviour*> Element::ChildBehaviours() {
    std::vector<Behaviour*> found = Behaviour::ChildBehaviours();
    std::ranges::copy(ElementsBelow(*this), std::back_inserter(found));
    return found;
}

void Element::KeepAcrossScenes() {
    setParent(&engine::Scenes::Current().LastingRoot());
}

QObject* Element::FindInLayout(const QString& id) const {
    return layoutContext ? layoutContext->objectForName(id) : nullptr;
}

void Element::classBegin() {
    QQuickItem::classBegin();
    // A layout used inside another file gets that file's context later; the ids are in this, its own.
    layoutContext = QQmlData::get(this)->context->asQQmlContext();
}

void Element::componentComplete() {
    QQuickItem::componentComplete();
    for (Handle* handle : handles)
        if (!handle->Bind(*layoutContext))
            qmlWarning(this) << "the layout has no fitting widget with the id " << handle->Id();
    // For elements that QML makes by itself, in a Repeater or a Loader; all others have entered by then.
    engine::Runtime::Current().OnLateUpdate.AddOnce(this, &Element::EnterScene);
}

void Element::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && !isEngineChangingVisibility && window())
        SyncActivation();
}

void SetActive(QQuickItem& item, bool active) {
    if (IsActiveSelf(item) == active)
        return;
    {
        const QScopedValueRollback changing(isEngineChangingVisibility, true);
        item.setVisible(active);
    }
    if (auto* element = qobject_cast<Element*>(&item))
        element->SyncActivation();
    else
        std::ranges::for_each(ElementsBelow(item), &Element::SyncActivation);
}

bool IsActiveSelf(const QQuickItem& item) {
    // Qt's public interface tells only the visibility that results from the parents'.
    return QQuickItemPrivate::get(&item)->explicitVisible;
}

std::vector<Element*> ElementsBelow(const QQuickItem& item) {
    std::vector<Element*> found;
    CollectElements(item, found);
    return found;
}

Element* InstantiateElement(const QString& layout, QQuickItem* parent, const QVariantMap& properties) {
    QQmlComponent& component = LoadTemplate(layout);
    QObject* root = component.beginCreate(engine::Runtime::Current().Qml().rootContext());
    if (!root)
        throw std::runtime_error(component.errorString().toStdString());

    auto* element = qobject_cast<Element*>(root);
    if (element)
        Adopt(*element, parent);
    component.setInitialProperties(root, properties);
    component.completeCreate();
    if (!element) {
        delete root;
        throw std::runtime_error("the root of " + layout.toStdString() + " is no Element");
    }
    element->EnterScene();
    return element;
}

void Place(Element& element, QQuickItem* parent) {
    Adopt(element, parent);
    element.EnterScene();
}

} // namespace ui
