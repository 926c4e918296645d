/*
 * Shows the subscription's terms in the player's language and, on acceptance, hands the product's
 * id to the callback in the dialog's data; the purchase itself is left to that callback.
 */
#include "monetisation/offers/PopUpSubscription.h"

#include "engine/Resources.h"
#include "foundation/Lang.h"
#include "foundation/Links.h"
#include "monetisation/store/cards/AdsRemoval.h"

namespace {

QString LoadTerms() {
    const auto load = [](const QString& language) {
        return engine::LoadText("Languages/subscriptions/" + language + "/subsIOS");
    };
    const std::optional<QString> terms = load(Lang::LanguagePrefix);
    // English stands in for a language without its own text. It has to exist, because value()
    // throws on an empty optional.
    return (terms ? *terms : load("en").value()).trimmed();
}

} // namespace

void PopUpSubscription::InitLabelsLangauge() {
    title.SetText(Lang::_L("TITLE_REMOVE_ADS_SUBS"));
    btOk.SetText(Lang::_L("OK"));
    btCancel.SetText(Lang::_L("CANCEL"));
    btTerms.SetText(Lang::_L("TERMS_CONDITIONS"));
    btPrivacy.SetText(Lang::_L("PRIVACY"));
    message.SetText(LoadTerms());
}

void PopUpSubscription::PressBtOk() {
    ClosePopUp();
    // Without a callback in the data, accepting only closes the dialog.
    if (const auto* action = DataRuntime<engine::Callback<const QString&>>())
        (*action)(kSubscriptionRemoval.productId);
}

void PopUpSubscription::PressBtTerms() const {
    Links::OpenTerms(Lang::LanguagePrefix);
}

void PopUpSubscription::PressBtPrivacy() const {
    Links::OpenPrivacy(Lang::LanguagePrefix);
}
