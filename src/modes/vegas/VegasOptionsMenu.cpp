/*
 * Lets the player choose a Vegas stake and start a game for it. PressBtSelectMode redraws the
 * stakes and the rules for a level, PressBtPlayVegas has the server check the coins, and
 * OnStakeChecked starts the game or offers the coins dialog. StartGame books the stake, sets the
 * shared game globals and hands the deal to DataSeq before it loads the table scene.
 */
#include "modes/vegas/VegasOptionsMenu.h"

#include "backend/CswRequests.h"
#include "engine/Scenes.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/UserLocalData.h"
#include "foundation/menus/UI_Root.h"
#include "modes/vegas/VegasStake.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "rules/GameManagerSolitaire.h"
#include "table/DataSeq.h"
#include "themes/navigation/TopMenu.h"

#include <QRegularExpression>

namespace {

constexpr int kCardsInDeck = 52;
constexpr auto kErrorId = "popUpErrorConnectionServerVegas";
constexpr auto kLook = Dialogs::Look::Vegas;

QColor HighlightColor() {
    return CGlobals::NAME_STYLE_UI == "classic" ? QColor(0xF0C300) : QColor(0x3FD15C);
}

double MatchFor(bool isLandscape, float ratio) {
    // In landscape only screens wider than 2 to 1 get 1. Upright, a ratio of 1.78 gives 0.5, 1.5
    // gives 0.44 and 1.33 gives 0.35.
    if (isLandscape)
        return ratio > 2 ? 1 : 0;
    if (ratio > 1.6F)
        return 0.5;
    return ratio > 1.45F ? 0.44 : 0.35;
}

/// The texts mark a colour as <color=#rrggbb>, and labels read HTML.
QString ColorTagsToHtml(QString text) {
    // Static, so that the pattern is compiled once. The closing tag carries no colour and needs no
    // pattern.
    static const QRegularExpression openTag("<color=(#\\w+)>");
    return text.replace(openTag, R"(<font color="\1">)").replace("</color>", "</font>");
}

void TakeDeal(const CswData& reply) {
    if (!reply.ContainsKey("cards")) {
        DataSeq::deckOfCardsString = DataSeq::kNone;
        return;
    }
    DataSeq::deckOfCardsString = reply.GetString("cards");
    // A deal without an id is marked as none, and one without a level gets -1, so nothing of an
    // earlier deal's id or level remains.
    DataSeq::idSeq = reply.ContainsKey("id") ? QString::number(reply.IntOr("id", 0)) : DataSeq::kNone;
    DataSeq::levelSeq = reply.IntOr("level", -1);
    DataSeq::idDay = DataSeq::kNone;
}

} // namespace

void VegasOptionsMenu::OnEnable() {
    Menu::OnEnable();
    uiRoot->topMenu->backButton.SetInteractable(true);
    uiRoot->topMenu->ShowBackButton(true);
    uiRoot->topMenu->ShowMenuButton(true);
    uiRoot->topMenu->SetActiveBackgroundVegas(true);
    // Selecting the present level again redraws the prices and texts, and keeps the player's
    // choice from the last visit.
    PressBtSelectMode(currentLevel);
}

void VegasOptionsMenu::OnDisable() {
    // The background is taken back only when the player moves to another menu. While a scene loads
    // or this menu is being destroyed, the top menu is left alone.
    if (uiRoot && !engine::Scenes::Current().IsLoading() && !IsBeingDestroyed())
        uiRoot->topMenu->SetActiveBackgroundVegas(false);
}

void VegasOptionsMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("VEGAS_TITLE"));
    labelSelectGame.SetText(Lang::_L("VEGAS_SELECT"));
    textPlay.SetText(Lang::_L("PLAY"));
    fairground.Set("language", Lang::LanguagePrefix);
}

void VegasOptionsMenu::CorrectionCanvasScaler() {
    SetMatch(MatchFor(IsLandscape(), Constants::RATIO_SCREEN_LANDSCAPE));
}

void VegasOptionsMenu::UpdateLayout(ORIENTATION orientation) {
    footer.SetActive(orientation == ORIENTATION::PORTRAIT);
}

void VegasOptionsMenu::PressBtSelectMode(int level) {
    // Must come first, since the level minus LOW_LEVEL is the index into `stakes`.
    if (level < LOW_LEVEL || level > HIGH_LEVEL)
        return;
    currentLevel = level;
    gridLayout.Set("highlight", HighlightColor());
    for (int each = LOW_LEVEL; each <= HIGH_LEVEL; ++each) {
        stakes[each - LOW_LEVEL].SetOn(each == level);
        stakes[each - LOW_LEVEL].SetText(QString::number(VegasStake::Of(each).price));
    }

    const VegasStake stake = VegasStake::Of(level);
    // The gain on show is for all 52 cards: a gain of 5 a card reads as 260.
    textBox.SetText(ColorTagsToHtml(Lang::_L("VEGAS_TEXT_GAIN", {{"[%coins]", stake.price},
                                                                 {"[%coinsGain]", kCardsInDeck * stake.gain},
                                                                 {"[%openTagColor]", "<color=#01c08c>"}})));
    textRuleDeck.SetText(Lang::_L("VEGAS_RULE_DECK", LMarker{"[%coins]", stake.gain}));
}

void VegasOptionsMenu::PressBtPlayVegas() {
    // Each request that reaches the server costs a stake.
    if (stakeRequest.IsOut())
        return;
    // Stored before the check for a connection, so the choice is kept even if the press ends in an
    // error.
    CGlobals::OPTION_VEGAS = currentLevel;
    if (!CS::Online())
        return Dialogs::ShowError(kErrorId, "NETWORK_ERROR", kLook);
    HandleAnalytics::PressBtPlayVegas();
    stakeRequest.Send(CswLogEventRequest()
                          .SetEventKey(Constants::SHORTCODE_CHECK_COINS_VEGAS)
                          .SetEventAttribute("TYPE", currentLevel)
                          .SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST),
                      {this, &VegasOptionsMenu::OnStakeChecked});
}

void VegasOptionsMenu::OnStakeChecked(const LogEventResponse& response) {
    if (response.HasErrors())
        return ShowServerError(kErrorId, kLook);
    const CswData reply = ScriptDataOf(response);
    if (!reply.ContainsKey("isValidate"))
        return;
    // Only a value of 1 starts the game. Any other leads to the question about getting more coins.
    if (reply.IntOr("isValidate", 0) == 1)
        return StartGame(reply);
    Dialogs::Confirm("popUpErrorNoEnoughCoins", Lang::_L("ATTENTION"), Lang::_L("ERROR_COINS_FOR_PLAY_VEGAS"),
                     {this, &VegasOptionsMenu::ActionYesOpenPopUpCoins},
                     {this, &VegasOptionsMenu::ActionNoOpenPopUpCoins}, kLook);
}

void VegasOptionsMenu::StartGame(const CswData& reply) {
    const int gain = reply.IntOr("gain", 0);
    // Checked before anything changes, so a reply without a positive gain or a balance leaves the
    // coins and the game globals as they were.
    if (gain <= 0 || !reply.ContainsKey("playerCoins"))
        return ShowServerError(kErrorId, kLook);

    // The coins in memory drop by the price, so 500 with a price of 100 becomes 400, while the
    // saved figure is the balance that the server sent.
    CUser::COINS -= VegasStake::Of(currentLevel).price;
    UserLocalData::SaveCoins(QString::number(reply.IntOr("playerCoins", CUser::COINS)));
    GameManagerSolitaire::GAIN_CARD_VEGAS = gain;
    // Vegas is played with draw one. CUser::IS_KLONDIKE_1 is not touched, so the player's own
    // setting survives.
    CGlobals::IS_KLONDIKE_1 = true;
    CGlobals::TYPE_GAME = ZR::TypeGame::VEGAS;
    TakeDeal(reply);
    // Comes last, because the globals and the deal set above are what this menu leaves for the
    // table.
    engine::LoadScene(Constants::TABLE_SCENE);
}

void VegasOptionsMenu::ActionYesOpenPopUpCoins() {
    HandleAnalytics::PressPopUpNoCoinsVegas("YES");
    uiRoot->OpenPopUpCoins(PrecState::PREC_STATE_NULL);
}

void VegasOptionsMenu::ActionNoOpenPopUpCoins() {
    // A refusal is only reported, and the player stays on this screen.
    HandleAnalytics::PressPopUpNoCoinsVegas("NO");
}
