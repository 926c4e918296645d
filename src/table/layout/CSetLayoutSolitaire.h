#pragma once

#include "backend/Fwd.h"
#include "table/layout/CSetLayout.h"
#include "table/layout/TableGeometry.h"

class BarVegas;
class Place;
class Seed;
class StackCards;
class Stock;
class TextMeshTable;

/// The Klondike table. It places the piles, foundations, stock, waste and counters for the screen's shape and the
/// player's hand, then chooses the deal, makes its 52 cards and deals them.
class CSetLayoutSolitaire : public CSetLayout {
    Q_OBJECT

public:
    /// The deal that a tester's account gets in place of the server's.
    static const QString COMBINATION_FOR_CHEATING;
    /// The deal on the table, which a restart plays again.
    static inline QString deckOfCardsString;
    static inline QStringList deckOfCards;
    /// The cards are on their way to the piles. The argument says whether the deal came from the server.
    static inline engine::Event<bool> OnSequenceLoaded;
    /// A challenge or a match came with something that is not a deal, and cannot be played with another.
    static inline engine::Event<> OnSequenceRefused;

    /// Removes the cards, their places and the counters, and forgets a deal that is still awaited.
    void ClearTable();
    void ChangeLayoutHand();
    void UpdateOptionsTextsTable();
    /// Draws the frames and their marks in white or in black. A Vegas table keeps them black.
    void SetMarkColor(bool white);

    float CorrectionRatio(float r) const;
    /// The correction that the standing table was laid out with.
    float Correction() const { return correction; }
    QVector3D CardScale() const { return ScaleOf("card"); }
    /// How far apart the three cards of the waste's fan lie; 0 in draw one.
    float FanStep() const;
    /// Null for a word that is not a suit.
    Seed* Foundation(const QString& suit) const;

    static QString DeckToString(const QStringList& names);
    static QStringList StringToDeck(const QString& deal);
    static void CreateSequenceDeck(const QString& deal);
    static void RandomSequence();
    static QString RandomSequencetest();
    static void CreateOrderDeck();
    /// Deals testCardsString as if the server had sent it.
    void TestSequence();
    engine::Routine DeferredRecoverySequenceOffline(int level);

    /// From left to right; empty between games.
    QList<StackCards*> stacksList;
    engine::Ref<Stock> transformDeck;
    engine::Ref<Place> transformOpenCard;
    /// In the order of Navigation::kSeeds.
    std::array<engine::Ref<Seed>, 4> transformSeeds;
    engine::Ref<TextMeshTable> textMeshTime;
    engine::Ref<TextMeshTable> textMeshPoints;
    engine::Ref<TextMeshTable> textMeshMove;
    /// Only on a Vegas table.
    engine::Ref<BarVegas> barVegas;
    QString testCardsString;

protected:
    void BuildTable(bool newSequence) override;
    void AdjustLayout() override;

private:
    // Each builder makes its objects if they do not exist yet, and places them.
    void PlaceEverything();
    void CreateStack_0_And_6Placeholder();
    void CreateOtherStackPlaceholder();
    void CreateSeedPlaceholder(int order);
    void CreateDeckPlaceholder();
    void CreateOpenCardPlaceholder();
    void CreateTextTables();
    void CreateTextTable(engine::Ref<TextMeshTable>& text, const QString& name, const QString& firstText,
                         QPointF pivot);
    void CreateBarVegas();
    void SetStepCards();

    template <typename T>
    T& Ensure(engine::Ref<T>& object, const QString& name);
    void PutPlace(Place& place, QVector3D spot) const;
    QVector3D PointOf(const QString& record) const;
    QVector3D ScaleOf(const QString& record) const;

    void RecoverySequenceOnLine(bool newSequence);
    void RequestSequence(int level);
    void OnSequenceReply(const LogEventResponse& response, int level);
    void RecoverySequenceOffline(int level);
    void DealRandomSequence();
    void Deal(const QString& deal, bool fromServer);
    void CreateCards();
    void CreateCard(const QString& name, int index);
    void CreateStacks();

    TableGeometry geometry;
    float correction = 1;
    /// Counts the requests for a deal, so that a late reply to an earlier one is known as such.
    int sequenceRequest = 0;
};
