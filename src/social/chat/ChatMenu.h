// The chat of a match.
#pragma once

#include "foundation/menus/Menu.h"

class ChatMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    void CallbackReport(const QString&) {}
};
