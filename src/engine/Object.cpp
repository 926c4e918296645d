/*
 * Keeps an object's own active flag apart from its effective state, which also depends on the
 * Behaviours above it; a changed flag or a call to SetParent therefore ends in SyncActivation.
 */
#include "engine/Object.h"

#include "engine/Scenes.h"

namespace engine {

void Object::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active)
        SyncActivation();
}

bool Object::IsActiveInHierarchy() const {
    const auto* above = dynamic_cast<const Behaviour*>(parent());
    return isActiveSelf && (!above || above->IsActiveInHierarchy());
}

void Object::SetParent(QObject* parent) {
    setParent(parent ? parent : &Scenes::Current().SceneRoot());
    SyncActivation();
}

void Object::KeepAcrossScenes() {
    SetParent(&Scenes::Current().LastingRoot());
}

void Place(Object& object, const QString& name, QObject* parent) {
    object.setObjectName(name);
    object.setParent(parent ? parent : &Scenes::Current().SceneRoot());
    // Comes last, so that the name and parent are already set.
    object.EnterScene();
}

} // namespace engine
