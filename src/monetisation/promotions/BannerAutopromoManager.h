#pragma once

#include "engine/Object.h"
#include "monetisation/promotions/BannerAutopromo.h"

/// Chooses the promotion banner that a menu shows, and makes it.
class BannerAutopromoManager : public engine::Object {
public:
    /// `value` is the name of a banner type; any other places no banner. A container keeps the banner it got first.
    void CreateBannerAutopromo(const QString& value, const ui::Widget& container,
                               BannerAutopromo::BANNER_POSITION position) const;

    /// Whether today is one of the days of the month on which the start menu advertises the Varenzo shop.
    static bool CalculateSpecialAutopromoDate();
};
