#pragma once

#include "engine/Object.h"

/// A full-screen advert.
class Interstitial : public engine::Object {
public:
    void LoadInterstitial(bool) {}
};
