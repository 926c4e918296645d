// One avatar offered in the profile's lists.
#pragma once

#include "engine/Sprite.h"

#include <QString>

#include <functional>

struct DataThumbAvatar {
    engine::Sprite sprite;
    QString filename;
    std::function<void(const QString& filename)> action;
    bool isPremium = false;
    bool destroy = false;
};
