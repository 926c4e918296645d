/*
 * Fills the contact form with localised texts, checks it and sends it. PressBtSend insists on the
 * ticked box and then on a message, and leaves the answer to one-time listeners that show a notice
 * or an error.
 */
#include "themes/help/ContactUsMenu.h"

#include "backend/services/OnlineServices.h"
#include "foundation/Lang.h"
#include "foundation/Links.h"
#include "foundation/menus/OneShot.h"

void ContactUsMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("CONTACT_US"));
    ifMail.SetPlaceholder(Lang::_L("PLACEHOLDER_MAIL"));
    labelMail.SetText(Lang::_L("ALERT_MAIL"));
    ifMessage.SetPlaceholder(Lang::_L("PLACEHOLDER_MESSAGE"));
    text1.SetText(Lang::_L("CONTACT_US_DISCLAIMER_1"));
    textTerms.SetText(Lang::_L("CONTACT_US_TERMS"));
    text2.SetText(Lang::_L("CONTACT_US_DISCLAIMER_2"));
    textPrivacy.SetText(Lang::_L("CONTACT_US_PRIVACY"));
    btSend.SetText(Lang::_L("SEND"));
}

// Empties the form whenever the screen is disabled, so consent has to be given again for the next
// visit.
void ContactUsMenu::OnDisable() {
    toggle.SetOn(false);
    ifMail.SetText({});
    ifMessage.SetText({});
}

void ContactUsMenu::PressBtSend() {
    if (!toggle.IsOn())
        return Dialogs::ShowError("errorPrivacySendMail", "ERROR_PRIVACY_SENDMAIL");
    if (ifMessage.GetText().isEmpty())
        return Dialogs::ShowError("errorEmptyMessageSendMail", "ERROR_EMPTY_MESSAGE");

    // The listeners are in place before the mail is sent, so that a quick answer is not missed.
    OneShot(this, Waiting::LoadingDialog)
        .On(OnlineServices::OnSuccessSendMailSupport, &ContactUsMenu::OnSent)
        .OrShowError(OnlineServices::OnFailSendMailSupport, "errorSendMail", "ERROR_NETWORK_SENDMAIL");
    OnlineServices::instance->SendMailContact(ifMail.GetText(), ifMessage.GetText());
}

// Leaves the fields filled; they are cleared when the screen is disabled.
void ContactUsMenu::OnSent() {
    Dialogs::ShowNotice("successSendMail", Lang::_L("SUCCESS_TITLE_SENDMAIL"), Lang::_L("SUCCESS_SENDMAIL"));
}

void ContactUsMenu::PressBtTerms() {
    Links::OpenTerms(Lang::LanguagePrefix);
}

void ContactUsMenu::PressBtPrivacy() {
    Links::OpenPrivacy(Lang::LanguagePrefix);
}
