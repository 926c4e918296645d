#pragma once

#include "engine/Event.h"
#include "table/cards/CardList.h"
#include "table/cards/Place.h"

/// One of the seven tableau piles: its cards, where each of them lies, and the animation that deals them.
class StackCards : public Place {
    Q_OBJECT

public:
    /// The deal animation is over.
    static inline engine::Event<> OnEndAnimationGiveCards;
    static inline float STEP_DELAY_ANIM_START = 0.15f;
    /// The vertical distance between two face-up cards, in world units.
    static inline float STEP_CARDS = 0.4f;
    /// The part of that distance by which a face-down card shows.
    static constexpr float STEP_REDUCTION = 0.35f;

    void Initialize(int nCards);
    /// Starts the pile with those cards, which fly in from the stock at `stockPosition`; the last one turns face up.
    void CreateStack(const CardList& cards, float offsetDelay, QVector3D stockPosition);
    void EndAnimation();

    int GetStackCardsOpen() const;
    /// -1 when there is no such card.
    int GetIndexCard_StackCards(const QString& name) const;
    int GetIndexCard_StackOpenCards(const QString& name) const;

    int FaceDownCount() const { return int(stackCards.size() - stackOpenCards.size()); }
    /// All its cards are face up and the lowest is a King: moving them on only trades one empty pile for another.
    bool HasKingAtBottom() const;
    /// Null when no card is face up.
    CCard* TopOpenCard() const { return stackOpenCards.value(stackOpenCards.size() - 1); }
    /// Where in the world the card at that index of stackCards lies, or would lie if face-up cards were added up to it.
    QVector3D SpotOf(qsizetype index) const;
    /// Puts every card on its spot.
    void Restack();

    /// All cards, bottom first.
    CardList stackCards;
    /// The face-up cards: always the tail of stackCards.
    CardList stackOpenCards;
    /// How much later the next pile is dealt.
    float OFFSET_DELAY = 0;
    int NUM_CARDS = 0;

protected:
    void Awake() override;
};
