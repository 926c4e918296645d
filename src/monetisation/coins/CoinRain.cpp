/*
 * Schedules a whole coin rain at once, as timed calls on the owner, so nothing here keeps state
 * between the steps.
 */
#include "monetisation/coins/CoinRain.h"

#include "engine/Resources.h"
#include "foundation/Sound.h"

namespace {

constexpr double kFirstLaunchDelay = 0.1;
constexpr float kVolume = 0.5F;

Sound& SoundOf(const CoinRain& rain) {
    return rain.sound ? *rain.sound : Sound::Main();
}

} // namespace

void CoinRain::Start(engine::Behaviour& owner) const {
    SoundOf(*this).PlayWithDelay(coinSoundDelay, engine::LoadClip("Sounds/win-coins"), coinSoundLoops, kVolume, false);

    for (int coin = 0; coin < MAX_STEP_ANIM_COIN; ++coin) {
        const double launch = kFirstLaunchDelay + coin * stepTimeAnimCoin;
        owner.Invoke("InstantiateCoinWin", launch, onLaunch);
        owner.Invoke("StartUpdateCoinAnim", launch + kFlightTime, onLanding);
    }
    // With the defaults this is 1.1 s, so the end comes at 1.6 s, just after the tenth coin,
    // launched at 1.0 s, lands at 1.5 s. A shorter endDelay could put the end before that landing.
    const double allLaunched = kFirstLaunchDelay + MAX_STEP_ANIM_COIN * stepTimeAnimCoin;
    owner.Invoke("InstantiateCoinWin", allLaunched, onAllLaunched);
    // The copy keeps the settings and callbacks alive when the caller's CoinRain was a local.
    owner.Invoke("CheckCoinsAfterAnim", allLaunched + endDelay, [rain = *this] {
        const engine::AudioClip cashRegister = engine::LoadClip("Sounds/win-coin-cash-reg");
        SoundOf(rain).PlayWithDelay(rain.cashSoundDelay, cashRegister, false, kVolume, true);
        rain.onEnd();
    });
}
