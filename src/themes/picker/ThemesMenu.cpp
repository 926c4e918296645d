/*
 * Runs the themes menu: its four tabs, the apply button and the question about unsaved changes.
 * Staged choices live in HandleStyleTable, which applies or discards them; this code decides when
 * that happens and what follows. Going back and opening the side menu share AskToSave and differ
 * only in the callback they pass.
 */
#include "themes/picker/ThemesMenu.h"

#include "engine/Preferences.h"
#include "foundation/Lang.h"
#include "foundation/Sound.h"
#include "foundation/menus/CannotSave.h"
#include "foundation/menus/Dialogs.h"
#include "foundation/menus/UI_Root.h"
#include "themes/picker/lists/GridMetrics.h"
#include "themes/picker/options/InterfaceOptions.h"
#include "themes/style/HandleStyleTable.h"

namespace {

constexpr auto kSaveQuestionId = "PopUpSaveChange";
constexpr double kTabletMatchLandscape = 0.413;
constexpr double kTabletMatchPortrait = 0.422;

} // namespace

void ThemesMenu::OnEnable() {
    SideScreen::OnEnable();
    // Each opening starts on the theme tab, whatever was shown last, and this also stops a music
    // preview in the main menu.
    PressBtUpperMenu(THEME);
    StartApplyingInterfaceOptions(*this);
}

void ThemesMenu::OnDisable() {
    StopApplyingInterfaceOptions(*this);
}

void ThemesMenu::OnCloseEnd() {
    SideScreen::OnCloseEnd();
    // Closing from the music tab involves no change of tab, so the preview has to be stopped here
    // too.
    StopMusicPreview();
}

void ThemesMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("THEME"));
    btCards.SetText(Lang::_L("CARDS"));
    btTable.SetText(Lang::_L("TABLE"));
    btMusic.SetText(Lang::_L("MUSIC"));
    btTheme.SetText(Lang::_L("THEMES"));
    btApply.SetText(Lang::_L("APPLY"));
}

void ThemesMenu::PressBtUpperMenu(const QString& value) {
    // An unknown name leaves the tabs as they are; without this check all four lists would be
    // switched off.
    if (!QStringList{CARD, TABLE, MUSIC, THEME}.contains(value))
        return;
    const auto show = [&](const char* id, const ui::Toggle& tab, const ui::Widget& list) {
        tab.SetOn(value == id);
        list.SetActive(value == id);
    };
    show(CARD, btCards, cardList);
    show(TABLE, btTable, tableList);
    show(MUSIC, btMusic, musicList);
    show(THEME, btTheme, themeList);
    if (value != MUSIC)
        StopMusicPreview();
}

// At the table the same source plays the game's soundtrack.
void ThemesMenu::StopMusicPreview() {
    if (UI_Root::IsMainMenuScene())
        Sound::Main().Stop();
}

void ThemesMenu::PressButtonApply() {
    // Comes before SaveNow, so that the write happens after the staged theme has been applied.
    HandleStyleTable::instance->SaveChange();
    // The new look holds for this run either way; only a write that held keeps it for the next.
    if (engine::Prefs().SaveNow())
        Dialogs::ShowNotice("PopUpSaveComplete", Lang::_L("SAVE_COMPLETE_TITLE"), Lang::_L("SAVE_COMPLETE"));
    else
        CannotSave::TellAgain();
}

void ThemesMenu::OpenPopUpSaveChange() {
    AskToSave({this, [this] { uiRoot->PressBackButton(); }});
}

// The dialog closes last, because its closing is a transition, and the root ignores the back key during one.
void ThemesMenu::AskToSave(const engine::Callback<>& leave) {
    // Builds the handler for one answer. `leave` is copied because the handler runs after
    // AskToSave has returned, when the caller's temporary is gone.
    const auto answer = [leave](void (HandleStyleTable::*settle)()) {
        return [leave, settle] {
            // The staged theme is settled before `leave` runs, so the next screen opens on a
            // decided style.
            std::invoke(settle, *HandleStyleTable::instance);
            leave();
            Dialogs::Close(kSaveQuestionId);
        };
    };
    Dialogs::Show(kSaveQuestionId, {Lang::_L("SAVE_CHANGE"), Lang::_L("SAVE_TITLE"), Lang::_L("YES"), Lang::_L("NO"),
                                    answer(&HandleStyleTable::SaveChange), answer(&HandleStyleTable::ResetChange)});
}

void ThemesMenu::CorrectionCanvasScaler() {
    // A ratio of 4:3 gets one of the tablet matches, while exactly 3:2 is not below kTabletRatio
    // and gets neither.
    if (changeCanvasMatchScaler && Constants::RATIO_SCREEN_LANDSCAPE < kTabletRatio)
        SetMatch(IsLandscape() ? kTabletMatchLandscape : kTabletMatchPortrait);
}
