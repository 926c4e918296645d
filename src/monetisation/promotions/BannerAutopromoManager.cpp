/*
 * Picks a banner type from the calendar or the configured name and places one banner in an empty
 * container.
 */
#include "monetisation/promotions/BannerAutopromoManager.h"

#include "engine/Clock.h"
#include "foundation/CGlobals.h"

void BannerAutopromoManager::CreateBannerAutopromo(const QString& value, const ui::Widget& container,
                                                   BannerAutopromo::BANNER_POSITION position) const {
    // The calendar outranks `value` only at HOME; GAME_SELECT follows `value` on every day.
    const bool isVarenzosTurn = position == BannerAutopromo::BANNER_POSITION::HOME && CalculateSpecialAutopromoDate();
    const auto type =
        isVarenzosTurn ? ZR::BannerAutopromoType::VARENZO : ZR::FromString<ZR::BannerAutopromoType>(value);
    if (type && container.Children().empty())
        ui::Instantiate<BannerAutopromo>("BannerAutopromoLayout", container.Item())->Initialize(*type, position);
}

bool BannerAutopromoManager::CalculateSpecialAutopromoDate() {
    const int day = engine::LocalNow().date().day();
    // Both end days count, and the month is not looked at, so the span returns monthly.
    return CGlobals::START_DAY_AUTOPROMO_VARENZO <= day && day <= CGlobals::END_DAY_AUTOPROMO_VARENZO;
}
