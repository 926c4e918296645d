/*
 * Picks the picture and the heading by the number of cards placed, then lets a single button do
 * two jobs. The first press collects the coins through a PiggyRain, and the button returns as an
 * exit once the rain is over. When no card was placed there is nothing to collect, and the button
 * leaves from the start.
 */
#include "modes/results/PopUpEndGameVegas.h"

#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/Util.h"
#include "modes/results/PiggyRain.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "rules/UI_RootTableMenu.h"

namespace {

constexpr int kJackpotCards = 52;
/// "COINS_GAIN" opens with the amount, which this dialog shows apart.
constexpr QStringView kAmountPrefix = u"[%coins] ";

constexpr double kRainDelay = 0.2;
constexpr float kCoinSoundDelay = 0.2F;
constexpr float kCashSoundDelay = 0.02F;
constexpr double kStepTime = 0.15;
constexpr double kExitButtonDelay = 1;

} // namespace

void PopUpEndGameVegas::HandleDataRuntime() {
    PlayChime();
    // A score of 0 shows the thumb, 1 to 51 the trophy, and 52 the jackpot, so exactly one picture
    // is on for any score from 0 to 52.
    const bool hasPlacedCards = data.score > 0;
    GO_JackPot.SetActive(data.score == kJackpotCards);
    GO_Trophie.SetActive(hasPlacedCards && data.score != kJackpotCards);
    GO_ThumbUp.SetActive(!hasPlacedCards);
    CongratulationText.SetText(Lang::_L(hasPlacedCards ? "CONGRATULATIONS" : "TRY_AGAIN") + '!');

    textCards.SetText(QString("%1/%2").arg(data.score).arg(kJackpotCards));
    // Cuts by length without looking at the text, so every translation has to open with the
    // placeholder and one space: "[%coins] won" leaves "won".
    textGain.SetText(Lang::_L("COINS_GAIN").mid(kAmountPrefix.size()));
    textCoinsWin.SetText(Util::ConvertCoinsIntToString(data.coinsGain));
    ShowPiggy(CUser::PIGGY_BANK);

    flagCoinsCollect = !hasPlacedCards;
    GO_Button.SetText(Lang::_L(flagCoinsCollect ? "OK" : "COLLECT_COINS"));
    HandleAnalytics::CardsVegasPositioned(data.score);
}

void PopUpEndGameVegas::PressButton() {
    if (flagCoinsCollect)
        return TableRoot().CallbackPopUpEndGameYesVegas();
    // Set before the rain starts, so the next press leaves and cannot collect again. The button is
    // hidden until then.
    flagCoinsCollect = true;
    GO_Button.SetActive(false);
    Invoke("StartAnimWinCoin", kRainDelay, &PopUpEndGameVegas::StartAnimWinCoin);
}

void PopUpEndGameVegas::StartAnimWinCoin() {
    PiggyRain rain{.gain = data.coinsGain,
                   .coins = {.sound = sound,
                             .coinSoundDelay = kCoinSoundDelay,
                             .cashSoundDelay = kCashSoundDelay,
                             .stepTimeAnimCoin = kStepTime}};
    rain.showPiggy = [this](int coins) { ShowPiggy(coins); };
    rain.coins.onLaunch = [this] { ThrowCoin(*this, textCoinsWin, textPiggy); };
    // PiggyRain calls this after it has settled the piggy bank, so the way out opens only when the
    // coins have been credited.
    rain.coins.onEnd = [this] { Invoke("ShowButtonExit", kExitButtonDelay, &PopUpEndGameVegas::ShowButtonExit); };
    rain.Start(*this);
}

void PopUpEndGameVegas::ShowPiggy(int coins) {
    textPiggy.SetText(Util::ConvertCoinsIntToString(coins));
}

void PopUpEndGameVegas::ShowButtonExit() {
    GO_Button.SetText(Lang::_L("OK"));
    GO_Button.SetActive(true);
}
