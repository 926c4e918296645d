#pragma once

#include "engine/Object.h"

/// A banner advert.
class Banner : public engine::Object {
public:
    float heightBanner = 0;
};
