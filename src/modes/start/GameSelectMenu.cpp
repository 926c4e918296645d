/*
 * Runs the screen for choosing a game. OnEnable prepares the top bar, the draw toggle and the
 * banner, and each game button reports to analytics before it moves on. A single game sets the
 * shared CGlobals and loads the table scene, the day challenge and multiplayer go to another menu,
 * and Vegas puts up its loading screen and changes menus from a delayed call.
 */
#include "modes/start/GameSelectMenu.h"

#include "engine/Scenes.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "monetisation/promotions/BannerAutopromo.h"
#include "monetisation/promotions/BannerAutopromoManager.h"
#include "themes/navigation/TopMenu.h"
#include "themes/settings/OptionsMenu.h"

namespace {

constexpr double kBadgeDelay = 1;
/// Long enough for the Vegas loading screen to cover the change of menus.
constexpr double kVegasDelay = 0.4;

constexpr float kWidestTablet = 1.65F;
constexpr double kPhoneRatio = 0.5;
constexpr double kMatchLostPerRatio = 0.6;

} // namespace

void GameSelectMenu::OnEnable() {
    Menu::OnEnable();
    // The flag is read a second after the screen appears, so news that arrives within that second
    // is still shown. Later news waits for the next OnEnable.
    Invoke("UpdateNotifMulti", kBadgeDelay, &GameSelectMenu::UpdateNotifMulti);
    UpdateSliders();
    uiRoot->topMenu->ShowBackButton(true);
    uiRoot->topMenu->ShowMenuButton(true);
    if (uiRoot->bannerManager)
        uiRoot->bannerManager->CreateBannerAutopromo(BannerAutopromo::VALUE_REMOTE_SETTINGS_GAME, containerAutopromo,
                                                     BannerAutopromo::BANNER_POSITION::GAME_SELECT);
}

void GameSelectMenu::InitLabelsLangauge() {
    labelPlay.SetText(Lang::_L("PLAY"));
    labelSelect.SetText(Lang::_L("SELECT_GAME"));
    labelBtSingle.SetText(Lang::_L("SINGLE"));
    labelBtMulti.SetText(Lang::_L("MULTIPLAYER"));
    labelBtDay.SetText(Lang::_L("DAY_CHALLENGE"));
    labelBtTorneo.SetText(Lang::_L("TOURNAMENT"));
    labelBtVegas.SetText(Lang::_L("AUTOPROMO_PLAY_VEGAS_TITLE"));
    labelOneCard.SetText(Lang::_L("1_CARD"));
    labelThreeCards.SetText(Lang::_L("3_CARDS"));
}

void GameSelectMenu::CorrectionCanvasScaler() {
    if (Constants::RATIO_SCREEN_LANDSCAPE > kWidestTablet)
        return;
    // Squat screens held upright lose match in step with their extra width: a portrait ratio of
    // 0.75 is 0.25 over 0.5, so the match drops by 0.15. In landscape nothing is taken off.
    const double extraWidth = IsLandscape() ? 0 : Constants::RATIO_SCREEN_PORTRAIT - kPhoneRatio;
    SetMatch(canvasMatchScaler - extraWidth * kMatchLostPerRatio);
}

void GameSelectMenu::UpdateLayout(ORIENTATION orientation) {
    const bool isPortrait = orientation == ORIENTATION::PORTRAIT;
    footer.SetActive(isPortrait);
    rowImage.SetActive(isPortrait);
}

void GameSelectMenu::PressBtSinglePlayer() {
    HandleAnalytics::PressBtSinglePlayer();
    CGlobals::TYPE_GAME = ZR::TypeGame::SINGLE;
    // A Vegas game sets the shared flag to true whatever the player prefers, so the player's own
    // choice is copied in again before the scene loads.
    CGlobals::IS_KLONDIKE_1 = CUser::IS_KLONDIKE_1;
    engine::LoadScene(Constants::TABLE_SCENE);
}

void GameSelectMenu::PressBtDayChallenge() {
    // Checked before the report, so that a press dropped during a change of menus is not counted.
    if (IsTransitioning())
        return;
    HandleAnalytics::PressBtChallengeDay();
    GoTo(uiRoot->dayChallengeMenu);
}

void GameSelectMenu::PressBtMultiplayer() {
    if (IsTransitioning())
        return;
    HandleAnalytics::PressBtMultiPlayer();
    GoTo(uiRoot->multiSelectionMenu);
}

void GameSelectMenu::PressBtVegas() {
    if (IsTransitioning())
        return;
    HandleAnalytics::PressBtVegas();
    UI_Root::CreateScreenLoadingVegas();
    Invoke("DeferredOpenVegasMenu", kVegasDelay, &GameSelectMenu::DeferredOpenVegasMenu);
}

void GameSelectMenu::DeferredOpenVegasMenu() {
    // The back key may have left this screen meanwhile.
    if (IsShown())
        uiRoot->handleTransitions->OpenCloseTransitions(uiRoot->vegasOptionsMenu, this);
}

void GameSelectMenu::OnChangeSlider(const QString& nameSlider) {
    // The call carries just the slider's name, so the new state is read from the toggle itself.
    // Any other name changes nothing.
    if (nameSlider == sliderCards.Id())
        OptionsMenu::ChangeDrawCount(sliderCards.IsOn());
}

void GameSelectMenu::UpdateSliders() {
    // Inverted, because the setting is true for draw one while the toggle is on for draw three.
    sliderCards.SetOn(!CUser::IS_KLONDIKE_1);
}

void GameSelectMenu::UpdateNotifMulti() {
    GO_NotifMulti.SetActive(HAS_MULTI_NOTIF);
}
