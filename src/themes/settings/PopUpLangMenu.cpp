#include "themes/settings/PopUpLangMenu.h"

#include "foundation/Lang.h"

namespace {

constexpr double kCloseDelay = 0.2;
constexpr auto kCloseCall = "PressBtClose";

} // namespace

QString ButtonLang::NameOf(const QString& lang) {
    static const QHash<QString, QString> keys{
        {"es", "SPANISH"}, {"fr", "FRENCH"}, {"pt", "PORTUGUESE"}, {"it", "ITALIAN"}, {"de", "GERMAN"}};
    return Lang::_L(keys.value(lang, "ENGLISH"));
}

void ButtonLang::Awake() {
    Mark(Lang::LanguagePrefix);
    OnPressButtonLang.Add(this, &ButtonLang::Mark);
}

void ButtonLang::Mark(const QString& chosenLang) {
    chosen = lang == chosenLang;
    emit chosenChanged();
}

void PopUpLangMenu::Initialize() {
    PopUp::Initialize();
    langSelected = Lang::LanguagePrefix;
    ButtonLang::OnPressButtonLang.Add(this, [this](const QString& lang) { langSelected = lang; });
}

void PopUpLangMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("SELECT_LANGUAGES"));
    btSave.SetText(Lang::_L("SAVE"));
}

void PopUpLangMenu::OnOpenStart() {
    PopUp::OnOpenStart();
    blackBackground.SetActive(true);
}

void PopUpLangMenu::PressBtSave() {
    if (IsInvoking(kCloseCall))
        return;
    if (langSelected != Lang::LanguagePrefix)
        OnPressSaveLang(langSelected);
    Invoke(kCloseCall, kCloseDelay, &PopUpLangMenu::PressBtClose);
}
