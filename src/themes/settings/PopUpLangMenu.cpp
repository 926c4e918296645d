/*
 * Lets the player pick a language and confirm it with a save button. Pressing a language button
 * raises a shared event, on which each button redoes its mark and the pop-up notes the code.
 * Saving raises a second event with that code, then closes the pop-up after a short delay.
 */
#include "themes/settings/PopUpLangMenu.h"

#include "foundation/Lang.h"
#include "languages/Languages.h"

namespace {

constexpr double kCloseDelay = 0.2;
constexpr auto kCloseCall = "PressBtClose";

} // namespace

const languages::Language& ButtonLang::LanguageOf(const QString& lang) {
    const auto found = std::ranges::find_if(languages::kAll, [&](const auto& each) { return lang == each.code; });
    return found == languages::kAll.end() ? languages::kFallback : *found;
}

QString ButtonLang::NameOf(const QString& lang) {
    return Lang::_L(LanguageOf(lang).nameKey);
}

QString ButtonLang::Flag() const {
    return LanguageOf(lang).flag;
}

QStringList PopUpLangMenu::Languages() {
    QStringList codes;
    for (const languages::Language& language : languages::kInChoiceOrder)
        codes.append(language.code);
    return codes;
}

void ButtonLang::Awake() {
    // The event reports only later presses, so the current language has to be marked here.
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
    // A second press within the 0.2 seconds before closing would raise the event again, so it is
    // ignored.
    if (IsInvoking(kCloseCall))
        return;
    if (langSelected != Lang::LanguagePrefix)
        OnPressSaveLang(langSelected);
    Invoke(kCloseCall, kCloseDelay, &PopUpLangMenu::PressBtClose);
}
