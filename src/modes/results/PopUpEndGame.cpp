/*
 * Sets up the dialog by the type of the finished game. A daily challenge shows its stars and
 * reward, and OK starts the coin rain and, after a fixed wait, the question about a new game. A
 * match counts its time bonus into the points first, and its OK goes straight to the table's root.
 * The answers to the question go to that root too, which decides what follows.
 */
#include "modes/results/PopUpEndGame.h"

#include "foundation/Lang.h"
#include "foundation/Sound.h"
#include "modes/daily/StarLevel.h"
#include "modes/results/BonusCountUp.h"
#include "modes/results/PiggyRain.h"
#include "rules/UI_RootTableMenu.h"

namespace {

constexpr float kCoinSoundDelay = 0.2F;
constexpr double kChoiceDelay = 3;

// Gives the caption on one line and the figure on the next, such as "Points" above 350.
QString Captioned(const QString& captionKey, int figure) {
    return Lang::_L(captionKey) + '\n' + QString::number(figure);
}

} // namespace

void PopUpEndGame::HandleDataRuntime() {
    coinsBar->HideAllButton();
    QuietenTable();
    PlayChime();
    btOk.SetText(Lang::_L("OK"));
    if (data.typeGame == ZR::TypeGame::CHALLENGE_DAY)
        ShowDayChallenge();
    else if (data.typeGame == ZR::TypeGame::MULTIPLAYER)
        ShowMultiplayer();
}

void PopUpEndGame::ShowDayChallenge() {
    GO_DayChallenge.SetActive(true);
    GO_Confetti.SetActive(true);
    title.SetText(Lang::_L("YOU_WIN"));
    textDayChallenge.SetText(data.date + '\n' + Lang::_L("CHALLENGE_LEVEL_2"));
    StarLevel::ShowLevel(containerStars, data.levelStarDayChallenge);
    textGainCoins.SetText(Lang::_L("COINS_GAIN_WIN", LMarker{"[%coins]", data.coinsGain}));
    // The handler is added for one press only, since each run of it pays the reward.
    btOk.OnClick.AddOnce(this, &PopUpEndGame::PressBtOkDayChallenge);
    btOk.SetActive(true);
}

void PopUpEndGame::ShowMultiplayer() {
    GO_BoxPoints.SetActive(true);
    title.SetText(Lang::_L("RESULT"));
    textMultiplayer.SetText(Lang::_L("TEXT_MULTIPLAYER_POP_UP_WIN"));
    btOk.OnClick.Add(&TableRoot(), &UI_RootTableMenu::CallbackPopUpEndGameMultiplayer);

    const auto showScore = [this](int points, int bonus) {
        textPoints.SetText(Captioned("POINTS", points));
        textBonusTime.SetText(Captioned("BONUS_TIME", bonus));
    };
    // OK stays out of reach until the count has ended, so the player cannot leave on half-counted
    // figures. With no bonus it appears at once.
    BonusCountUp{.show = showScore, .onEnd = [this] { btOk.SetActive(true); }}.StartAnimPoints(*this, *sound, data);
}

void PopUpEndGame::PressBtOkDayChallenge() {
    btOk.SetInteractable(false);
    PiggyRain rain{.gain = data.coinsGain, .coins = {.sound = sound, .coinSoundDelay = kCoinSoundDelay}};
    rain.showPiggy = [this](int coins) { coinsBar->SetTextPiggy(coins); };
    rain.coins.onLaunch = [this] { coinsBar->ThrowCoinIntoPiggy(*textGainCoins.Item()); };
    rain.Start(*this);
    // Runs on its own clock, not on the end of the rain: a change to the rain's timing does not
    // move the question, so kChoiceDelay has to be kept in step by hand.
    Invoke("OpenPopUpChoice", kChoiceDelay, &PopUpEndGame::OpenPopUpChoice);
}

void PopUpEndGame::OpenPopUpChoice() {
    textChoice.SetText(Lang::_L("START_NEW_GAME"));
    btNo.SetText(Lang::_L("NO"));
    btYes.SetText(Lang::_L("YES"));
    btNo.OnClick.Add(&TableRoot(), &UI_RootTableMenu::CallbackPopUpEndGameNoDayChallenge);
    btYes.OnClick.Add(&TableRoot(), &UI_RootTableMenu::CallbackPopUpEndGameYesDayChallenge);
    // OK is switched off separately from the win body, and its place is taken by the two answers.
    btOk.SetActive(false);
    GO_BodyWin.SetActive(false);
    GO_BodyChoice.SetActive(true);
}
