/*
 * Shows the questions of the help screen and unfolds one answer at a time. The texts come from a
 * JSON file for the current language, held in entries only while the screen is enabled.
 */
#include "themes/help/FaqMenu.h"

#include "engine/Resources.h"
#include "foundation/Lang.h"

#include <QJsonDocument>

namespace {

constexpr double kUnfoldDelay = 0.1;
constexpr auto kUnfoldCall = "Unfold";

} // namespace

void FaqMenu::OnEnable() {
    const auto file = engine::LoadText("Languages/faq/faq_" + Lang::LanguagePrefix);
    // A missing or unreadable file gives an empty object, and the rows then show empty texts.
    entries = QJsonDocument::fromJson(file.value_or(QString()).toUtf8()).object();
    SideScreen::OnEnable();
    FaqRow::OnPressButtonFaq.Add(this, &FaqMenu::OnPressFaq);
}

void FaqMenu::OnDisable() {
    FaqRow::OnPressButtonFaq.Remove(this);
    CloseFaq();
    scroller.ScrollToStart();
    entries = {};
}

void FaqMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("HELP"));
    headingPlaying.SetText(Lang::_L("FAQ_PLAYING"));
    headingModes.SetText(Lang::_L("FAQ_MODES"));
    headingCoins.SetText(Lang::_L("FAQ_COINS"));
    headingAccount.SetText(Lang::_L("FAQ_ACCOUNT"));
    for (FaqRow* row : Content.Children<FaqRow>())
        row->question.SetText(Entry(*row, "question").toUpper());
}

void FaqMenu::OnPressFaq(FaqRow* row) {
    // Noted before CloseFaq, which resets openRow; a press on the open row just closes it.
    const bool wasOpen = row == openRow;
    CloseFaq();
    if (wasOpen)
        return;
    openRow = row;
    // The call reads openRow only when it fires. CloseFaq cancels it before clearing the pointer,
    // so it never meets null.
    Invoke(kUnfoldCall, kUnfoldDelay, [this] { openRow->answer.SetText(Entry(*openRow, "answer")); });
}

void FaqMenu::CloseFaq() {
    CancelInvoke(kUnfoldCall);
    if (openRow)
        openRow->answer.SetText({});
    openRow = nullptr;
}

QString FaqMenu::Entry(const FaqRow& row, const char* part) const {
    // Qt's JSON lookups turn a missing id or part into an empty string.
    return entries.value(row.id).toObject().value(part).toString();
}
