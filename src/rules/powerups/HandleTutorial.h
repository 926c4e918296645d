#pragma once

#include "engine/Object.h"

/// Explains the shuffle, and in a later game the magnet, once on each installation.
class HandleTutorial : public engine::Object {
    Q_OBJECT

public:
    static inline engine::Ref<HandleTutorial> instance;

    void Initialized() {}

protected:
    void Awake() override { instance = this; }
};
