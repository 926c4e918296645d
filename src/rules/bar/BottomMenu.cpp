/*
 * Runs the table's action bar: it arranges the buttons for the kind of game and the orientation,
 * and passes presses on to the controller's helpers. Start() fills in the shuffle count,
 * subscribes to banners and score changes, and hides what the kind of game does not use. Score
 * changes are queued as they arrive, and a repeating check floats them up one at a time. Most
 * presses pass through TakesAction() first, and restart and new game also ask the player before
 * they act.
 */
#include "rules/bar/BottomMenu.h"

#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/Util.h"
#include "modes/daily/DayChallengeMenu.h"
#include "modes/vegas/VegasOptionsMenu.h"
#include "monetisation/adverts/Banner.h"
#include "monetisation/adverts/HandleAds.h"
#include "rules/GameManagerSolitaire.h"
#include "rules/HandleUndo.h"
#include "rules/Suggestion.h"
#include "rules/UI_RootTableMenu.h"
#include "rules/powerups/HandleMagnetic.h"
#include "rules/powerups/ShuffleMode.h"
#include "table/layout/TableGeometry.h"

using enum ZR::TypeGame;

namespace {

// The height of the bar's top edge, and what its width leaves free, in units of the canvas.
constexpr double offsetYPortrait = 130;
constexpr double offsetYLandscape = 60;
constexpr double offsetXPortrait = 24;
constexpr double offsetXLandscape = 70;
/// How far from the middle the two inner landscape buttons lie on a screen of 2:1.
constexpr double offsetXLandscape_Bt_Central = 286;
// The height of the upper landscape row, which holds the shuffle and, outside a match, the magnet.
constexpr double kUpperRowY = 45;

// Needs a living controller. In this file it is reached just from button presses and the answers
// to their questions, not from Start().
GameManagerSolitaire& Game() {
    return *GameManagerSolitaire::instance;
}

// Also refuses while the game is in its selected phase, even if input is accepted.
bool TakesAction() {
    return Game().AcceptsInput() && !Game().isSelectedPhase();
}

/// "  5  DECEMBER 2021" gives "5 DEC 2021".
QString ShortDate(const QString& date) {
    // value() gives an empty string for a piece that is not there, so a short or empty date is no
    // error.
    const QStringList pieces = date.split(' ', Qt::SkipEmptyParts);
    return QStringList{pieces.value(0), pieces.value(1).left(3), pieces.value(2)}.join(' ');
}

// Levels count from 1, so level 2 reads index 1, the second price. A level outside 1 to 3 gives an
// empty text.
QString StakePrice() {
    const QStringList prices{Constants::COINS_PRICE_VEGAS_1, Constants::COINS_PRICE_VEGAS_2,
                             Constants::COINS_PRICE_VEGAS_3};
    return prices.value(VegasOptionsMenu::currentLevel - 1);
}

} // namespace

void BottomMenu::Start() {
    ShowShuffleCount();
    HandleAds::OnEventLoadBanner.Add(this, &BottomMenu::OnLoadBanner);
    GameManagerSolitaire::OnUpdatePointsAnim.Add(this, &BottomMenu::AddElementListPoints);
    // Each run shows a single change, so three that arrive together float up 0.2 seconds apart and
    // not on top of each other.
    InvokeRepeating("CheckListPoints", 2, 0.2, &BottomMenu::CheckListPoints, &BottomMenu::HasPointsToShow);
    ArrangeForGameType();
}

// Portrait comes before landscape in every row; swapping them would go unnoticed by the compiler,
// as both have the same type.
std::array<BottomMenu::Action, 6> BottomMenu::Actions() const {
    return {{{"BAR_NEW_GAME", btNewGamePortrait, btNewGameLandscape},
             {"BAR_RESTART", btRestartPortrait, btRestartLandscape},
             {"BAR_HINT", btSuggestionPortrait, btSuggestionLandscape},
             {"BAR_UNDO", btUndoPortrait, btUndoLandscape},
             {"BAR_MAGNET", btMagneticPortrait, btMagneticLandscape},
             {"BAR_SHUFFLE", btShufflePortrait, btShuffleLandscape}}};
}

void BottomMenu::InitLabelsLangauge() {
    for (const Action& action : Actions()) {
        action.portrait->button.SetText(Lang::_L(action.captionKey));
        action.landscape->button.SetText(Lang::_L(action.captionKey));
    }
    // Vegas and the daily challenge get "SINGLE" here too, but ArrangeForGameType() keeps this tab
    // hidden for them.
    linguettaCentralePortrait.SetText(Lang::_L(CGlobals::TYPE_GAME == MULTIPLAYER ? "MULTIPLAYER" : "SINGLE"));
    linguettaSxPortrait.SetText(Lang::_L("DAY_CHALLENGE"));
    linguettaDxPortrait.SetText(ShortDate(DayChallengeMenu::strDateFormat));
    linguettaSxPortraitVegas.SetText(Lang::_L("COINS_SPENT"));
    linguettaDxPortraitVegas.SetText(StakePrice());
}

void BottomMenu::ArrangeForGameType() {
    const ZR::TypeGame type = CGlobals::TYPE_GAME;
    linguettaCentralePortrait.SetActive(type == SINGLE || type == MULTIPLAYER);
    for (const ui::Text* tab : {&linguettaSxPortrait, &linguettaDxPortrait})
        tab->SetActive(type == CHALLENGE_DAY);
    for (const ui::Text* tab : {&linguettaSxPortraitVegas, &linguettaDxPortraitVegas})
        tab->SetActive(type == VEGAS);
    for (const ui::Widget* panel : {&goProfilePanelPortrait, &goProfilePanelLandscape})
        panel->SetActive(type == MULTIPLAYER);
    backgroundPortraitVegas.SetActive(type == VEGAS);

    if (type == VEGAS) {
        for (const Action& action : Actions()) {
            action.portrait->SetEnable(false);
            action.landscape->SetActive(false);
        }
    } else if (type == CHALLENGE_DAY) {
        // Restart and the other actions stay available in the daily challenge.
        btNewGamePortrait->SetEnable(false);
        btNewGameLandscape->SetEnable(false);
    } else if (type == MULTIPLAYER) {
        // Of the six actions, a match keeps undo and the magnet.
        for (const Button* button :
             {&btNewGamePortrait, &btNewGameLandscape, &btRestartPortrait, &btRestartLandscape, &btSuggestionPortrait,
              &btSuggestionLandscape, &btShufflePortrait, &btShuffleLandscape})
            (*button)->SetActive(false);
        portraitH_Group.Set("gathered", true);
        ShowOpponent();
    }
}

void BottomMenu::ShowOpponent() {
    constexpr int kLongestName = 16;
    // Without opponent data the panel is filled from a default PlayerOpponent.
    const PlayerOpponent opponent = CGlobals::dataOpponent.value_or(PlayerOpponent());
    const auto fill = [&](const ui::Text& name, const ui::Image& flag, const ui::Image& avatar) {
        name.SetText(Util::CutOffString(opponent.displayName, kLongestName));
        UI_Root::SetTextureFlags(opponent.country, flag);
        uiRoot->SetAvatarImage(opponent.avatar, false, &avatar);
    };
    // Both panels are filled at once, so turning the screen needs no second pass.
    fill(labelNameOpponentPortrait, flagImageOpponentPortrait, avatarImageOpponentPortrait);
    fill(labelNameOpponentLandscape, flagImageOpponentLandscape, avatarImageOpponentLandscape);
}

void BottomMenu::ShowShuffleCount() {
    btShufflePortrait->go_CounterShuffle.SetText(CUser::NUMBER_SHUFFLE);
    btShuffleLandscape->go_CounterShuffle.SetText(CUser::NUMBER_SHUFFLE);
}

void BottomMenu::UpdateLayout(ORIENTATION orientation) {
    const bool isPortrait = orientation == ORIENTATION::PORTRAIT;
    containerPortrait.SetActive(isPortrait);
    containerLandscape.SetActive(!isPortrait);
    // Portrait starts at the normal height; OnLoadBanner() raises the bar when a tall banner
    // arrives.
    isPortrait ? LayOutPortrait(false) : LayOutLandscape();
}

void BottomMenu::LayOutPortrait(bool aboveTallBanner) {
    constexpr double kTallBannerLift = 1.5733334;
    // The normal height is 130; above a tall banner it is 130 * 1.5733334, about 204.5.
    bar.SetAnchoredPosition({0, offsetYPortrait * (aboveTallBanner ? kTallBannerLift : 1)});
    bar.SetSizeDelta({-offsetXPortrait, bar.SizeDelta().height()});
}

void BottomMenu::LayOutLandscape() {
    const double ratio = ScreenShape::Current().longRatio;
    bar.SetAnchoredPosition({0, offsetYLandscape});
    // The width is relative to the anchors: 70 units less on long screens, but 50 less below a
    // ratio of 1.5, where room is scarcer. The height is kept.
    bar.SetSizeDelta({(ratio < 1.5 ? 20 : 0) - offsetXLandscape, bar.SizeDelta().height()});

    // Squarer screens pull the inner buttons towards the middle. At 2:1 they lie at 286, at 3:2 at
    // 286 - 90 * 0.5 = 241. The max() stops longer screens from pushing them further out.
    const double innerX = offsetXLandscape_Bt_Central - 90 * std::max(0.0, 2 - ratio);
    // The undo slot is the fixed reference: restart and hint take its height, and the shuffle sits
    // straight above it.
    const QPointF undo = slotUndo.AnchoredPosition();
    slotRestart.SetAnchoredPosition({-innerX, undo.y()});
    slotSuggestion.SetAnchoredPosition({innerX, undo.y()});
    slotShuffle.SetAnchoredPosition({undo.x(), kUpperRowY});
    // A match has no hints, and the magnet takes their place.
    slotMagnetic.SetAnchoredPosition({innerX, CGlobals::TYPE_GAME == MULTIPLAYER ? undo.y() : kUpperRowY});
}

void BottomMenu::OnLoadBanner(const QString& nameBanner) {
    constexpr int kTallBanner = 180;
    // The name, the orientation and the height must all fit. A banner of exactly 180 does not lift
    // the bar.
    if (nameBanner == "bannerPortrait" && currentOrientation == ORIENTATION::PORTRAIT && HandleAds::instance &&
        HandleAds::instance->bannerPortrait->heightBanner > kTallBanner)
        LayOutPortrait(true);
}

void BottomMenu::CheckListPoints() {
    if (!HasPointsToShow())
        return;
    // Chosen when the change is shown, not when it was queued, so it rises from the bar that is
    // visible now.
    const ui::Widget& origin =
        currentOrientation == ORIENTATION::PORTRAIT ? pointsOriginPortrait : pointsOriginLandscape;
    // takeFirst() removes the value as it hands it over, so no change is shown twice.
    ui::Instantiate("UpdateAnimPointsLayout", origin.Item(), {{"value", listUpdatePoints.takeFirst()}});
}

void BottomMenu::PressBtUndo() {
    if (TakesAction())
        Game().handleUndo->Undo();
}

void BottomMenu::PressBtSuggetsion() {
    if (TakesAction())
        Game().handleSuggestion->OnPressBtSuggestion();
}

void BottomMenu::PressBtRestart() {
    if (TakesAction())
        UI_RootTableMenu::Ask(UI_RootTableMenu::kRestartQuestion, "RESTART_GAME", "ATTENTION",
                              {this, &BottomMenu::ActionYesRestartGame});
}

void BottomMenu::PressBtNewGame() {
    if (TakesAction())
        UI_RootTableMenu::Ask(UI_RootTableMenu::kNewGameQuestion, "NEW_GAME", "ATTENTION",
                              {this, &BottomMenu::ActionYesNewGame});
}

void BottomMenu::ActionYesRestartGame() {
    // Counted once the player has said yes, so a question that is declined brings no advert.
    UI_RootTableMenu::CountGameForAdverts();
    Game().PressBtRestart();
}

void BottomMenu::ActionYesNewGame() {
    UI_RootTableMenu::CountGameForAdverts();
    Game().PressBtNewgame();
}

void BottomMenu::PressBtMagnetic() {
    // Asks just for a running game, unlike the other buttons, so the selected phase does not block
    // the magnet here.
    if (Game().IsPlaying())
        Game().handleMagnetic->MagneticActivationBt();
}

void BottomMenu::PressBtShuffle(const QString& value) {
    constexpr double kRest = 0.5;
    const QHash<QString, ButtonTable*> buttons{{"Portrait", btShufflePortrait}, {"Landscape", btShuffleLandscape}};
    ButtonTable* pressed = buttons.value(value);
    // An unknown value finds no button and ends here. The test for an interactable button ignores
    // calls during the rest that follows a press.
    if (!pressed || !pressed->button.IsInteractable() || !TakesAction())
        return;
    pressed->button.SetInteractable(false);
    // The orientation is part of the timer's name, so each of the two buttons has a rest of its
    // own.
    Invoke("DeferredButtonShuffleInteractable" + value, kRest, [pressed] { pressed->button.SetInteractable(true); });
    Game().shuffleMode->ButtonShuffle();
}
