// A piece of interface with behaviour. The C++ class holds the logic; a QML file whose root it is holds the looks.
// It is active while it is visible.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/GuardedItem.h"

namespace ui {

class Handle;

class Element : public GuardedItem, public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Element(QQuickItem* parent = nullptr);

    QObject& AsObject() override { return *this; }
    void SetActive(bool active) override;
    bool IsActiveSelf() const override;
    bool IsActiveInHierarchy() const override { return isVisible(); }
    std::vector<Behaviour*> ChildBehaviours() override;

    /// Lets an element at the top of the scene outlive scene loads.
    void KeepAcrossScenes();

    /// The nearest T above this element; null when there is none.
    template <class T>
    T* Ancestor() const {
        for (QQuickItem* above = parentItem(); above; above = above->parentItem())
            if (T* match = dynamic_cast<T*>(above))
                return match;
        return nullptr;
    }

protected:
    /// For a widget that a layout may leave out: the object with that id, or null.
    QObject* FindInLayout(const QString& id) const;

    void classBegin() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class Handle;

    std::vector<Handle*> handles;
    QPointer<QQmlContext> layoutContext;
};

/// Shows or hides any item, and runs the steps of the elements below it.
void SetActive(QQuickItem& item, bool active);

/// Whether the item itself is shown, whatever its parents are.
bool IsActiveSelf(const QQuickItem& item);

/// The nearest elements below `item`, in layout order.
std::vector<Element*> ElementsBelow(const QQuickItem& item);

template <class T>
std::vector<T*> ChildrenOf(const QQuickItem& item) {
    std::vector<T*> found;
    for (Element* element : ElementsBelow(item))
        if (T* match = dynamic_cast<T*>(element))
            found.push_back(match);
    return found;
}

/// Makes the template `layout` (a QML file's name without ".qml", whose root is an Element) under `parent`; null means
/// the top of the scene. `properties` are set first. If it is visible, its Awake has run when this returns.
Element* InstantiateElement(const QString& layout, QQuickItem* parent, const QVariantMap& properties);

template <class T = Element>
T* Instantiate(const QString& layout, QQuickItem* parent = nullptr, const QVariantMap& properties = {}) {
    return &dynamic_cast<T&>(*InstantiateElement(layout, parent, properties));
}

/// Hands an element made in C++ to `parent` (null: the top of the scene) and wakes it.
void Place(Element& element, QQuickItem* parent = nullptr);

} // namespace ui
