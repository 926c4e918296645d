/*
 * Fills the winners' message from one DataMessage: fixed labels come from the language table,
 * names and body from the message.
 */
#include "social/inbox/ViewChampionsMessage.h"

#include "foundation/Lang.h"
#include "foundation/records/DataMessage.h"

namespace {

void ShowIfPresent(const engine::Sprite& picture, const ui::Image& image) {
    // A picture the message lacks leaves the image as it was, instead of clearing it.
    if (picture)
        image.SetSprite(picture);
}

} // namespace

void ViewChampionsMessage::Initialize(const DataMessage& data) const {
    labelOneCarda.SetText(Lang::_L("1_CARD"));
    labelThreeCards.SetText(Lang::_L("3_CARDS"));
    labelCountry.SetText(Lang::_L("COUNTRIES"));
    displayName1.SetText(data.displayName1);
    displayName3.SetText(data.displayName3);
    // The country code is lowered first, as for the other country name lookups.
    country.SetText(Lang::_Country(data.idCountry.toLower()));
    ShowIfPresent(data.spriteAvatar1, imgAvatar1);
    ShowIfPresent(data.spriteAvatar3, imgAvatar3);
    ShowIfPresent(data.spriteCountry, imgFlag);
    ShowIfPresent(data.sprCountry_1, imgCountry1);
    ShowIfPresent(data.sprCountry_3, imgCountry3);
    message.SetText(data.body);
}
