/*
 * Shows the piggy bank as it stands before the reward, then lets it climb once the player presses
 * OK. The press starts a PiggyRain, which does the crediting and reports each new value back
 * through ShowPiggy. The dialog closes by itself some time after the last coin has been launched.
 */
#include "modes/daily/PopUpMonthComplete.h"

#include "engine/Resources.h"
#include "foundation/CUser.h"
#include "foundation/Constants.h"
#include "foundation/Lang.h"
#include "foundation/Sound.h"
#include "foundation/Util.h"
#include "modes/results/PiggyRain.h"

namespace {

constexpr float kChimeDelay = 0.1F;
constexpr float kChimeVolume = 0.5F;
constexpr double kCloseDelay = 2;

} // namespace

void PopUpMonthComplete::Start() {
    title.SetText(Lang::_L("MONTH_COMPLETE_TITLE"));
    textWinCoins.SetText(Lang::_L("WELCOME_COINS", LMarker{"[%coins]", Constants::COINS_MONTH_COMPLETE}));
    textCoinsBar.SetText(Util::ConvertCoinsIntToString(CUser::COINS));
    ShowPiggy(CUser::PIGGY_BANK);
    btOk.SetText(Lang::_L("OK"));
    Sound::Main().PlayWithDelay(kChimeDelay, engine::LoadClip("Sounds/win-popup"), false, kChimeVolume, false);
}

void PopUpMonthComplete::PressBtOk() {
    // Each rain credits the full reward, so a second press would pay it twice.
    btOk.SetInteractable(false);
    StartAnimWinCoin();
}

void PopUpMonthComplete::StartAnimWinCoin() {
    PiggyRain rain{.gain = Constants::COINS_MONTH_COMPLETE.toInt()};
    engine::LogInfo("COINSGAIN: " + QString::number(rain.gain));
    rain.showPiggy = [this](int coins) { ShowPiggy(coins); };
    rain.coins.onLaunch = [this] { ThrowCoin(*this, prize, textPiggy); };
    // The wait counts from the last launch, not from the end of the rain, and gives the coins
    // still in flight time to land.
    rain.coins.onAllLaunched = [this] { Invoke("DeferredClosePopUp", kCloseDelay, &PopUp::ClosePopUp); };
    rain.Start(*this);
}

void PopUpMonthComplete::ShowPiggy(int coins) {
    textPiggy.SetText(Util::ConvertCoinsIntToString(coins));
}
