/*
 * Labels the help menu and answers its buttons, recording the presses it accepts with
 * HandleAnalytics.
 */
#include "themes/help/HelpMenu.h"

#include "foundation/Lang.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/analytics/HandleAnalytics.h"

void HelpMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("HELP"));
    labelFaq.SetText(Lang::_L("FAQ"));
    labelTutorials.SetText(Lang::_L("TUTORIALS"));
    labelInfo.SetText(Lang::_L("INFO"));
}

void HelpMenu::PressBtFaq() {
    // Returning first keeps a press made during a transition from being logged or starting another
    // move.
    if (IsTransitioning())
        return;
    HandleAnalytics::SelectContent("Menu", "faq");
    uiRoot->GO_Background->SetActive(true);
    GoTo(uiRoot->faqMenu);
}

void HelpMenu::PressBtTutorials() {
    HandleAnalytics::SelectContent("Menu", "tutorials");
}

void HelpMenu::PressBtInfo() {
    HandleAnalytics::SelectContent("Menu", "info");
}
