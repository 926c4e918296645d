/*
 * Fills the consent dialogs with texts and carries out their buttons. Accepting the disclaimer or
 * the migration reports the choice to analytics and loads the intro scene. Denying the migration
 * is reported too, but opens a further dialog, whose accept button leads to the disclaimer scene.
 */
#include "foundation/startup/ConsentDialogs.h"

#include "engine/Scenes.h"
#include "foundation/Constants.h"
#include "foundation/Links.h"
#include "monetisation/analytics/HandleAnalytics.h"

void ConsentDialog::PressBtTerms() const {
    Links::OpenTerms(lng);
}

void ConsentDialog::PressBtPrivacy() const {
    Links::OpenPrivacy(lng);
}

void ConsentDialog::ShowTexts(const QString& messageKey, const QString& acceptKey, const QString& denyKey) {
    // Loaded for the dialog's own lng, the same value that the terms and privacy links receive, so
    // texts and linked pages agree on the language.
    const Lang::Table texts = Lang::LoadTexts(lng);
    frame.Set("titleText", Lang::Find(texts, "WELCOME"));
    frame.Set("messageText", Lang::Find(texts, messageKey));
    frame.Set("termsText", Lang::Find(texts, "TERMS_CONDITIONS").toUpper());
    frame.Set("privacyText", Lang::Find(texts, "PRIVACY").toUpper());
    frame.Set("acceptText", Lang::Find(texts, acceptKey));
    frame.Set("denyText", Lang::Find(texts, denyKey));
}

void PopUpDisclaimer::PressBtAccept() {
    HandleAnalytics::PressPopUpDisclaimer();
    engine::LoadScene(Constants::INTRO_SCENE);
}

void PopUpMigration::PressBtAccept() {
    HandleAnalytics::PressPopUpMigration();
    engine::LoadScene(Constants::INTRO_SCENE);
}

void PopUpMigration::PressBtDeny() {
    HandleAnalytics::PressPopUpMigrationDenied();
    ui::Instantiate("PopUpMigrationDeniedLayout");
}

void PopUpMigrationDenied::PressBtAccept() {
    engine::LoadScene(Constants::DISCLAIMER_SCENE);
}
