// The root's reference to a menu that lives in the scene. The menu is made, hidden, from "<its kind>Layout" when it is
// first used, so a scene loads only what it shows. In a scene that lacks the menu the reference is null.
#pragma once

#include "engine/Ref.h"
#include "foundation/ZR.h"

class Menu;

class SceneMenuBase {
public:
    /// `onlyScene` names the one scene that has the menu; without it both have.
    explicit SceneMenuBase(ZR::NameMenu kind, const char* onlyScene = nullptr) : kind(kind), onlyScene(onlyScene) {}
    SceneMenuBase(const SceneMenuBase&) = delete;
    SceneMenuBase& operator=(const SceneMenuBase&) = delete;

    /// Whether this scene has the menu. Asking does not make it.
    explicit operator bool() const;
    operator Menu*() const;

    /// Whether the menu is open. Asking does not make it.
    bool IsOpen() const;

private:
    ZR::NameMenu kind;
    const char* onlyScene;
    mutable engine::Ref<Menu> menu;
    mutable bool wasMade = false;
};

template <class T>
class SceneMenu : public SceneMenuBase {
public:
    using SceneMenuBase::SceneMenuBase;

    T* Get() const { return static_cast<T*>(static_cast<Menu*>(*this)); }
    T* operator->() const { return &*engine::Ref(Get()); }
};
