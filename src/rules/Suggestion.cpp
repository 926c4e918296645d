#include "rules/Suggestion.h"

#include "deals/Deal.h"
#include "rules/GameManagerSolitaire.h"
#include "rules/SuggestionAnimation.h"
#include "table/cards/CCard.h"
#include "table/cards/Navigation.h"
#include "table/cards/StackCards.h"
#include "table/layout/CSetLayoutSolitaire.h"

MovementGameSuggestion::MovementGameSuggestion(const CardList& cards, const QString& idTo)
    : movType(MovementGame::TypeOf(cards.first()->position, idTo)), cards(cards), idTo(idTo),
      idFrom(cards.first()->position) {
    for (const CCard* card : cards) {
        posInits.append(card->Position());
        depths.append(card->depth);
    }
}

void Suggestion::OnPressBtSuggestion() {
    if (!ENABLE_BT_SUGGESTION)
        return;
    gameManager.PutCardsDown();
    if (!moves)
        moves = PossibleMoves();
    ShowSuggestion();
}

void Suggestion::ResetSuggestion() {
    ENABLE_BT_SUGGESTION = true;
    indexSuggestion = 0;
    moves.reset();
}

QList<MovementGameSuggestion> Suggestion::PossibleMoves() const {
    Hints hints;
    AddMovesToFoundations(hints);
    AddMovesFromWaste(hints);
    AddMovesBetweenPiles(hints);
    AddMovesFromFoundations(hints);
    return hints;
}

void Suggestion::AddMovesToFoundations(Hints& hints) const {
    CardList tops = gameManager.PileTops();
    if (!gameManager.cardsOpen.isEmpty())
        tops.append(gameManager.cardsOpen.last());
    for (CCard* card : std::as_const(tops)) {
        if (gameManager.CkeckCardSeed(card, card->seed))
            hints.emplace_back(CardList{card}, card->seed);
    }
}

void Suggestion::AddMovesFromWaste(Hints& hints) const {
    if (!gameManager.cardsOpen.isEmpty())
        AddMovesToPiles(hints, {gameManager.cardsOpen.last()});
}

void Suggestion::AddMovesBetweenPiles(Hints& hints) const {
    for (const StackCards* pile : std::as_const(gameManager.layoutTable->stacksList)) {
        for (CardList run = pile->stackOpenCards; !run.isEmpty(); run.removeFirst()) {
            const bool isWholePileFromKing = run.size() == pile->stackCards.size() && pile->HasKingAtBottom();
            if (!isWholePileFromKing)
                AddMovesToPiles(hints, run);
        }
    }
}

void Suggestion::AddMovesFromFoundations(Hints& hints) const {
    // Nothing useful can be built on an Ace or a two.
    constexpr int kLowestWorthTaking = 3;
    for (int pile = 0; pile < deals::kPileCount; ++pile) {
        for (const QString& suit : Navigation::kSeeds) {
            const CardList& foundation = *gameManager.GetListSeed(suit);
            if (foundation.size() >= kLowestWorthTaking &&
                gameManager.CheckReleaseCardsOnStack(pile, foundation.last()))
                hints.emplace_back(CardList{foundation.last()}, Navigation::kStacks.at(pile));
        }
    }
}

void Suggestion::AddMovesToPiles(Hints& hints, const CardList& run) const {
    for (const int pile : gameManager.PilesTaking(run.first()))
        hints.emplace_back(run, Navigation::kStacks.at(pile));
}

void Suggestion::ShowSuggestion() {
    if (!moves->isEmpty()) {
        DoMove(moves->at(indexSuggestion));
        indexSuggestion = (indexSuggestion + 1) % int(moves->size());
    } else if (!SuggestionDeckActivated() && !(gameManager.cardsDeck.isEmpty() && gameManager.cardsOpen.isEmpty())) {
        SuggestionDeck();
    }
}

void Suggestion::DoMove(const MovementGameSuggestion& hint) {
    constexpr int kHintDepth = 220;
    ENABLE_BT_SUGGESTION = false;
    for (int index = 0; index < hint.cards.size(); ++index) {
        CCard* card = hint.cards[index];
        card->posBeforeSuggestion = hint.posInits[index];
        card->depthBeforeSuggestion = hint.depths[index];
        card->setDepth(kHintDepth + index);
        card->FlyTo(Destination(hint, index), CSetLayout::GLOBAL_ANIMATION_SPEED,
                    [card] { card->OnAnimSuggestionFinished1(); });
    }
}

QVector3D Suggestion::Destination(const MovementGameSuggestion& hint, int placeInRun) const {
    if (const StackCards* pile = gameManager.GetStack(hint.idTo))
        return pile->SpotOf(pile->stackCards.size() + placeInRun);
    return gameManager.GetTransformFromSeed(hint.idTo)->Position();
}

void Suggestion::SuggestionDeck() {
    constexpr QVector3D LandscapeScaleOffset{0.62f, 0.85f, 0};
    constexpr QVector3D PortraitScaleOffset{0.3f, 0.41f, 0};
    const CSetLayoutSolitaire& table = *gameManager.layoutTable;
    const QVector3D offset = ScreenShape::Current().isPortrait ? PortraitScaleOffset : LandscapeScaleOffset;
    stockFrame = engine::Create<SuggestionAnimation>("SuggestionFrame", table.transformDeck.Get());
    stockFrame->SetLocalScale(table.transformDeck->placeholder->LocalScale() + offset * table.Correction());
}
