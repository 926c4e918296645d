// A named node of the scene tree that has no looks of its own: a service, a controller, or a part of another behaviour.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {

class Object : public QObject, public Behaviour {
    Q_OBJECT

public:
    Object() = default;

    QObject& AsObject() override { return *this; }
    void SetActive(bool active) override;
    bool IsActiveSelf() const override { return isActiveSelf; }
    bool IsActiveInHierarchy() const override;

    /// Moves this under another Object or a ui::Element, as its last child; null means the top of the scene.
    virtual void SetParent(QObject* parent);

    /// Moves this out of the scene, so that it outlives scene loads.
    void KeepAcrossScenes();

    template <class T = Object>
    QList<T*> Children() const {
        return findChildren<T*>(Qt::FindDirectChildrenOnly);
    }

private:
    bool isActiveSelf = true;
};

/// Hands `object` to `parent` (null: the scene) and wakes it if it is active. For objects prepared before they wake.
void Place(Object& object, const QString& name, QObject* parent);

/// Makes a T under `parent` (null: the scene), which owns it. Its Awake has run when this returns.
template <class T, class... Args>
T* Create(const QString& name, QObject* parent = nullptr, Args&&... args) {
    auto* object = new T(std::forward<Args>(args)...);
    Place(*object, name, parent);
    return object;
}

/// For the Awake of a service that outlives scenes: the first one becomes `instance`, a later one destroys itself.
template <class T>
bool BecomeInstance(Ref<T>& instance, T* candidate) {
    if (instance && instance != candidate) {
        candidate->SetActive(false);
        candidate->Destroy();
        return false;
    }
    instance = candidate;
    candidate->KeepAcrossScenes();
    return true;
}

} // namespace engine
