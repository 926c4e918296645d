/*
 * Plays out the welcome gift. Start deals the three amounts in random order, PressButton accepts
 * one pick, and timed calls then show the amount, turn the other cards and start the coin rain,
 * whose end closes the dialog. The timed steps read Picked(), which throws while indexSelect is 0,
 * so they may be scheduled only after the pick is stored.
 */
#include "modes/start/PopUpWelcome.h"

#include "backend/login/HandleLogin.h"
#include "backend/services/OnlineServices.h"
#include "engine/Random.h"
#include "foundation/CUser.h"
#include "foundation/Constants.h"
#include "foundation/Lang.h"
#include "modes/results/PiggyRain.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "themes/style/HandleStyleTable.h"

namespace {

// Seconds after the pick.
constexpr double kAmountDelay = 0.4;
constexpr double kFirstTurnDelay = 1;
constexpr double kRainDelay = 2;

constexpr double kSecondsBetweenTurns = 0.2;
constexpr double kCloseDelay = 2;

} // namespace

int PopUpWelcome::GetCoins(int index) {
    const std::array gifts{Constants::COINS_WELCOME_1, Constants::COINS_WELCOME_2, Constants::COINS_WELCOME_3};
    return index >= 1 && index <= std::ssize(gifts) ? gifts[index - 1] : 0;
}

void PopUpWelcome::Start() {
    baglioreUp->Play("bagliore");
    baglioreDown->Play("bagliore");
    title.SetText(Lang::_L("WELCOME_GIFT"));
    message.SetText(Lang::_L("WELCOME_MESSAGE"));
    textPiggy.SetText(QString::number(CUser::PIGGY_BANK));
    DealGifts();
    ShowPlayersBack();
}

void PopUpWelcome::OnOpenStart() {
    ShowPlayersBack();
    PopUp::OnOpenStart();
}

void PopUpWelcome::OnCloseStart() {
    // Only now is the gift settled: a game that ends while the cards lie face down, or before the pick's report is
    // queued, offers it again at the next start.
    HandleLogin::TakeWelcomeGift();
    PopUp::OnCloseStart();
}

void PopUpWelcome::ShowPlayersBack() {
    // While no texture is set the cards keep the back they have.
    if (HandleStyleTable::CARD_BACK_TEXTURE)
        for (const Card& card : cards)
            card.back.SetSprite(HandleStyleTable::CARD_BACK_TEXTURE);
}

void PopUpWelcome::DealGifts() {
    std::array order{1, 2, 3};
    // Shuffling the numbers 1 to 3 puts each gift under exactly one card. An order of 3, 1, 2
    // gives card 1 the third gift.
    std::ranges::shuffle(order, engine::RandomGenerator());
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i].coins = GetCoins(order[i]);
        cards[i].face.SetText(QString::number(cards[i].coins));
    }
}

void PopUpWelcome::PressButton(int value) {
    // The first valid press counts. Nothing sets indexSelect back to 0, so a second press cannot
    // start a second rain, and a value of 0 or 4 never reaches the array.
    if (indexSelect != 0 || value < 1 || value > std::ssize(cards))
        return;
    indexSelect = value;
    Picked().animator->SetBool("select", true);
    HandleAnalytics::PressSelectCardPopUpWelcome();
    for (const Card& card : cards)
        card.face.SetInteractable(false);

    Invoke("SetTextWinCoins", kAmountDelay, &PopUpWelcome::SetTextWinCoins);
    TurnOtherCards();
    Invoke("StartAnimWinCoin", kRainDelay, &PopUpWelcome::StartAnimWinCoin);
}

void PopUpWelcome::TurnOtherCards() {
    double delay = kFirstTurnDelay;
    for (const Card& card : cards) {
        if (&card == &Picked())
            continue;
        // The capture refers to the element of `cards`, not to the loop's own variable, so it
        // lasts as long as the dialog. The picked card adds no delay: after a pick of card 2, card
        // 1 turns at 1 second and card 3 at 1.2.
        Invoke("TurnCard", delay, [&card] { card.animator->Play("animTurnCardRewardNoChoice"); });
        delay += kSecondsBetweenTurns;
    }
}

void PopUpWelcome::SetTextWinCoins() {
    textWinCoins.SetText(Lang::_L("WELCOME_COINS", LMarker{"[%coins]", Picked().coins}));
}

void PopUpWelcome::StartAnimWinCoin() {
    PiggyRain rain{.gain = Picked().coins};
    rain.showPiggy = [this](int coins) { textPiggy.SetText(QString::number(coins)); };
    rain.coins.onLaunch = [this] { ThrowCoin(*this, Picked().face, textPiggy); };
    // The wait before closing runs from the last coin's launch, not from the pick.
    rain.coins.onAllLaunched = [this] { Invoke("DeferredClosePopUp", kCloseDelay, &PopUpWelcome::DeferredClosePopUp); };
    rain.Start(*this);
}

void PopUpWelcome::DeferredClosePopUp() {
    // Reports the whole piggy bank, not just the gift, and does so before the closing, because
    // OnCloseStart settles the gift.
    OnlineServices::instance->EventAddCoins(CUser::PIGGY_BANK);
    ClosePopUp();
}
