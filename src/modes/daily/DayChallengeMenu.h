// The calendar of daily challenges.
#pragma once

#include "foundation/menus/Menu.h"

class DayChallengeMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline int levelChallenge = 0;
    static inline QString strDateFormat;
};
