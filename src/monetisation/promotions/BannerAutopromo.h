// One promotion banner.
#pragma once

#include "engine/ui/Element.h"

class BannerAutopromo : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
public:
    enum class BANNER_POSITION { HOME, GAME_SELECT };

    static inline QString VALUE_REMOTE_SETTINGS;
    static inline QString VALUE_REMOTE_SETTINGS_GAME;
};
