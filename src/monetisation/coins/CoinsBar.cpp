/*
 * Keeps the coin and piggy bank texts in step with CUser and runs the break of the piggy bank.
 * BreakPiggy() sets two timers: one starts a coin rain that moves PIGGY_BANK into COINS on the
 * client, the other asks the server for the same transfer. The shared breakingBar stays set from
 * the start of a break until that request goes out, and meanwhile CanBreakPiggy() refuses another
 * break on any bar.
 */
#include "monetisation/coins/CoinsBar.h"

#include "backend/CswRequests.h"
#include "backend/connection/OnlineManager.h"
#include "foundation/CUser.h"
#include "foundation/Util.h"
#include "foundation/menus/Menu.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/adverts/RewardedVideo.h"
#include "monetisation/adverts/VideoReward.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "monetisation/coins/CoinRain.h"
#include "monetisation/store/Purchases.h"

namespace {

constexpr auto kRefresh = "InvokeUpdateCoins";
constexpr double kFirstRefreshDelay = 2;
constexpr double kRefreshPeriod = 3;
constexpr double kWiggleDelay = 0.6;
constexpr double kVideoErrorDelay = 0.4;

// A break, in seconds from its start.
constexpr double kRainDelay = 0.5;
// The rain begins at 0.5 s and ends 1.6 s later, at 2.1 s, so the client has credited everything
// before the server is asked at 3 s.
constexpr double kTransferDelay = 3;
/// From the end of the rain.
constexpr auto kClearUp = "DestroyCoins";
constexpr double kClearUpDelay = 1;

/// The transfer belongs to no scene: whichever is there when the reply comes refreshes the account.
void RefreshAccountAfter(const LogEventResponse& response) {
    if (!response.HasErrors() && UI_Root::Current())
        UI_Root::Current()->UpdateAndParseUserDetails(false);
}

} // namespace

CoinsBar* CoinsBar::OfCurrentMenu() {
    const Menu* menu = UI_Root::Current()->currentMenu;
    return menu ? menu->findChild<CoinsBar*>() : nullptr;
}

void CoinsBar::UpdateAllTextCoins() {
    for (CoinsBar* bar : engine::FindAll<CoinsBar>())
        bar->InvokeUpdateCoins();
}

bool CoinsBar::CanBreakPiggy() {
    return CUser::PIGGY_BANK > 0 && !breakingBar;
}

void CoinsBar::OnEnable() {
    InvokeUpdateCoins();
    InvokeRepeating(kRefresh, kFirstRefreshDelay, kRefreshPeriod, &CoinsBar::InvokeUpdateCoins);
    Invoke("CheckPlayAnim", kWiggleDelay, &CoinsBar::CheckPlayAnim);
}

void CoinsBar::OnDisable() {
    // Only the refresh stops here. The timers of a break run on while the bar is hidden, so its
    // coins are still credited and the server is still told.
    DisableUpdateCoins();
    containerAnimCoins.DestroyChildren();
}

/// A game started straight after a break must not cost the player the video they watched or the doubling they paid for.
void CoinsBar::OnDestroy() {
    // CallServer() clears breakingBar, so a break that was already reported is not sent again.
    if (breakingBar == this)
        CallServer();
}

void CoinsBar::SetTextCoinsAndPiggy(int coins, int piggy) {
    SetTextCoins(coins);
    SetTextPiggy(piggy);
}

void CoinsBar::SetTextCoins(int coins) {
    textCoins.SetText(Util::ConvertCoinsIntToString(coins));
}

void CoinsBar::SetTextPiggy(int piggy) {
    textPiggyCoins.SetText(Util::ConvertCoinsIntToString(piggy));
    // An empty piggy bank cannot be broken.
    imgBtPiggyCoins.Set("idle", piggy <= 0);
}

void CoinsBar::InvokeUpdateCoins() {
    SetTextCoins(CUser::COINS);
    // Until the coins of a break are cleared away, the piggy keeps showing what the rain left in it.
    if (!IsInvoking(kClearUp))
        SetTextPiggy(CUser::PIGGY_BANK);
}

void CoinsBar::DisableUpdateCoins() {
    CancelInvoke(kRefresh);
}

void CoinsBar::CheckPlayAnim() {
    if (!UI_Root::IsMainMenuScene() || CUser::PIGGY_BANK < Constants::COINS_THRESHOLD_PIGGY.toInt())
        return;
    // The counter starts at 3, so the first showing that gets this far wiggles. After the reset to
    // 0, three showings return here, at 0, 1 and 2, before the next wiggle.
    if (counterAnim++ < RATE_COUNTER_ANIM)
        return;
    counterAnim = 0;
    animatorPiggy->SetBool("playAnim", true);
}

void CoinsBar::PressBtPurchaseCoins() {
    HandleAnalytics::SelectContent("Menu", "popUpCoins");
    UI_Root::Current()->OpenPopUpCoins(PrecState::PREC_STATE_NULL);
}

void CoinsBar::PressBtPurchasePiggy() {
    if (!CanBreakPiggy())
        return;
    HandleAnalytics::SelectContent("Menu", "popUpPiggy");
    UI_Root::Current()->CreatePopUpPiggy("popUpPiggy");
}

void CoinsBar::DisableAllButton() {
    DisableCoinsButton();
    btPurchasePiggy.SetInteractable(false);
}

void CoinsBar::DisableCoinsButton() {
    btPurchaseCoins.SetInteractable(false);
}

void CoinsBar::EnableCoinsButton() {
    btPurchaseCoins.SetInteractable(true);
}

void CoinsBar::HideAllButton() {
    DisableAllButton();
    imgBtCoins.SetActive(false);
    imgBtPiggyCoins.SetActive(false);
}

void CoinsBar::HideCoinsButton() {
    DisableCoinsButton();
    imgBtCoins.SetActive(false);
}

void CoinsBar::ShowCoinsButton() {
    EnableCoinsButton();
    imgBtCoins.SetActive(true);
}

void CoinsBar::PrepareVideoReward() {
    const RewardedVideo video{
        .type = VideoReward::PIGGY_BANK,
        .onOpen = [] { UI_Root::Current()->ClosePopUpMinimalLoading(); },
        .onEarned =
            [this] {
                HandleAnalytics::ResultPiggyVideoReward(RewardedVideo::kEarned);
                BreakPiggy(false);
            },
        .onFail = std::bind_front(&CoinsBar::OnFailVideoReward, this),
    };
    video.Play(this);
}

void CoinsBar::OnFailVideoReward(const QString& result) {
    HandleAnalytics::ResultPiggyVideoReward(result);
    UI_Root::Current()->ClosePopUpMinimalLoading();
    Invoke("CreatePopUpError", kVideoErrorDelay,
           [] { Purchases::ShowErrorOnCurrentMenu("failVideoReward", "FAIL_VIDEO_REWARD"); });
}

void CoinsBar::BreakPiggyWithoutADS() {
    BreakPiggy(false);
}

void CoinsBar::BreakPiggyDouble() {
    BreakPiggy(true);
}

// isDoubled changes only what the server is told. The rain moves PIGGY_BANK as it stands, so
// multiplying it here as well would double it twice.
void CoinsBar::BreakPiggy(bool isDoubled) {
    breakingBar = this;
    isBreakDoubled = isDoubled;
    UI_Root::Current()->ClosePopUpMinimalLoading();
    Invoke("StartAnimWinCoin", kRainDelay, &CoinsBar::StartAnimWinCoin);
    Invoke("CallServer", kTransferDelay, &CoinsBar::CallServer);
}

void CoinsBar::StartAnimWinCoin() {
    // The target is fixed before the first coin lands, because each landing changes both balances
    // it is made from.
    NEW_COINS_VALUE = Purchases::AddCoins(CUser::COINS, CUser::PIGGY_BANK);
    // Integer division: 57 coins give steps of 5, so ten landings move 50 and leave 7. Below 10
    // coins the step is 0, and the whole amount moves at the end of the rain.
    stepCoins = CUser::PIGGY_BANK / CoinRain::MAX_STEP_ANIM_COIN;
    imgPiggy.Set("broken", true);
    const CoinRain rain{
        .onLaunch = [this] { ThrowCoin(*imgPiggy.Item(), *imgCoin.Item()); },
        .onLanding = [this] { StartUpdateCoinAnim(); },
        .onEnd = [this] { CheckCoinsAfterAnim(); },
    };
    rain.Start(*this);
}

void CoinsBar::StartUpdateCoinAnim() {
    // Both balances are clamped, so a landing neither passes the target nor takes the piggy bank
    // below zero, even if something else changes them during the rain.
    CUser::COINS = std::min(NEW_COINS_VALUE, Purchases::AddCoins(CUser::COINS, stepCoins));
    CUser::PIGGY_BANK = std::max(0, CUser::PIGGY_BANK - stepCoins);
    UpdateAllTextCoins();
}

/// The steps move a tenth each, so a remainder is left in the piggy bank. It is credited now, but stays on show until
/// the clear-up.
void CoinsBar::CheckCoinsAfterAnim() {
    const int remainder = std::max(CUser::PIGGY_BANK, 0);
    CUser::SetPiggyBank(0);
    CUser::SetCoins(std::max(CUser::COINS, NEW_COINS_VALUE));
    // This has to be pending before UpdateAllTextCoins() runs: InvokeUpdateCoins() leaves the
    // piggy text alone while it is, and would otherwise replace the remainder with 0.
    Invoke(kClearUp, kClearUpDelay, &CoinsBar::DestroyCoins);
    SetTextPiggy(remainder);
    UpdateAllTextCoins();
}

void CoinsBar::DestroyCoins() {
    containerAnimCoins.DestroyChildren();
    imgPiggy.Set("broken", false);
    InvokeUpdateCoins();
}

void CoinsBar::ThrowCoinIntoPiggy(const QQuickItem& from) {
    ThrowCoin(from, *imgPiggy.Item());
}

void CoinsBar::ThrowCoin(const QQuickItem& from, const QQuickItem& to) {
    // The rain's timers also fire on a hidden bar. No coin is drawn then, but the balances still
    // move.
    if (!IsActiveInHierarchy())
        return;
    QQuickItem* container = containerAnimCoins.Item();
    // Gives the centre of an item in the container's coordinates, so that both ends of the flight
    // share one system wherever the items sit.
    const auto middleOf = [&](const QQuickItem& item) {
        return item.mapToItem(container, item.boundingRect().center());
    };
    ui::Instantiate("FlyingCoin", container, {{"from", middleOf(from)}, {"to", middleOf(to)}});
}

// Runs from the timer or, if the bar is destroyed first, from OnDestroy(). The request is
// therefore owned by the process and its reply handler uses nothing of the bar.
void CoinsBar::CallServer() {
    breakingBar = nullptr;
    CswLogEventRequest()
        .SetEventKey(Constants::SHORTCODE_TRANSFER_COINS_FROM_PIGGY)
        .SetEventAttribute("double", isBreakDoubled ? 1 : 0)
        .SetDurable(true)
        .Send(engine::ProcessOwner(), &RefreshAccountAfter);
    OnlineManager::AfterDurableSend();
}
