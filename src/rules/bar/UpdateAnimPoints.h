#pragma once

#include "engine/ui/Element.h"

/// A change of the score that floats up from the action bar and is gone.
class UpdateAnimPoints : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnEndAnimPoints() { Destroy(); }
};
