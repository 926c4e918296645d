// The first scene. It asks for whichever consent is missing, and goes straight on to the intro when none is.
#pragma once

#include "engine/Object.h"

class HandleDisclaimerScene : public engine::Object {
    Q_OBJECT
protected:
    void Awake() override;
};
