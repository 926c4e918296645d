// The first-run choice between three skins.
#pragma once

#include "engine/ui/Canvas.h"

class SelectScreenTheme : public ui::Canvas {
    Q_OBJECT
    QML_ELEMENT
public:
    void Init(const QString&, const QString&, const QString&) { Destroy(); }
};
