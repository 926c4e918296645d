/*
 * Fills the labels of the info screen in the current language and sends its buttons to pages
 * through Links. The two legal pages are opened with the language prefix, while the other three
 * addresses come from the settings of the current platform service.
 */
#include "themes/help/InfoMenu.h"

#include "foundation/Constants.h"
#include "foundation/Lang.h"
#include "foundation/Links.h"
#include "platform/Services.h"

void InfoMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("INFO"));
    // Pairs the marker [%vers] with the version constant, so the number need not stand in the
    // translation.
    labelVersion.SetText(Lang::_L("VERSION", LMarker{"[%vers]", Constants::VERSION}));
    textOwner.SetText(Lang::_L("INFO_LABEL"));
    textTerms.SetText(Lang::_L("TERMS_CONDITIONS"));
    textPrivacy.SetText(Lang::_L("PRIVACY"));
    textFB.SetText(Lang::_L("INFO_TEXT_FB"));
    textIN.SetText(Lang::_L("INFO_TEXT_IN"));
}

void InfoMenu::PressBtTerms() {
    Links::OpenTerms(Lang::LanguagePrefix);
}

void InfoMenu::PressBtPrivacy() {
    Links::OpenPrivacy(Lang::LanguagePrefix);
}

void InfoMenu::PressBtSite() {
    Links::Open(platform::Services::Current().settings.siteUrl);
}

void InfoMenu::PressBtInstagram() {
    Links::Open(platform::Services::Current().settings.photoPageUrl);
}

void InfoMenu::PressBtFacebook() {
    Links::Open(platform::Services::Current().settings.socialPageUrl);
}
