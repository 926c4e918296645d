/*
 * Wraps the caller's coin rain so that each landing raises the piggy bank a little and the end
 * settles it at its exact target. The target is fixed at the start from the balance, the gain and
 * the multiplier.
 */
#include "modes/results/PiggyRain.h"

#include "engine/ui/Handles.h"
#include "foundation/CUser.h"
#include "foundation/UserLocalData.h"
#include "monetisation/coins/CoinsBar.h"

#include <limits>

namespace {

// The sum is made in 64 bits and cut to the largest int, so a huge credit cannot wrap into a
// negative balance.
int SaturatedSum(int balance, qint64 credit) {
    return static_cast<int>(std::min<qint64>(balance + credit, std::numeric_limits<int>::max()));
}

} // namespace

void PiggyRain::Start(engine::Behaviour& owner) const {
    const int NEW_COINS_VALUE = SaturatedSum(CUser::PIGGY_BANK, qint64{gain} * multiplier);
    // A gain of 25 gives steps of 2: ten landings add 20, and onEnd supplies the last 5, along
    // with whatever the multiplier adds.
    const int stepCoins = gain / CoinRain::MAX_STEP_ANIM_COIN;

    CoinRain rain = coins;
    rain.onLanding = [=, *this] {
        CUser::PIGGY_BANK = std::min(NEW_COINS_VALUE, SaturatedSum(CUser::PIGGY_BANK, stepCoins));
        showPiggy(CUser::PIGGY_BANK);
        coins.onLanding();
    };
    rain.onEnd = [=, *this] {
        // The larger value wins, so a balance raised meanwhile by something else is not lowered.
        CUser::SetPiggyBank(std::max(CUser::PIGGY_BANK, NEW_COINS_VALUE));
        UserLocalData::SaveCoins(QString::number(CUser::COINS));
        showPiggy(CUser::PIGGY_BANK);
        // The bars on screen would otherwise lag behind the dialog until their next refresh.
        CoinsBar::UpdateAllTextCoins();
        coins.onEnd();
    };
    rain.Start(owner);
}

void ThrowCoin(QQuickItem& container, const ui::Widget& from, const ui::Widget& purse) {
    const QPointF start = container.mapFromItem(from.Item(), from.Item()->boundingRect().center());
    const QPointF slot = container.mapFromItem(purse.Item(), purse.Get("slot").toPointF());
    ui::Instantiate("FlyingCoin", &container, {{"from", start}, {"to", slot}})->Destroy(CoinRain::kFlightTime);
}
