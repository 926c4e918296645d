/*
 * Counts the time bonus into the points, then offers the coins, either plain or multiplied for a
 * video. Both ways meet in StartAnimWinCoin, which locks the buttons, starts the coins and
 * schedules the next game. For the video, control passes to the table's root, which comes back
 * through one of the two After methods. The flag isCollected is shared by all these paths and
 * keeps the win from being paid twice.
 */
#include "modes/results/PopUpEndGameSingle.h"

#include "backend/CS.h"
#include "backend/services/OnlineServices.h"
#include "foundation/CGlobals.h"
#include "foundation/Lang.h"
#include "foundation/Sound.h"
#include "foundation/menus/Dialogs.h"
#include "modes/results/BonusCountUp.h"
#include "modes/results/PiggyRain.h"
#include "monetisation/adverts/HandleAds.h"
#include "monetisation/adverts/VideoReward.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "rules/UI_RootTableMenu.h"
#include "table/DataSeq.h"

namespace {

constexpr double kShowerDelay = 0.05;
/// The shower's own length, from its first coin to the last one's landing.
constexpr double kShowerSeconds = 1.6;
constexpr float kCashSoundDelay = 0.05F;
constexpr double kRainEndDelay = 0.8;
constexpr double kNewGameDelay = 5;

bool DealOffersExtraCoins() {
    return DataSeq::extraCoinsSingle == 1;
}

int Multiplier() {
    return Constants::COINS_MULTIPLIER.toInt();
}

} // namespace

void PopUpEndGameSingle::HandleDataRuntime() {
    coinsBar->HideAllButton();
    QuietenTable();
    if (data.typeGame != ZR::TypeGame::SINGLE)
        return;

    title.SetText(Lang::_L("YOU_WIN"));
    scoreLabel.SetText(Lang::_L("POINTS"));
    timeLabel.SetText(Lang::_L("BONUS_TIME"));
    textGainCoins.SetText(QString::number(data.coinsGain));
    btGetCoins.SetText(Lang::_L("COLLECT_COINS"));
    // The product is made in 64 bits, so a large gain cannot overflow. With a gain of 150 and a
    // multiplier of 3 the button shows 450, the whole payment and not the extra part.
    btMultiCoins.Set("price", QString::number(qint64{data.coinsGain} * Multiplier()));

    const auto showScore = [this](int points, int bonus) {
        textPoints.SetText(QString::number(points));
        textBonusTime.SetText(QString::number(bonus));
    };
    BonusCountUp{.show = showScore, .onEnd = [this] { ShowButtons(); }}.StartAnimPoints(*this, *sound, data);
}

// Runs when the count has ended, or at once without a bonus. The multiplied offer needs both the
// adverts flag and a deal that carries extra coins.
void PopUpEndGameSingle::ShowButtons() {
    btGetCoins.SetActive(true);
    btMultiCoins.SetActive(HandleAds::SHOW_ADS_NO_PURCHASE && DealOffersExtraCoins());
}

// Once the coins are collected, a call with true no longer enables anything, so a late call from
// outside cannot reopen the payment.
void PopUpEndGameSingle::SetButtonsInteractable(bool interactable) {
    btGetCoins.SetInteractable(interactable && !isCollected);
    btMultiCoins.SetInteractable(interactable && !isCollected);
}

void PopUpEndGameSingle::PressGetCoins() {
    if (isCollected)
        return;
    StartAnimWinCoin(false);
    // The refusal is reported only when there was an offer to refuse; in other deals the player
    // had no choice to make.
    if (!DealOffersExtraCoins())
        return;
    HandleAnalytics::PressDoubleCoinsOnEndGame("NO");
    OnlineServices::instance->Event_Get_Prompt(ZR::ToString(ZR::TypeGame::SINGLE), CGlobals::IS_KLONDIKE_1, 0);
}

void PopUpEndGameSingle::PressMultiplierCoins() {
    HandleAnalytics::PressDoubleCoinsOnEndGame("YES");
    // Leaves before the buttons are locked, so the player can still try again or take the plain
    // coins.
    if (!HandleAds::instance || !CS::Online())
        return Dialogs::Toast(Lang::_L("NETWORK_ERROR"));
    // Both buttons are locked while the video is prepared, or the plain coins could be taken in
    // the meantime.
    SetButtonsInteractable(false);
    uiRoot->CreatePopUpMinimalLoading();
    TableRoot().PrepareVideoReward(VideoReward::EXTRA_COINS_SINGLE);
}

// The video's outcome may arrive when the coins have already been paid; it is then ignored, and
// not reported either.
void PopUpEndGameSingle::AfterOnUserVideoReward() {
    if (isCollected)
        return;
    HandleAnalytics::ResultDoubleCoinsVideoReward("OnUserEarned");
    StartAnimWinCoin(true);
}

void PopUpEndGameSingle::AfterRefusedVideoReward() {
    if (!isCollected)
        StartAnimWinCoin(false);
}

void PopUpEndGameSingle::StartAnimWinCoin(bool doubleCoins) {
    // Must come before SetButtonsInteractable and the delayed calls: from here on, any other path
    // to a payment finds the win already collected.
    isCollected = true;
    SetButtonsInteractable(false);
    Invoke("SpawnCoins", kShowerDelay, [this, doubleCoins] { SpawnCoins(doubleCoins); });
    // The next game is scheduled here, together with the coins and not after them, so
    // kNewGameDelay must stay longer than the shower and the rain.
    Invoke("PressBtOkNewGame", kNewGameDelay, &PopUpEndGameSingle::PressBtOkNewGame);
}

void PopUpEndGameSingle::SpawnCoins(bool doubleCoins) {
    ThrowShower(doubleCoins);
    // The steps move the number only: the shower is all that the player sees fall.
    PiggyRain rain{.gain = data.coinsGain,
                   .multiplier = doubleCoins ? Multiplier() : 1,
                   .coins = {.sound = sound,
                             .coinSoundDelay = 0,
                             .coinSoundLoops = false,
                             .cashSoundDelay = kCashSoundDelay,
                             .endDelay = kRainEndDelay}};
    rain.showPiggy = [this](int coins) { coinsBar->SetTextPiggy(coins); };
    rain.Start(*this);
}

// Points are mapped into the container's own coordinates, since the widgets lie in different
// parents. A multiplied win falls from two places, the gain's text and the video's button; a plain
// one from the text alone.
void PopUpEndGameSingle::ThrowShower(bool doubleCoins) {
    QQuickItem* container = containerAnimCoinsWin.Item();
    const auto middleOf = [container](const QQuickItem* item) {
        return container->mapFromItem(item, item->boundingRect().center());
    };
    QVariantList sources{middleOf(textGainCoins.Item())};
    if (doubleCoins)
        sources << middleOf(btMultiCoins.Item());
    ui::Instantiate(doubleCoins ? "CoinShowerDouble" : "CoinShower", container,
                    {{"sources", sources}, {"to", middleOf(coinsBar->PiggyItem())}})
        ->Destroy(kShowerSeconds);
}

void PopUpEndGameSingle::PressBtOkNewGame() {
    TableRoot().CallbackPopUpEndGameYesSingle();
}
