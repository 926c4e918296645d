#pragma once

#include "deals/Scoring.h"
#include "engine/AudioClip.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "table/cards/CardList.h"

#include <QHash>
#include <QVector3D>

class CSetLayoutSolitaire;
class HandleCheckEndedMatch;
class HandleFinalAnimation;
class HandleMagnetic;
class HandleUndo;
class Seed;
class ShuffleMode;
class StackCards;
class Suggestion;
class UI_RootTableMenu;
struct DataPopUpEndGame;
struct MovementGame;

namespace world {
class Text;
}

/// The controller of one Klondike table: it starts and ends games, runs their clocks, and makes and scores every move.
/// Each section below is implemented in the source file of that name.
class GameManagerSolitaire : public engine::Object {
    Q_OBJECT

public:
    static constexpr int NUM_CARDS = deals::kDeckSize;
    static constexpr double TIME_AUTOMATIC_ORDER = deals::scoring::kAutoCompleteStepMillis / 1000.0;
    static constexpr double TIME_CHECK_WIN = 0.5;
    static constexpr double TIMER_POINTS = deals::scoring::kTimePenaltySeconds;
    /// Carried and flying cards are drawn this much above the rest.
    static constexpr int OFFSET_DEPTH_SELECTED = 200;
    /// The step of the waste's fan in portrait.
    static constexpr float SHIFT_ALIGN = 0.27f;
    static constexpr float VOLUME_SEED_SOUND = 0.35f;

    // The score, from the table that the server also bounds results by.
    static constexpr int POINTS_FROM_OPENCARD_TO_STACK = deals::scoring::kWasteToPile;
    static constexpr int POINTS_FROM_OPENCARD_TO_SEED = deals::scoring::kWasteToFoundation;
    static constexpr int POINTS_FROM_STACK_TO_SEED = deals::scoring::kPileToFoundation;
    static constexpr int POINTS_FROM_SEED_TO_STACK = deals::scoring::kFoundationToPile;
    static constexpr int POINTS_DISCOVERY_CARD_ON_STACK = deals::scoring::kTurnUp;
    static constexpr int POINTS_TIMER_MALUS = deals::scoring::kTimePenalty;
    static constexpr int POINTS_UNDO_MALUS = deals::scoring::kUndoPenalty;

    static inline engine::Ref<GameManagerSolitaire> instance;
    /// A change of the score that is worth showing.
    static inline engine::Event<int> OnUpdatePointsAnim;
    /// Auto-complete is running.
    static inline bool IS_AUTOMATIC_ORDER = false;
    /// The phase of the game allows input to come back after a move.
    static inline bool backgroundInput = true;
    /// The coins that a card on a foundation pays in Vegas.
    static inline int GAIN_CARD_VEGAS = 0;

    /// How long a card takes from one place to another, in seconds.
    static float MoveDuration();
    /// Many cards set off three at a time; this is how long the one at that index waits.
    static float GroupDelay(qsizetype index);

    // GameManagerSolitaire.cpp: the life of a game.
    void InitGame(bool newSequence, bool isFirst);
    void InitGameFirst() { InitGame(true, true); }
    void ResetTable(bool isFirst);
    void PressBtRestart();
    void PressBtNewgame();
    void StartNewGame();
    /// Ends the game unfinished and reports it, unless it has ended before. Says whether it did.
    bool Abandon();
    void GameOver(bool startAnimation);
    void OpenPopUpEndGame();
    void CallbackPopUpProvvisorio();
    /// The cards are dealt and the game has not ended.
    bool IsPlaying() const { return phase == Phase::Playing; }
    bool AreFoundationsFull() const;

    /// Whether the player may touch the cards and use the action bar now.
    bool AcceptsInput() const;
    void EnableInput();
    void DisableInput();
    /// Gives input back, unless the phase of the game or the magnet forbids it.
    void EnableDisableInput();
    void DeferredInvokeEnableInput(float delay);
    void DeferredEnableInput(float delay);
    void DeferredDisableInput(float delay);

    // GameManagerMoves.cpp: taking cards up, the rules, putting them down, and the score.
    void SelectCardFromOpenCard(CCard* card);
    void SelectCardsFromStack(int indexStack, const QString& cardName);
    void SelectCardFromSeed(const QString& suit);
    bool isSelectedPhase() const { return !cardsSelected.isEmpty(); }
    void MoveSelectCards(QVector3D posRef);

    bool CkeckCardSeed(const CCard* card, const QString& suit) const;
    bool FitsFoundation(const CCard* card) const;
    bool CheckReleaseCardOnSeed(const QString& suit) const;
    /// Whether that pile takes the card; null stands for the first carried card.
    bool CheckReleaseCardsOnStack(int indexStack, const CCard* card = nullptr) const;
    /// The tableau piles that would take the card, from left to right.
    QList<int> PilesTaking(const CCard* card) const;

    /// Drops the carried cards on that place if the rules allow it, and otherwise sends them back.
    void ReleaseCardsSelected(const QString& target);
    void ReleaseCardsSuccessOnStack(const QString& target, bool undo);
    void DoReleaseCardsSuccessOnSeed(const QString& suit, bool undo);
    void ReleaseCardsSuccessOnSeed(const QString& suit, bool undo) { DoReleaseCardsSuccessOnSeed(suit, undo); }
    void ReleaseCardsFail(bool shake);
    void ReleaseCardsFailRotation();
    /// Lets the carried cards fly home, without a sound and without touching the input.
    void SendCarriedCardsHome();
    /// Ends every carry, flight, shake and hint at once, so that each card lies where it belongs.
    void PutCardsDown();

    void TurnCardStack(StackCards& pile);
    void TurnBackCardStack(StackCards& pile);
    void UpdatePoints(int value, bool isMalusTime = false);
    void UpdateNumMoves(int value);

    /// These give null for an unknown name.
    CCard* GetCardFromName(const QString& name) const;
    CardList* GetListSeed(const QString& suit);
    const CardList* GetListSeed(const QString& suit) const;
    Seed* GetTransformFromSeed(const QString& suit) const;
    StackCards* GetStack(const QString& place) const;
    /// The top cards of the tableau, from left to right.
    CardList PileTops() const;
    /// Where the card lies when it is not moving.
    QVector3D HomeOf(const CCard& card) const;

    // GameManagerStock.cpp: the stock and the waste.
    void TurnCards();
    void AlignOpenCardsChangeHandOption();
    void OrderDepthCardsDeck();
    void OrderDepthCardsOpenCard();
    /// Turns the waste over onto the stock, with the animation of a recycle.
    void MoveWasteToStock();
    void UndoFromStackToOpenCard(const MovementGame& mov);
    void UndoFromSeedToOpenCard(const MovementGame& mov);
    void UndoFromOpenCardToDeck(const MovementGame& mov);
    void UndoAllCardsFromDeckToOpenCard();

    // GameManagerAutoComplete.cpp
    void CheckAutomaticOrder();
    void ActionYesPopUpAutomaticOrder();
    void ActionNoPopUpAutomaticOrder();

    // powerups/GameManagerShuffle.cpp
    void TurnOpenCardsShuffle();
    /// Takes the face-down cards of the tableau into the stock.
    void PutCardsCoverTableOnDeck();
    /// Deals as many back under each pile, drawn at random from the stock.
    void PutCardsOnTable();

    engine::Ref<UI_RootTableMenu> uiRoot;
    CSetLayoutSolitaire* layoutTable = nullptr;
    HandleUndo* handleUndo = nullptr;
    Suggestion* handleSuggestion = nullptr;
    HandleFinalAnimation* handleFinalAnimation = nullptr;
    HandleCheckEndedMatch* handleCheckEndedMatch = nullptr;
    HandleMagnetic* handleMagnetic = nullptr;
    ShuffleMode* shuffleMode = nullptr;
    /// The label on the stock that counts its cards in Vegas.
    engine::Ref<world::Text> textCardVegas;

    /// The carried run; the first is the card that was picked.
    CardList cardsSelected;
    CardList cardsDeck;
    CardList cardsOpen;
    CardList cardsSeedCuori;
    CardList cardsSeedFiori;
    CardList cardsSeedPicche;
    CardList cardsSeedQuadri;

    /// The pass through the stock, from 1.
    int numTurnDeck = 1;
    /// In seconds.
    int timeGame = 0;
    /// In Vegas, the cards left in the stock.
    int numMoves = 0;
    /// In Vegas, the coins won.
    int points = 0;
    /// The next note of the foundations' scale.
    int indexSoundSeed = 0;
    /// The soundtrack starts again when the next deal ends.
    bool REFRESH_SOUNDTRACK = true;

protected:
    void Awake() override;
    void Start() override;

private:
    enum class Phase { SettingUp, Playing, Ended };

    void Initialize();
    void ResetGameState();
    void OnSequenceLoaded(bool loadFromServer);
    void EndAnimationGiveCard();
    void LoadSoundtrack(int index);
    void FadeMusicOut();
    void InvokeTimerPoints();
    void StartTimer();
    void UpdateTime();
    void TimerPoints();
    void CheckWin();
    bool EndGame();
    void ReportResult(bool won);
    void StartFinalAnimation();
    DataPopUpEndGame Result() const;
    void TryLoadiInterstitial();
    void OnEndChangeOrientation();
    void DeferredUpdateBarVegas();
    int CardsOnFoundations() const;
    void HoldInputFor(float seconds);

    void Select(const CardList& cards);
    void TakeOffItsPlace(CCard& card);
    void PutOnStack(CCard& card, StackCards& pile, int placeInRun);
    void PutOnFoundation(CCard& card);
    void SetSeedParentCard(CCard& card);
    void FinishMove(const QString& origin, const QString& destination, bool undo);
    void CountMove(bool undo);
    void Score(int value, int coins = 0);
    void ScoreUndo(int value, int coins = 0);
    void CheckUpdatePointsOnSeed(const QString& suit, int value, bool fromOpenCard);
    engine::AudioClip NextSeedClip();
    void CheckSuperShuffle();

    void DrawFromStock();
    CardList TurnGroup();
    void RecycleWaste();
    void ShowPass();
    void PutOnWaste(CCard& card);
    void PutOnStock(CCard& card);
    void ReturnToWaste(CCard& card);
    void FanWaste(qsizetype count);
    void AlignCardOpen();
    void FinishWasteMove();
    QVector3D WasteSpot(qsizetype placeFromTop) const;

    bool CanAutoComplete() const;
    bool HasAutoCompleteWork() const;
    void AskAutomaticOrder();
    void AutomaticOrder(bool hasCardOpen);
    void AutomaticOrderKlondike_1();
    bool SendFirstThatFits(const CardList& candidates, int worth);

    void PutUnderStack(CCard& card, StackCards& pile, int index);

    Phase phase = Phase::SettingUp;
    /// For each suit, the value above which a card that reaches the foundation pays.
    QHash<QString, int> maxCurrentValueSeed;
    int winBonus = 0;
    bool popUpAutomaticOrderShowed = false;
    int indexSoundAutomaticOrder = 0;
    /// During a shuffle: how many face-down cards each pile had, and the card that is kept out of the redeal.
    QList<int> counts;
    CardList cardsRemovedFromStack;
};
