// The life of a game: its start, its clocks, its end, and the switching of input around everything else.
#include "rules/GameManagerSolitaire.h"

#include "deals/Deal.h"
#include "engine/AudioSource.h"
#include "engine/Resources.h"
#include "foundation/CGlobals.h"
#include "foundation/Constants.h"
#include "foundation/Sound.h"
#include "foundation/TableGate.h"
#include "foundation/Util.h"
#include "foundation/records/DataPopUpEndGame.h"
#include "modes/daily/DayChallengeMenu.h"
#include "modes/vegas/VegasOptionsMenu.h"
#include "monetisation/adverts/HandleAds.h"
#include "monetisation/adverts/Interstitial.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "rules/HandleUndo.h"
#include "rules/Suggestion.h"
#include "rules/UI_RootTableMenu.h"
#include "rules/bar/BottomMenu.h"
#include "rules/powerups/HandleCheckEndedMatch.h"
#include "rules/powerups/HandleMagnetic.h"
#include "rules/powerups/HandleTutorial.h"
#include "rules/powerups/ShuffleMode.h"
#include "table/DataSeq.h"
#include "table/cards/StackCards.h"
#include "table/effects/HandleFinalAnimation.h"
#include "table/input/InputGame.h"
#include "table/layout/CSetLayoutSolitaire.h"
#include "table/layout/TextMeshTable.h"
#include "table/vegas/BarVegas.h"
#include "themes/navigation/TopMenu.h"
#include "themes/picker/options/ButtonStyleMusic.h"
#include "themes/style/HandleStyleTable.h"

using enum ZR::TypeGame;

namespace {

/// A Vegas game has no clock, and is reported with this time.
constexpr int kVegasTime = 123;

// The entries must match the names given to Invoke and InvokeRepeating letter for letter, as
// cancelling goes by name. A new repeating call of play belongs here too, or it would run on into
// the next game.
constexpr std::array kClocks{"TimerPoints", "UpdateTime", "CheckAutomaticOrder", "CheckWin"};
// EndGame cancels these as well, so that a step scheduled during play cannot change the input or
// start auto-complete once the game is over.
constexpr std::array kStepsOfPlay{"EnableDisableInput", "EnableInput", "DisableInput", "ActionYesPopUpAutomaticOrder",
                                  "DefferredStartTutorial"};
// Only ResetTable cancels these. EndGame must leave them alone, since they lead from a finished
// game to its result or to the next one.
constexpr std::array kStepsAfterPlay{"StartFinalAnimation", "OpenPopUpEndGame", "DeferredStopAnimation",
                                     "DefferredInitGameRestart", "DeferredInitNewGame"};

void CancelAll(engine::Behaviour& owner, std::span<const char* const> names) {
    for (const char* name : names)
        owner.CancelInvoke(name);
}

// Zero stands for no music: LoadSoundtrack and FadeMusicOut both do nothing for it, and it is also
// the answer while there is no style table.
int ThemeTrack() {
    return HandleStyleTable::instance ? HandleStyleTable::instance->currentDataStyle.indexTrackMusic : 0;
}

void SaveGame(int score, int seconds, bool complete) {
    const QString completeText = complete ? "true" : "false";
    // A multiplayer game is saved under its challenge, so dataOpponent must be set by then; the
    // others are saved under their type and sequence.
    if (CGlobals::TYPE_GAME == MULTIPLAYER)
        CGlobals::SaveGameChallenge(CGlobals::dataOpponent.value().challengeID, score, seconds, completeText);
    else
        CGlobals::SaveGame(CGlobals::TYPE_GAME, DataSeq::levelSeq, DataSeq::idSeq, DataSeq::idDay, score, seconds,
                           completeText);
}

// These flags are static and outlive a game. EndGame leaves automaticOrder and STOP set, and
// without this reset the next game would begin with them. In a Vegas game STOP stays set from the
// start.
void ResetPowerUps() {
    HandleMagnetic::automaticOrder = false;
    HandleMagnetic::isMagneticActivate = false;
    HandleMagnetic::disableInput = false;
    HandleMagnetic::magneticFirstActivationInGame = false;
    HandleMagnetic::STOP = CGlobals::IsVegas();
    HandleCheckEndedMatch::emptyPlaceholder = 0;
    ShuffleMode::SHUFFLE_ACTIVATED_IN_GAME = 0;
    ShuffleMode::shuffleModeActivated = false;
}

} // namespace

void GameManagerSolitaire::Awake() {
    instance = this;
    layoutTable = engine::Create<CSetLayoutSolitaire>("Table", this);
    handleUndo = engine::Create<HandleUndo>("HandleUndo", this, *this);
    handleSuggestion = engine::Create<Suggestion>("Suggestion", this, *this);
    handleFinalAnimation = engine::Create<HandleFinalAnimation>("HandleFinalAnimation", this, *this);
    handleCheckEndedMatch = engine::Create<HandleCheckEndedMatch>("HandleCheckEndedMatch", this, *this);
    handleMagnetic = engine::Create<HandleMagnetic>("HandleMagnetic", this, *this);
    shuffleMode = engine::Create<ShuffleMode>("ShuffleMode", this, *this);
    engine::Create<HandleTutorial>("HandleTutorial", this);
    // Comes last because the handlers it subscribes use the objects created above; a turn of the
    // screen, for one, resets the suggestion.
    Initialize();
}

void GameManagerSolitaire::Initialize() {
    CSetLayout::OnEndDeviceRotation.Add(this, [this](CSetLayout::ORIENTATION) { OnEndChangeOrientation(); });
    StackCards::OnEndAnimationGiveCards.Add(this, &GameManagerSolitaire::EndAnimationGiveCard);
    CSetLayoutSolitaire::OnSequenceLoaded.Add(this, &GameManagerSolitaire::OnSequenceLoaded);
}

void GameManagerSolitaire::Start() {
    uiRoot->topMenu->SetActiveBackgroundVegas(CGlobals::IsVegas());
    InvokeRepeating("TryLoadiInterstitial", 0.2, 10, &GameManagerSolitaire::TryLoadiInterstitial);
    InitGameFirst();
}

void GameManagerSolitaire::TryLoadiInterstitial() {
    // The conditions are tested at every attempt, so adverts that become available later are
    // picked up by a following call, ten seconds apart.
    if (HandleAds::instance && HandleAds::instance->interstitial && HandleAds::REMOTE_SHOW_ADS)
        HandleAds::instance->interstitial->LoadInterstitial(false);
}

// Prepares a game but does not start it: input, rotation and the Deal hold stay locked until
// EndAnimationGiveCard. A restart passes newSequence as false, a new game as true.
void GameManagerSolitaire::InitGame(bool newSequence, bool isFirst) {
    ResetPowerUps();
    backgroundInput = true;
    InputGame::ENABLE_INPUT_GAME = false;
    HandleAds::SHOW_ADS = true;
    uiRoot->ShowBars();
    uiRoot->topMenu->InteractableAllbutton(true);
    uiRoot->bottomMenu->listUpdatePoints.clear();

    // The table is reset first, so that calls and movements of the old game are stopped before its
    // state is replaced.
    ResetTable(isFirst);
    ResetGameState();
    // The screen waits for the deal as the table does, so that it never shows the table laid out for its other shape.
    layoutTable->HoldOrientation(true);
    layoutTable->canRotate = false;
    layoutTable->CreateTable(CSetLayout::ScreenOrientation(), newSequence);
}

void GameManagerSolitaire::ResetGameState() {
    phase = Phase::SettingUp;
    // The Deal hold lasts until the cards are dealt. The other two may be left from the previous
    // game, taken by AskAutomaticOrder and EndGame, and would keep the table blocked.
    TableGate::Take(this, TableGate::Hold::Deal);
    TableGate::Release(this, TableGate::Hold::AutoComplete);
    TableGate::Release(this, TableGate::Hold::FinishedGame);
    IS_AUTOMATIC_ORDER = false;
    popUpAutomaticOrderShowed = false;
    numTurnDeck = 1;
    // A Vegas game starts the counter at the size of the stock, the cards from kFirstStockCard on;
    // with 52 cards and 28 in the piles that is 24.
    numMoves = CGlobals::IsVegas() ? NUM_CARDS - deals::kFirstStockCard : 0;
    timeGame = points = winBonus = 0;
    indexSoundSeed = indexSoundAutomaticOrder = 0;
    maxCurrentValueSeed.clear();
    handleUndo->ResetCheckCountUndo();
}

// Stops whatever could still touch the old cards, then empties the lists, and clears the table
// last. It also cancels a pending start of the next game, so callers must schedule that start
// afterwards.
void GameManagerSolitaire::ResetTable(bool isFirst) {
    handleFinalAnimation->Stop();
    HandleMagnetic::isMagneticOnBt = false;
    HandleCheckEndedMatch::DISABLE = false;
    handleMagnetic->Halt();
    shuffleMode->Halt();
    CancelAll(*this, kClocks);
    CancelAll(*this, kStepsOfPlay);
    CancelAll(*this, kStepsAfterPlay);

    handleSuggestion->ResetSuggestion();
    handleUndo->ResetUndo();
    for (CardList* list :
         {&cardsSelected, &cardsDeck, &cardsOpen, &cardsSeedCuori, &cardsSeedFiori, &cardsSeedPicche, &cardsSeedQuadri})
        list->clear();
    // At the first game there is no earlier table to clear.
    if (!isFirst)
        layoutTable->ClearTable();
}

void GameManagerSolitaire::OnSequenceLoaded(bool loadFromServer) {
    CGlobals::IS_SEQUENCE_FROM_SERVER = loadFromServer;
    Invoke("DeferredClosePopUpLoading", 0.3, [this] { uiRoot->ClosePopUpMinimalLoading(); });
}

void GameManagerSolitaire::EndAnimationGiveCard() {
    constexpr double kFirstCheck = 10;
    // The deal fills the piles from the front of cardsList, and everything from kFirstStockCard to
    // the end forms the stock.
    cardsDeck = layoutTable->cardsList.mid(deals::kFirstStockCard);
    OrderDepthCardsDeck();
    // Rotation is unlocked before the phase is looked at, so that it does not stay locked when the
    // player left during the deal.
    layoutTable->canRotate = true;
    layoutTable->HoldOrientation(false);
    // The player may have left while the cards were still flying.
    if (phase != Phase::SettingUp)
        return;

    phase = Phase::Playing;
    TableGate::Release(this, TableGate::Hold::Deal);
    // The flag is cleared as it is read, so the soundtrack is loaded once for each time it is set,
    // not at every deal.
    if (std::exchange(REFRESH_SOUNDTRACK, false))
        LoadSoundtrack(ThemeTrack());
    HandleAnalytics::GameStarted(CGlobals::TYPE_GAME, CGlobals::IS_KLONDIKE_1, VegasOptionsMenu::currentLevel,
                                 CGlobals::IS_SEQUENCE_FROM_SERVER);
    InputGame::ENABLE_INPUT_GAME = true;
    // Without these two a Vegas game loses no points to time, and timeGame stays at 0.
    if (!CGlobals::IsVegas()) {
        InvokeTimerPoints();
        StartTimer();
    }
    // The check is given HasAutoCompleteWork as its condition, and CheckWin below gets
    // AreFoundationsFull. Both functions test the same again for themselves.
    InvokeRepeating("CheckAutomaticOrder", kFirstCheck, TIME_AUTOMATIC_ORDER,
                    &GameManagerSolitaire::CheckAutomaticOrder, &GameManagerSolitaire::HasAutoCompleteWork);
    InvokeRepeating("CheckWin", kFirstCheck, TIME_CHECK_WIN, &GameManagerSolitaire::CheckWin,
                    &GameManagerSolitaire::AreFoundationsFull);
    Invoke("DefferredStartTutorial", 0.1, [] { HandleTutorial::instance->Initialized(); });
}

void GameManagerSolitaire::LoadSoundtrack(int index) {
    constexpr float kFadeSpeed = 0.4f;
    if (index == 0)
        return;
    ButtonStyleMusic::UseVolumeOfTrack(index);
    engine::AudioSource& source = *Sound::Main().audioSource;
    source.SetClip(engine::LoadClip("Soundtracks/track_" + QString::number(index)));
    source.SetLoop(true);
    // Playback starts silent and the fade raises it, so the track does not burst in at full
    // volume.
    source.SetVolume(0);
    source.Play();
    Sound::Main().Fade(0, ButtonStyleMusic::VOLUME_SOUNDTRACK, kFadeSpeed);
}

void GameManagerSolitaire::FadeMusicOut() {
    constexpr float kFadeSpeed = 0.8f;
    // The fade begins at the volume the source has now, so a fade-in that is still running turns
    // around without a jump.
    if (ThemeTrack() != 0)
        Sound::Main().Fade(Sound::Main().audioSource->Volume(), 0, kFadeSpeed);
}

void GameManagerSolitaire::InvokeTimerPoints() {
    InvokeRepeating("TimerPoints", TIMER_POINTS, TIMER_POINTS, &GameManagerSolitaire::TimerPoints);
}

void GameManagerSolitaire::TimerPoints() {
    // The flag marks a loss by time, which changes the total without the points animation.
    UpdatePoints(POINTS_TIMER_MALUS, true);
}

void GameManagerSolitaire::StartTimer() {
    InvokeRepeating("UpdateTime", 1, 1, &GameManagerSolitaire::UpdateTime);
}

void GameManagerSolitaire::UpdateTime() {
    // The time is raised before it is shown, so the first tick, one second after the start,
    // displays 1.
    layoutTable->textMeshTime->UpdateText(TextMeshTable::Caption("TIME", Util::FormatTimeGame(++timeGame)));
}

int GameManagerSolitaire::CardsOnFoundations() const {
    return int(cardsSeedCuori.size() + cardsSeedFiori.size() + cardsSeedPicche.size() + cardsSeedQuadri.size());
}

bool GameManagerSolitaire::AreFoundationsFull() const {
    return CardsOnFoundations() == NUM_CARDS;
}

void GameManagerSolitaire::CheckWin() {
    if (!AreFoundationsFull())
        return;
    // Auto-complete faded the music when it began.
    if (!IS_AUTOMATIC_ORDER)
        FadeMusicOut();
    GameOver(true);
}

/// Stops the clocks and the input for good. False when the game had ended already, and must not be reported again.
bool GameManagerSolitaire::EndGame() {
    // Reads and sets the phase in one step, so the first call does the work and each later one
    // returns false until ResetGameState begins another game.
    if (std::exchange(phase, Phase::Ended) == Phase::Ended)
        return false;
    TableGate::Take(this, TableGate::Hold::FinishedGame);
    CancelAll(*this, kClocks);
    CancelAll(*this, kStepsOfPlay);
    // With backgroundInput off, EnableDisableInput resolves to disabling; EnableInput also refuses
    // on its own while the phase is Ended.
    backgroundInput = false;
    InputGame::ENABLE_INPUT_GAME = false;
    HandleMagnetic::automaticOrder = HandleMagnetic::STOP = true;
    handleMagnetic->Halt();
    return true;
}

// Counts the running game as lost. When it had ended already nothing is reported, and the restart
// and new game buttons take the false as a sign to do nothing.
bool GameManagerSolitaire::Abandon() {
    if (!EndGame())
        return false;
    ReportResult(false);
    return true;
}

// The flag means more than the animation: it also decides the bonus and whether the game is
// reported as won.
void GameManagerSolitaire::GameOver(bool startAnimation) {
    constexpr double kPauseBeforeAnimation = 0.5;
    if (!EndGame())
        return;
    uiRoot->CloseQuestions();
    DisableInput();
    // Must be set before ReportResult, which adds it to the points. An abandoned game reports with
    // the 0 from ResetGameState.
    winBonus = startAnimation ? deals::scoring::WinBonus(timeGame) : 0;
    ReportResult(startAnimation);
    // A lost game has nothing to celebrate and goes straight to its result.
    if (!startAnimation) {
        OpenPopUpEndGame();
        return;
    }
    layoutTable->HoldOrientation(true);
    Invoke("StartFinalAnimation", kPauseBeforeAnimation, &GameManagerSolitaire::StartFinalAnimation);
}

// With 300 points and a bonus of 200, a won single game is saved as 500 and a lost one as 0. A
// lost multiplayer game keeps its 300, and a daily challenge is saved with score 0 and its time.
void GameManagerSolitaire::ReportResult(bool won) {
    switch (CGlobals::TYPE_GAME) {
    case VEGAS:
        return SaveGame(points, kVegasTime, won);
    case MULTIPLAYER:
        return SaveGame(points + winBonus, timeGame, won);
    case CHALLENGE_DAY:
        return SaveGame(0, timeGame, won);
    default:
        return SaveGame(won ? points + winBonus : 0, timeGame, won);
    }
}

void GameManagerSolitaire::StartFinalAnimation() {
    constexpr double kCelebration = 5;
    // Keeps EnableDisableInput from giving input back during the celebration; ResetPowerUps clears
    // it for the next game.
    HandleMagnetic::disableInput = true;
    Sound::Main().PlayWithDelay(0.3f, engine::LoadClip("Sounds/win-animazione-carte"), false, 0.15f, false);
    handleFinalAnimation->StartFinalAnimation(layoutTable->getCurrentOrientation());
    Invoke("OpenPopUpEndGame", kCelebration, &GameManagerSolitaire::OpenPopUpEndGame);
}

void GameManagerSolitaire::OpenPopUpEndGame() {
    // Ends the hold that GameOver took for the animation; it must be released before the waiting
    // turn can be followed below.
    layoutTable->HoldOrientation(false);
    // A turn of the screen during the celebration comes now. The rings take the new shape before the result covers
    // them, so that none of the old ones shows around it.
    layoutTable->FollowTurnNow();
    uiRoot->ShowResult(Result());
    handleFinalAnimation->KeepBehindResult();
    Invoke("DeferredStopAnimation", 0.5, [] { HandleFinalAnimation::startRotating = false; });
}

DataPopUpEndGame GameManagerSolitaire::Result() const {
    const ZR::TypeGame type = CGlobals::TYPE_GAME;
    if (type == VEGAS)
        return {.typeGame = type, .score = points / std::max(GAIN_CARD_VEGAS, 1), .coinsGain = points};
    if (type == CHALLENGE_DAY)
        return {.typeGame = type,
                .date = DayChallengeMenu::strDateFormat,
                .levelStarDayChallenge = DayChallengeMenu::levelChallenge,
                .coinsGain = CGlobals::REWARD_DAY_CHALLENGE};
    // The prize depends on drawing one or three cards and is paid for single games; other types
    // that reach this point get 0. A text that is not a number also becomes 0.
    const QString& prize = CGlobals::IS_KLONDIKE_1 ? Constants::COINS_SINGLE_1 : Constants::COINS_SINGLE_3;
    return {.typeGame = type,
            .score = points + winBonus,
            .scoreTime = winBonus,
            .scoreCards = points,
            .coinsGain = type == SINGLE ? prize.toInt() : 0};
}

void GameManagerSolitaire::PressBtRestart() {
    if (!InputGame::ENABLE_INPUT_GAME || !Abandon())
        return;
    // Comes before the Invoke because ResetTable cancels that very call by name. InitGame resets
    // the table again when it runs.
    ResetTable(false);
    Invoke("DefferredInitGameRestart", 0.2, [this] { InitGame(false, false); });
}

void GameManagerSolitaire::PressBtNewgame() {
    // The input test comes first, so a press while input is held does not abandon the game.
    if (InputGame::ENABLE_INPUT_GAME && Abandon())
        StartNewGame();
}

void GameManagerSolitaire::StartNewGame() {
    // Has no effect after Abandon or GameOver. Called on a running game it stops it without
    // reporting a result.
    EndGame();
    ResetTable(false);
    uiRoot->CreatePopUpMinimalLoading();
    Invoke("DeferredInitNewGame", 0.4, [this] { InitGame(true, false); });
}

void GameManagerSolitaire::CallbackPopUpProvvisorio() {
    uiRoot->BackSceneMainMenu();
}

bool GameManagerSolitaire::AcceptsInput() const {
    // Both must agree: the flag follows moves and their flights, while the gate is closed by
    // holders such as a deal or a question.
    return InputGame::ENABLE_INPUT_GAME && TableGate::IsTableFree();
}

void GameManagerSolitaire::EnableInput() {
    // A call that arrives late must not revive the table of a finished game.
    if (phase == Phase::Ended)
        return;
    InputGame::ENABLE_INPUT_GAME = UI_Root::ENABLE_BACK_DEVICE = true;
    uiRoot->topMenu->InteractableAllbutton(true);
}

void GameManagerSolitaire::DisableInput() {
    InputGame::ENABLE_INPUT_GAME = UI_Root::ENABLE_BACK_DEVICE = false;
    uiRoot->topMenu->InteractableAllbutton(false);
}

void GameManagerSolitaire::EnableDisableInput() {
    // Decided when the call comes due, not when it was scheduled, so a question opened or a magnet
    // started in the meantime still keeps input off.
    backgroundInput && !HandleMagnetic::disableInput ? EnableInput() : DisableInput();
}

// The latest hold wins: with two holds of 0.6 seconds started 0.3 apart, input returns at 0.9 and
// not at 0.6.
void GameManagerSolitaire::DeferredInvokeEnableInput(float delay) {
    // A call left from an earlier move would give input back while this one is still flying.
    CancelInvoke("EnableDisableInput");
    Invoke("EnableDisableInput", delay, &GameManagerSolitaire::EnableDisableInput);
}

void GameManagerSolitaire::DeferredEnableInput(float delay) {
    Invoke("EnableInput", delay, &GameManagerSolitaire::EnableInput);
}

void GameManagerSolitaire::DeferredDisableInput(float delay) {
    Invoke("DisableInput", delay, &GameManagerSolitaire::DisableInput);
}

// Blocks just the table for the length of a flight; the top menu and the back button, which
// DisableInput also switches off, are left as they are.
void GameManagerSolitaire::HoldInputFor(float seconds) {
    InputGame::ENABLE_INPUT_GAME = false;
    DeferredInvokeEnableInput(seconds);
}

void GameManagerSolitaire::OnEndChangeOrientation() {
    handleSuggestion->ResetSuggestion();
}

void GameManagerSolitaire::DeferredUpdateBarVegas() {
    // Runs after a delay and reads the count and the coins at that moment, so it shows the latest
    // state. The bar may be absent.
    if (layoutTable->barVegas)
        layoutTable->barVegas->UpdateSpotLights(CardsOnFoundations(), points);
}
