// Chooses and places the promotion banners.
#pragma once

#include "engine/Object.h"
#include "engine/ui/Handles.h"
#include "monetisation/promotions/BannerAutopromo.h"

class BannerAutopromoManager : public engine::Object {
public:
    void CreateBannerAutopromo(const QString&, const ui::Widget&, BannerAutopromo::BANNER_POSITION) {}
};
