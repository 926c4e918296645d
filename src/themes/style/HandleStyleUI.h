// The interface's colour style.
#pragma once

#include "engine/Object.h"

class HandleStyleUI : public engine::Object {
public:
    static inline engine::Ref<HandleStyleUI> instance;

    void LoadAllStyle() {}

protected:
    void Awake() override { engine::BecomeInstance(instance, this); }
};
