// Taking cards up, the rules of Klondike, putting cards down, and what each move scores.
#include "rules/GameManagerSolitaire.h"

#include "deals/Deal.h"
#include "foundation/CGlobals.h"
#include "foundation/Sound.h"
#include "rules/HandleUndo.h"
#include "rules/Suggestion.h"
#include "rules/powerups/HandleCheckEndedMatch.h"
#include "rules/powerups/HandleMagnetic.h"
#include "table/cards/Navigation.h"
#include "table/cards/StackCards.h"
#include "table/effects/CSfx.h"
#include "table/input/InputGame.h"
#include "table/layout/CSetLayoutSolitaire.h"
#include "table/layout/DrawDepth.h"
#include "table/layout/TextMeshTable.h"

namespace {

// The flight home takes longer than a move, 0.66 against 0.5 of the shared duration.
// ReleaseCardsFail derives its input hold from this value, so the two change together.
float ReturnDuration() {
    return CSetLayout::GLOBAL_ANIMATION_SPEED * 0.66f;
}

} // namespace

float GameManagerSolitaire::MoveDuration() {
    return CSetLayout::GLOBAL_ANIMATION_SPEED * 0.5f;
}

void GameManagerSolitaire::SelectCardFromOpenCard(CCard* card) {
    Select({card});
    handleUndo->ResetCheckCountUndo();
}

// Takes the named card and everything lying on it: with 9, 8, 7 face up, naming the 8 selects 8
// and 7. A name not among the open cards leaves the current selection as it is.
void GameManagerSolitaire::SelectCardsFromStack(int indexStack, const QString& cardName) {
    const StackCards& pile = *layoutTable->stacksList.at(indexStack);
    if (const int first = pile.GetIndexCard_StackOpenCards(cardName); first >= 0)
        Select(pile.stackOpenCards.mid(first));
}

void GameManagerSolitaire::SelectCardFromSeed(const QString& suit) {
    if (const CardList* foundation = GetListSeed(suit); foundation && !foundation->isEmpty())
        Select({foundation->last()});
}

/// Carried cards stay in the lists of their place until they are put down somewhere else.
void GameManagerSolitaire::Select(const CardList& cards) {
    // The earlier selection must go home before cardsSelected is overwritten; otherwise its cards
    // would keep their raised depth, and the rest of its run would stay unpickable.
    PutCardsDown();
    handleCheckEndedMatch->CheckEmptyPlaceholder();
    cardsSelected = cards;
    for (CCard* card : cards) {
        // Each card is raised from its own depth, so a run keeps its order. SendCarriedCardsHome
        // subtracts the same offset, and the two must stay equal.
        card->setDepth(card->depth + OFFSET_DEPTH_SELECTED);
        // The rays of a drop must not hit the rest of the run.
        card->setInteractive(card == cards.first());
    }
}

void GameManagerSolitaire::MoveSelectCards(QVector3D posRef) {
    for (CCard* card : std::as_const(cardsSelected)) {
        card->SetPosition(posRef);
        // Each following card hangs one step lower: from y, the run lies at y, y - STEP_CARDS, y -
        // 2 * STEP_CARDS.
        posRef.setY(posRef.y() - StackCards::STEP_CARDS);
    }
}

bool GameManagerSolitaire::CkeckCardSeed(const CCard* card, const QString& suit) const {
    const CardList* foundation = GetListSeed(suit);
    // The size of the foundation tells the next value: an empty one takes a 1, one with four cards
    // takes a 5.
    return foundation && card->seed == suit && card->value == foundation->size() + 1;
}

bool GameManagerSolitaire::FitsFoundation(const CCard* card) const {
    return CkeckCardSeed(card, card->seed);
}

bool GameManagerSolitaire::CheckReleaseCardOnSeed(const QString& suit) const {
    // A run is refused here, since a foundation takes one card at a time. The size test also keeps
    // first() from being called on an empty selection.
    return cardsSelected.size() == 1 && CkeckCardSeed(cardsSelected.first(), suit);
}

bool GameManagerSolitaire::CheckReleaseCardsOnStack(int indexStack, const CCard* card) const {
    // Without a card the question is about the head of the selection; value(0) gives null when
    // nothing is carried, and the answer is then no.
    card = card ? card : cardsSelected.value(0);
    if (!card)
        return false;
    const StackCards& pile = *layoutTable->stacksList.at(indexStack);
    if (const CCard* top = pile.TopOpenCard())
        return deals::FitsOnPile(card->face, top->face);
    // A pile that still has cards but none face up takes nothing. A truly empty pile is judged by
    // the rule for empty places, which gets nullopt instead of a top card.
    return pile.stackCards.isEmpty() && deals::FitsOnPile(card->face, std::nullopt);
}

QList<int> GameManagerSolitaire::PilesTaking(const CCard* card) const {
    QList<int> piles;
    for (int pile = 0; pile < deals::kPileCount; ++pile) {
        if (CheckReleaseCardsOnStack(pile, card))
            piles.append(pile);
    }
    return piles;
}

// The target may name a foundation or a pile. A pile's name finds no foundation list, so the first
// test fails for it and the second decides; a name that is neither sends the cards home without a
// shake.
void GameManagerSolitaire::ReleaseCardsSelected(const QString& target) {
    const auto indexNavStack = Navigation::StackIndex(target);
    if (CheckReleaseCardOnSeed(target))
        DoReleaseCardsSuccessOnSeed(target, false);
    else if (indexNavStack && CheckReleaseCardsOnStack(*indexNavStack))
        ReleaseCardsSuccessOnStack(target, false);
    else
        ReleaseCardsFail(false);
    handleSuggestion->ResetSuggestion();
}

void GameManagerSolitaire::ReleaseCardsSuccessOnStack(const QString& target, bool undo) {
    constexpr int kNearlyNoStock = 3;
    if (!isSelectedPhase())
        return;
    // The place is copied now because PutOnStack rewrites the card's position, while scoring and
    // FinishMove still need to know where the run came from.
    const QString origin = cardsSelected.first()->position;
    CSfx::Play(*cardsSelected.first(), CSfx::AUDIOEFFECTS::CARD_RELEASE_SUCCESS, CSfx::kUsualDelay);
    indexSoundSeed = 0;

    if (origin == Navigation::OPENCARD && !undo) {
        Score(POINTS_FROM_OPENCARD_TO_STACK);
    } else if (Navigation::SeedIndex(origin)) {
        // The magnet would take the card straight back.
        HandleMagnetic::isMagneticOnBt = false;
        // Lowering the mark lets the card score again when it returns: with the mark at 5, taking
        // the 5 away leaves 4, and CheckUpdatePointsOnSeed then pays for the 5 once more.
        --maxCurrentValueSeed[origin];
        undo ? ScoreUndo(POINTS_FROM_SEED_TO_STACK, -GAIN_CARD_VEGAS)
             : Score(POINTS_FROM_SEED_TO_STACK, -GAIN_CARD_VEGAS);
    }

    StackCards& pile = *GetStack(target);
    // The run is laid down from its head, so that each card is appended after the one it lies on.
    // The index also keeps the cards in order while they fly.
    for (int index = 0; index < cardsSelected.size(); ++index)
        PutOnStack(*cardsSelected[index], pile, index);
    FinishMove(origin, target, undo);
    if (cardsDeck.size() + cardsOpen.size() < kNearlyNoStock)
        CheckSuperShuffle();
}

void GameManagerSolitaire::DoReleaseCardsSuccessOnSeed(const QString& suit, bool undo) {
    constexpr float kTimeOnTop = 0.3f;
    if (!isSelectedPhase() || !GetListSeed(suit))
        return;
    CCard& card = *cardsSelected.first();
    const QString origin = card.position;
    card.sound->PlayWithDelay(CSfx::kUsualDelay, NextSeedClip(), false, VOLUME_SEED_SOUND, false);
    if (undo)
        ScoreUndo(-POINTS_FROM_SEED_TO_STACK, GAIN_CARD_VEGAS);
    else
        CheckUpdatePointsOnSeed(suit, card.value, origin == Navigation::OPENCARD);

    // The card of value v rests on the one at index v - 2: a 5 lies on the 4 at index 3. For a 1
    // the index is -1, and value() gives null, meaning there is no card below.
    const int restingDepth = DrawDepth::Above(GetListSeed(suit)->value(card.value - 2));
    PutOnFoundation(card);
    // The card flies above the table and drops to its resting depth after kTimeOnTop, so that it
    // does not pass beneath other cards on its way.
    card.setDepth(OFFSET_DEPTH_SELECTED);
    card.DeferredSetDepth(restingDepth, kTimeOnTop);
    card.FlyTo(HomeOf(card), MoveDuration());
    FinishMove(origin, suit, undo);
}

/// What follows every move of the carried cards, which have just left `origin`.
void GameManagerSolitaire::FinishMove(const QString& origin, const QString& destination, bool undo) {
    StackCards* originPile = GetStack(origin);
    // This must be worked out before TurnCardStack runs below, because turning the next card fills
    // stackOpenCards and the answer would be lost to the undo record.
    const bool uncoversCard = originPile && !originPile->stackCards.isEmpty() && originPile->stackOpenCards.isEmpty();
    // Recorded while cardsSelected still holds the run, which is cleared right after. Note the
    // direction of the names: idPositionTo takes the place the cards left, idPositionfrom the one
    // they reached. An undo is not recorded again.
    if (!undo)
        handleUndo->AddMovement({.movType = MovementGame::TypeOf(origin, destination),
                                 .cards = cardsSelected,
                                 .idPositionTo = origin,
                                 .idPositionfrom = destination,
                                 .flipCardUndoStack = uncoversCard});
    cardsSelected.clear();
    CountMove(undo);
    if (originPile)
        TurnCardStack(*originPile);
    if (origin == Navigation::OPENCARD)
        AlignCardOpen();
    // Input returns a tenth of a second after the flight: a move of 0.5 seconds holds it for 0.6.
    HoldInputFor(MoveDuration() + 0.1f);
    handleCheckEndedMatch->CheckEmptyPlaceholder();
    handleUndo->ResetCheckCountUndo();
}

/// Takes the card out of the lists of its place; the card that this uncovers on the waste or a foundation can be
/// picked.
void GameManagerSolitaire::TakeOffItsPlace(CCard& card) {
    // The lookup goes by card.position, so callers must change the position only after this. A
    // pile keeps an open card in both lists, and it has to leave both. The card uncovered on a
    // pile is left to TurnCardStack.
    if (StackCards* pile = GetStack(card.position)) {
        pile->stackCards.removeOne(&card);
        pile->stackOpenCards.removeOne(&card);
    } else if (card.position == Navigation::DECK) {
        cardsDeck.removeOne(&card);
    } else {
        CardList& cards = card.position == Navigation::OPENCARD ? cardsOpen : *GetListSeed(card.position);
        cards.removeOne(&card);
        if (!cards.isEmpty())
            cards.last()->setInteractive(true);
    }
}

void GameManagerSolitaire::PutOnStack(CCard& card, StackCards& pile, int placeInRun) {
    TakeOffItsPlace(card);
    // Measured before the card is appended, while the last entry is still the card below. On an
    // empty pile the index is -1 and value() gives null.
    const int restingDepth = DrawDepth::Above(pile.stackCards.value(pile.stackCards.size() - 1));
    pile.stackCards.append(&card);
    pile.stackOpenCards.append(&card);
    card.position = pile.objectName();
    card.Reparent(pile);
    card.setInteractive(true);
    card.setDepth(OFFSET_DEPTH_SELECTED + placeInRun);
    card.DeferredSetDepth(restingDepth, MoveDuration());
    // HomeOf finds the spot through the card's position and its index in the pile, so both must be
    // set before the flight starts.
    card.FlyTo(HomeOf(card), MoveDuration());
}

// Moves the card in the lists only; the caller flies it to its place. The card goes to the
// foundation of its own suit, and the former top stops being pickable, so that just the new top
// reacts.
void GameManagerSolitaire::PutOnFoundation(CCard& card) {
    TakeOffItsPlace(card);
    CardList& foundation = *GetListSeed(card.seed);
    if (!foundation.isEmpty())
        foundation.last()->setInteractive(false);
    foundation.append(&card);
    card.position = card.seed;
    card.setInteractive(true);
    SetSeedParentCard(card);
}

void GameManagerSolitaire::SetSeedParentCard(CCard& card) {
    card.Reparent(*GetTransformFromSeed(card.seed));
}

void GameManagerSolitaire::ReleaseCardsFail(bool shake) {
    if (isSelectedPhase())
        CSfx::Play(*cardsSelected.first(), CSfx::AUDIOEFFECTS::CARD_NO_SELECT, 0.03f, 0.8f);
    // A copy is needed, as SendCarriedCardsHome empties cardsSelected before the shake.
    const CardList refused = cardsSelected;
    SendCarriedCardsHome();
    if (shake) {
        for (CCard* card : refused) {
            card->Settle();
            card->Shake();
        }
    }
    HoldInputFor(ReturnDuration() + 0.2f);
}

// Unlike ReleaseCardsFail, this leaves table input on during the flight. The deferred call then
// decides afresh from backgroundInput and the magnet.
void GameManagerSolitaire::ReleaseCardsFailRotation() {
    PutCardsDown();
    InputGame::ENABLE_INPUT_GAME = true;
    DeferredInvokeEnableInput(ReturnDuration() + 0.2f);
}

void GameManagerSolitaire::SendCarriedCardsHome() {
    // The selection is emptied before the loop. The cards never left the lists of their place, so
    // HomeOf still finds where each belongs. With nothing carried this does nothing.
    for (CCard* card : std::exchange(cardsSelected, {})) {
        card->setInteractive(true);
        card->DeferredSetDepth(card->depth - OFFSET_DEPTH_SELECTED, ReturnDuration());
        card->FlyTo(HomeOf(*card), ReturnDuration());
    }
}

void GameManagerSolitaire::PutCardsDown() {
    SendCarriedCardsHome();
    for (CCard* card : std::as_const(layoutTable->cardsList))
        card->Settle();
    // A depth ordering that is still waiting is applied now, so that Select, which reads the
    // depths next, raises the cards from up-to-date values.
    if (IsInvoking("OrderDepthCardsDeck"))
        OrderDepthCardsDeck();
    if (IsInvoking("OrderDepthCardsOpenCard"))
        OrderDepthCardsOpenCard();
}

// Acts only on a pile that has cards but none face up, so it may be called after any move. The
// turned card stays in stackCards and joins stackOpenCards as well.
void GameManagerSolitaire::TurnCardStack(StackCards& pile) {
    if (pile.stackCards.isEmpty() || !pile.stackOpenCards.isEmpty())
        return;
    Score(POINTS_DISCOVERY_CARD_ON_STACK);
    CCard* card = pile.stackCards.last();
    pile.stackOpenCards.append(card);
    card->setInteractive(true);
    card->FlyTo(HomeOf(*card), MoveDuration());
}

// Takes back what TurnCardStack did, discovery points included. It must run before a moved run
// returns to the pile, since takeLast would otherwise pick a card of that run.
void GameManagerSolitaire::TurnBackCardStack(StackCards& pile) {
    if (pile.stackOpenCards.isEmpty())
        return;
    ScoreUndo(-POINTS_DISCOVERY_CARD_ON_STACK);
    CCard* card = pile.stackOpenCards.takeLast();
    card->setInteractive(false);
    card->setTweenParam(card->Pose(), card->PoseAt(HomeOf(*card), CCard::kFaceDown), 0, MoveDuration());
}

void GameManagerSolitaire::CheckUpdatePointsOnSeed(const QString& suit, int value, bool fromOpenCard) {
    // A value pays once per suit: with the mark at 4 a 5 scores and raises it to 5, and a second 5
    // gets nothing unless the mark was lowered in between. A suit without a mark counts as 0.
    if (value <= maxCurrentValueSeed[suit])
        return;
    maxCurrentValueSeed[suit] = value;
    Score(fromOpenCard ? POINTS_FROM_OPENCARD_TO_SEED : POINTS_FROM_STACK_TO_SEED, GAIN_CARD_VEGAS);
}

/// A Vegas game counts coins where the others count points.
void GameManagerSolitaire::Score(int value, int coins) {
    // A zero change is dropped, so in a Vegas game an event without coins touches neither the text
    // nor the bar.
    if (const int change = CGlobals::IsVegas() ? coins : value; change != 0)
        UpdatePoints(change);
}

// The malus is a separate update, so the floor of zero in UpdatePoints applies to each of the two
// steps.
void GameManagerSolitaire::ScoreUndo(int value, int coins) {
    Score(value, coins);
    Score(POINTS_UNDO_MALUS);
}

void GameManagerSolitaire::CountMove(bool undo) {
    // In a Vegas game numMoves holds a number of cards, as its caption says, and moves must not
    // alter it.
    if (!CGlobals::IsVegas())
        UpdateNumMoves(undo ? -1 : 1);
}

void GameManagerSolitaire::UpdatePoints(int value, bool isMalusTime) {
    // Points stop at zero: 3 points with a change of -5 become 0, and a further loss returns here
    // without redrawing or animating.
    if (value < 0 && points == 0)
        return;
    points = std::max(0, points + value);
    layoutTable->textMeshPoints->UpdateText(
        TextMeshTable::Caption(CGlobals::IsVegas() ? "COINS" : "POINTS_TABLE", QString::number(points)));
    // The bar counts the cards on the foundations, and DoReleaseCardsSuccessOnSeed scores before
    // it moves the card. The delay lets the count include that card.
    if (CGlobals::IsVegas())
        Invoke("DeferredUpdateBarVegas", 0.2, &GameManagerSolitaire::DeferredUpdateBarVegas);
    else if (!isMalusTime)
        OnUpdatePointsAnim(value);
}

void GameManagerSolitaire::UpdateNumMoves(int value) {
    numMoves += value;
    const QString number = QString::number(numMoves);
    layoutTable->textMeshMove->UpdateText(TextMeshTable::Caption(CGlobals::IsVegas() ? "CARDS" : "MOVES", number));
    if (CGlobals::IsVegas() && textCardVegas)
        textCardVegas->SetText(number);
}

engine::AudioClip GameManagerSolitaire::NextSeedClip() {
    // Wrapping comes before use, as the increment below may leave the index equal to the number of
    // clips. Successive foundation cards climb the series; a move onto a pile starts it over.
    indexSoundSeed %= CSfx::kSeedSoundCount;
    return CSfx::GetAudioSeedClip(indexSoundSeed++);
}

void GameManagerSolitaire::CheckSuperShuffle() {
    if (CGlobals::TYPE_GAME == ZR::TypeGame::SINGLE || CGlobals::TYPE_GAME == ZR::TypeGame::CHALLENGE_DAY)
        handleCheckEndedMatch->CheckCanMoveSomeCardToSeed();
}

CCard* GameManagerSolitaire::GetCardFromName(const QString& name) const {
    const CardList& cards = layoutTable->cardsList;
    const auto found = std::ranges::find(cards, name, &CCard::cardName);
    return found == cards.end() ? nullptr : *found;
}

const CardList* GameManagerSolitaire::GetListSeed(const QString& suit) const {
    // The order must match the indices that Navigation::SeedIndex returns. Any other place name
    // gives null, which callers use as the test for a foundation.
    const std::array foundations{&cardsSeedCuori, &cardsSeedFiori, &cardsSeedQuadri, &cardsSeedPicche};
    const auto index = Navigation::SeedIndex(suit);
    return index ? foundations.at(*index) : nullptr;
}

CardList* GameManagerSolitaire::GetListSeed(const QString& suit) {
    // Casting const away is sound here because this overload runs on a non-const object, whose
    // lists are themselves not const.
    return const_cast<CardList*>(std::as_const(*this).GetListSeed(suit));
}

Seed* GameManagerSolitaire::GetTransformFromSeed(const QString& suit) const {
    return layoutTable->Foundation(suit);
}

StackCards* GameManagerSolitaire::GetStack(const QString& place) const {
    // A place that is not a pile becomes index -1, for which value() gives null; callers rely on
    // that to tell piles from other places.
    return layoutTable->stacksList.value(Navigation::StackIndex(place).value_or(-1));
}

QVector3D GameManagerSolitaire::HomeOf(const CCard& card) const {
    if (const StackCards* pile = GetStack(card.position))
        return pile->SpotOf(pile->stackCards.indexOf(&card));
    if (card.position == Navigation::OPENCARD)
        return WasteSpot(cardsOpen.size() - 1 - cardsOpen.indexOf(&card));
    return card.ParentTransform()->Position();
}
