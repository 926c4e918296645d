// The theme of the table and the cards.
#pragma once

#include "engine/Object.h"

class HandleStyleTable : public engine::Object {
public:
    static inline engine::Ref<HandleStyleTable> instance;

    bool IsChanged() const { return false; }

protected:
    void Awake() override { engine::BecomeInstance(instance, this); }
};
