// Describes the loading dialog. Most callers name only the message: `DataPopUpLoading{Lang::_L("CONNECTION")}`.
#pragma once

#include "engine/Sprite.h"

#include <QString>

#include <functional>

struct DataPopUpLoading {
    QString msg;
    QString textButton;
    bool showButton = false;
    std::function<void()> action; ///< Without one, the button closes the dialog.
    engine::Sprite sprite;        ///< Shown in place of the spinner.
    bool isAnimated = true;
};
