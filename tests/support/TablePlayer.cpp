/*
 * Turns card and place names into screen points, sends taps, drags and clicks there, and then
 * reads the table back to see what came of them. Ordinary moves wait for rest before and after,
 * since a point is right only while the cards lie still; random play acts without that wait and
 * lets the table settle only before a check. Winning replays a line the solver finds from the
 * first deal. The checks work out from the rules where each card belongs and compare that with the
 * live table, which is reached through the one global instance.
 */
#include "support/TablePlayer.h"

#include "engine/Clock.h"
#include "engine/Scenes.h"
#include "engine/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/TableGate.h"
#include "foundation/UserLocalData.h"
#include "rules/Suggestion.h"
#include "rules/powerups/HandleCheckEndedMatch.h"
#include "solver/Solver.h"
#include "support/ServerProbe.h"
#include "table/DataSeq.h"
#include "table/cards/CCard.h"
#include "table/cards/Navigation.h"
#include "table/cards/StackCards.h"
#include "table/layout/CSetLayoutSolitaire.h"

namespace test {
namespace {

// Serves as the dialog's name and as the start of the paths to its two buttons.
const QString kAutoCompleteQuestion = "PopUpAutomticOrder";

QStringList AllPlaces() {
    QStringList places{Navigation::DECK, Navigation::OPENCARD};
    places += QStringList(Navigation::kSeeds.begin(), Navigation::kSeeds.end());
    return places + QStringList(Navigation::kStacks.begin(), Navigation::kStacks.end());
}

// Gives the table's own list, so it changes with the next move. A name that is no pile, foundation
// or stock falls through to the open cards.
const CardList& CardsOn(const QString& place) {
    const GameManagerSolitaire& table = TablePlayer::Table();
    if (const StackCards* pile = table.GetStack(place))
        return pile->stackCards;
    if (const CardList* foundation = table.GetListSeed(place))
        return *foundation;
    return place == Navigation::DECK ? table.cardsDeck : table.cardsOpen;
}

const Place& PlaceNamed(const QString& name) {
    return *engine::Ref(TablePlayer::Table().layoutTable->LayoutContainer->findChild<Place*>(name));
}

// The viewport's y grows upwards and the screen's downwards, hence the 1 - y: on a screen of 800
// by 600, (0.5, 0.25) becomes (400, 450).
QPointF OnScreen(QVector3D point) {
    const QVector3D viewport = world::Camera::Main().WorldToViewport(point);
    const QSize size = engine::Screen::Current().Size();
    return {viewport.x() * double(size.width()), (1 - viewport.y()) * double(size.height())};
}

bool IsStill() {
    const CSetLayoutSolitaire& layout = *TablePlayer::Table().layoutTable;
    // A card that has stopped may still be drawn at another depth than its own; it counts as aloft
    // until the two agree.
    const auto isAloft = [](const CCard* card) { return card->IsMoving() || card->DrawnDepth() != card->depth; };
    return std::ranges::none_of(layout.cardsList, isAloft) && !layout.rotationInProgress &&
           !TablePlayer::Table().isSelectedPhase();
}

// The order matters: Table() dereferences the instance, so that must be tested first, and the
// cards are looked at last, once no scene is loading.
bool IsReady() {
    return GameManagerSolitaire::instance && !engine::Scenes::Current().IsLoading() &&
           TablePlayer::Table().AcceptsInput() && IsStill();
}

/// Checks the card at that index of a place against the one below it, by the rules and not by the game's own sums.
QStringList ProblemsOfCard(const QString& placeName, qsizetype index) {
    const GameManagerSolitaire& table = TablePlayer::Table();
    const CardList& cards = CardsOn(placeName);
    const CCard& card = *cards[index];
    // value() answers null for index -1, so the bottom card of a place has nothing below it.
    const CCard* below = cards.value(index - 1);
    const Place& place = PlaceNamed(placeName);
    const StackCards* pile = table.GetStack(placeName);
    const bool isTop = &card == cards.last();
    // In a pile the face-down cards come first; elsewhere every card is open except in the stock.
    const bool isOpen = pile ? index >= pile->FaceDownCount() : placeName != Navigation::DECK;

    QVector3D spot = place.Position();
    bool isLegal = true;
    if (pile && below) {
        // A card lies a full step lower than an open card, but only 0.35 of a step lower than a
        // face-down one. Measuring from the card below, and not from the top of the pile, reports
        // a run that has shifted as a whole just once, at its lowest card.
        spot = below->Position() - QVector3D(0, StackCards::STEP_CARDS * (below->CardIsOpen() ? 1 : 0.35f), 0);
        // On a face-down card anything may lie, as the deal put it there.
        isLegal = !below->CardIsOpen() || (isOpen && deals::FitsOnPile(card.face, below->face));
    } else if (placeName == Navigation::OPENCARD) {
        const qsizetype above = cards.size() - 1 - index;
        // The top three cards fan out: the last lies two steps to the right, the one before it one
        // step, the third none. Deeper cards are compared with their own x, so only their y is
        // checked.
        spot.setX(above < 3 ? spot.x() + float(2 - above) * table.layoutTable->FanStep() : card.Position().x());
    } else if (Navigation::SeedIndex(placeName)) {
        // Foundations rise from the Ace without gaps: index 0 must hold value 1, and index 6 value
        // 7.
        isLegal = card.seed == placeName && card.value == index + 1;
    }

    QStringList problems;
    // Collects every fault of the card instead of stopping at the first. The conditions are
    // evaluated before the call, so each must guard itself against a missing pile or card below.
    const auto expect = [&](bool holds, const char* otherwise) {
        if (!holds)
            problems << QString("%1 on %2 %3").arg(card.cardName, placeName, otherwise);
    };
    expect(isLegal, "may not lie there");
    expect(card.position == placeName && card.parent() == &place, "belongs to another place");
    // Besides matching its expected side, a pile's top card must never be face down at rest.
    expect(card.CardIsOpen() == isOpen && (isOpen || !pile || !isTop), "shows the wrong side");
    // The open cards are also kept in a list of their own, which starts after the face-down ones:
    // with three face down, index 5 of the pile must be open card 2.
    expect(!pile || !isOpen || pile->stackOpenCards[index - pile->FaceDownCount()] == &card,
           "is not among the open cards");
    // In a pile every open card can be picked up with those on it; on the waste and the
    // foundations only the top one can.
    expect(card.interactive == (isOpen && (pile || isTop)), "is wrongly open or closed to touches");
    // toPointF drops the depth, which is checked separately below; the tolerance absorbs rounding
    // of floats.
    expect((card.Position() - spot).toPointF().manhattanLength() < 1e-3, "is drawn elsewhere");
    expect((card.WorldScale() - place.placeholder->LocalScale()).toPointF().manhattanLength() < 1e-3,
           "has the wrong size");
    expect(card.DrawnDepth() >= 0 && card.DrawnDepth() < 140, "is drawn out of its layer");
    expect(!below || card.DrawnDepth() > below->DrawnDepth(), "is drawn under the card below it");
    return problems;
}

// The list must not be empty. The result is a copy, so it outlives the list.
template <class List>
auto AnyOf(const List& list, QRandomGenerator& random) {
    return list[random.bounded(int(list.size()))];
}

} // namespace

// Fills each place backwards from one past its last card, because the top card comes last in a
// deal: the first name for the stock goes to the deal's last slot, the next to the one before. A
// card may be named only once, or the remaining cards would not fit the free slots.
QString DealWith(const QMap<QString, QStringList>& tops) {
    QStringList deal(deals::kDeckSize);
    for (const auto& [place, names] : tops.toStdMap()) {
        // Not through Navigation, whose constants may not exist yet when a test's own constants are made.
        qsizetype index = place == "deck" ? deals::kDeckSize : deals::FirstCardOfPile(place.back().digitValue() + 1);
        for (const QString& name : names)
            deal[--index] = name;
    }
    // The cards not named take the free slots from the front, in the order of the deck, so equal
    // arguments give equal deals.
    for (const deals::Card card : deals::OrderedDeck()) {
        if (!deal.contains(deals::CardName(card)))
            deal[deal.indexOf(QString())] = deals::CardName(card);
    }
    return deals::JoinDeal(deal);
}

const QString kQuickDeal = [] {
    // From the Kings down to the Aces: the stock gives the low cards in order, and then each pile's top is the next.
    QStringList deal;
    // The 28 cards of the piles are thus the Kings down to the sevens, and the 24 of the stock the
    // sixes down to the Aces. The stock is drawn from the end of the deal, so the Aces come out
    // first.
    for (int value = deals::kKing; value >= deals::kAce; --value) {
        for (const char* suit : {"cuori", "fiori", "quadri", "picche"})
            deal << suit + QString::number(value);
    }
    return deal.join('|');
}();

const QString kLongestPileDeal = DealWith({{"stack6", {"picche13"}},
                                           {"deck",
                                            {"cuori12", "fiori11", "quadri10", "picche9", "cuori8", "fiori7", "quadri6",
                                             "picche5", "cuori4", "fiori3", "quadri2", "picche1"}}});

// Keeps a reference, so the game must outlive the player.
TablePlayer::TablePlayer(Game& game) : game(game) {
    UserLocalData::SaveShuffleFirstTime("false");
    UserLocalData::SaveMagneticFirstTime("false");
}

// The server and the client each hold a count of shuffles, and both are set so that they agree.
// The magnet lasts a day by the engine's clock.
void TablePlayer::GrantPowerUps(int shuffles) {
    hasPowerUps = true;
    ServerProbe::InGame().SetShuffles(shuffles);
    CUser::NUMBER_SHUFFLE = QString::number(shuffles);
    CUser::DATA_EXPIRE_MAGNETIC = engine::UtcNow().addDays(1).toString(Qt::ISODate);
}

// The globals and the deal must be in place before the scene loads.
void TablePlayer::Load(const Seating& seating) {
    CGlobals::TYPE_GAME = seating.type;
    CGlobals::IS_KLONDIKE_1 = !seating.drawThree;
    if (seating.type != ZR::TypeGame::SINGLE) {
        DataSeq::deckOfCardsString = seating.deal;
    } else if (!seating.deal.isEmpty()) {
        // A single game takes its deal from the server's response, so the deal is swapped in
        // there. It is captured by value because the response comes after this call has set it up,
        // and toObject gives a copy, which has to be put back.
        game.Backend().Rewrite("SEND_SEQUENCE_TO_CLIENT", [deal = seating.deal](QJsonObject& response) {
            QJsonObject data = response["scriptData"].toObject();
            data["cards"] = deal;
            response["scriptData"] = data;
        });
    }
    // A gain that is already set is kept, as is an opponent below.
    if (seating.type == ZR::TypeGame::VEGAS && GameManagerSolitaire::GAIN_CARD_VEGAS == 0)
        GameManagerSolitaire::GAIN_CARD_VEGAS = 8;
    if (seating.type == ZR::TypeGame::MULTIPLAYER && !CGlobals::dataOpponent)
        CGlobals::dataOpponent =
            PlayerOpponent{.displayName = "Annabelle", .country = "FR", .avatar = "newAvatar_02", .challengeID = "1"};
    engine::LoadScene("table");
    game.Step();
}

void TablePlayer::Open(const Seating& seating) {
    Load(seating);
    WaitUntilReady();
}

void TablePlayer::WaitUntilReady() {
    game.WaitUntil("the table to take input", IsReady);
}

void TablePlayer::WaitAfterAction() {
    // A dialog over the table would keep IsReady false, so a table that is no longer free ends the
    // wait too.
    game.WaitUntil("the move to end", [] { return !TableGate::IsTableFree() || IsReady(); });
}

QPointF TablePlayer::PointOnCard(const QString& name) {
    const CCard& card = *engine::Ref(Table().GetCardFromName(name));
    const StackCards* pile = Table().GetStack(card.position);
    const bool isCovered = pile && pile->stackCards.last() != &card;
    // Of a covered open card only a strip one step high shows, at its upper edge; this is the way
    // from the card's centre to the strip's. With a height of 1.4 and a step of 0.4 it is 0.5, the
    // middle of a strip from 0.3 to 0.7.
    const float toStrip = (card.LocalScale().y() - StackCards::STEP_CARDS) / 2;
    return OnScreen(card.Position() + QVector3D(0, isCovered ? toStrip : 0, 0));
}

QRectF TablePlayer::RectOfCard(const QString& name) {
    const CCard& card = *engine::Ref(Table().GetCardFromName(name));
    const QVector3D half(card.LocalScale().x() / 2, card.LocalScale().y() / 2, 0);
    // The lower corner in the world has the larger y on the screen, so the rectangle starts out
    // with a negative height until normalized() turns it round.
    return QRectF(OnScreen(card.Position() - half), OnScreen(card.Position() + half)).normalized();
}

QPointF TablePlayer::PointOnPlace(const QString& place) {
    const StackCards* pile = Table().GetStack(place);
    // The index one past the last card gives the spot where the next one would lie, also on an
    // empty pile.
    return OnScreen(pile ? pile->SpotOf(pile->stackCards.size()) : PlaceNamed(place).Position());
}

// Depends on the orientation at the time of the call, so ask again after a turn.
QString TablePlayer::BarButton(const QString& action) {
    return "BottomMenu/bt" + action + (engine::Screen::Current().IsLandscape() ? "Landscape" : "Portrait");
}

void TablePlayer::TapCard(const QString& card) {
    WaitUntilReady();
    game.Tap(PointOnCard(card));
    WaitAfterAction();
}

void TablePlayer::DragCard(const QString& card, const QString& place) {
    // The points are worked out only after this wait; taken earlier, they could belong to a card
    // in flight.
    WaitUntilReady();
    game.Drag(PointOnCard(card), PointOnPlace(place));
    WaitAfterAction();
}

void TablePlayer::TapStock(int times) {
    for (int tap = 0; tap < times; ++tap) {
        WaitUntilReady();
        // Aims at the place and not at a card, so it needs no card to be left in the stock.
        game.Tap(PointOnPlace(Navigation::DECK));
        WaitAfterAction();
    }
}

// Doesn't wait for what the button sets off; a caller that needs the result waits itself, as Undo
// does.
void TablePlayer::PressBar(const QString& action) {
    WaitUntilReady();
    game.Click(BarButton(action), 0);
    game.Step();
}

void TablePlayer::Undo() {
    PressBar("Undo");
    WaitAfterAction();
}

void TablePlayer::Play(const solver::Move& move) {
    if (move.kind == solver::Move::Kind::TapStock)
        return TapStock();
    const QString card = deals::CardName(move.card);
    // A negative target means the foundation of the card's own suit.
    const QString place = move.to >= 0 ? Navigation::kStacks.at(move.to) : deals::SuitWord(move.card.suit);
    // Every other card for a foundation is tapped, so that a game uses both ways.
    move.to < 0 && move.card.value % 2 == 0 ? TapCard(card) : DragCard(card, place);
    // A card that is elsewhere is no failure once the game has ended or the question is up: the
    // question may have held the move back, and Win then makes it again.
    if (Table().GetCardFromName(card)->position != place && Table().IsPlaying() && !game.Shows(kAutoCompleteQuestion))
        throw std::runtime_error(QString("%1 did not go to %2 in\n%3").arg(card, place, Position()).toStdString());
}

void TablePlayer::BuildLongestPile() {
    // Twelve rounds, one for each card below the King; the variable only counts. Each round needs
    // the next card of the run on top of the waste, which holds in draw one.
    for (int card = 1; card < deals::kKing; ++card) {
        TapStock();
        DragCard(Cards(Navigation::OPENCARD).last(), Navigation::STACK_6);
    }
}

solver::Line TablePlayer::WinningLine() const {
    const auto draw = CGlobals::IS_KLONDIKE_1 ? solver::Draw::One : solver::Draw::Three;
    // Solves the deal as it was dealt, not as it stands now, so the line fits only a table on
    // which nothing has been moved. value() throws when there is no solution.
    return solver::Solve(CSetLayoutSolitaire::deckOfCardsString, draw).value();
}

void TablePlayer::Win(AutoComplete answer) {
    WaitUntilReady();
    // The offer of a shuffle goes by rules of thumb, and may come in a game that can be won.
    HandleCheckEndedMatch::DISABLE = true;
    for (const solver::Move& move : WinningLine()) {
        if (AnswerAutoComplete(answer))
            break;
        const QString before = Position();
        // An unchanged position with the question up means that the move was not made. After a
        // refusal it is played again; after a consent the game finishes itself and the loop ends.
        Play(move);
        // The question can come in the middle of a move, which is then still to be made.
        if (Position() == before && game.Shows(kAutoCompleteQuestion) && !AnswerAutoComplete(answer))
            Play(move);
        if (GameManagerSolitaire::IS_AUTOMATIC_ORDER)
            break;
    }
    game.WaitUntil("the end of the game", [] { return !Table().IsPlaying(); });
}

bool TablePlayer::AnswerAutoComplete(AutoComplete answer) {
    if (game.Shows(kAutoCompleteQuestion)) {
        // Lets the dialog settle before its button is clicked.
        game.Wait(Driver::kSettleSeconds);
        game.Click(kAutoCompleteQuestion + (answer == AutoComplete::Accept ? "/btYes" : "/btNo"));
    }
    // Read even when no question was up, so a finish that began earlier is reported as well.
    return GameManagerSolitaire::IS_AUTOMATIC_ORDER;
}

void TablePlayer::PlayAtRandom(int actions, quint32 seed) {
    constexpr int kActionsBetweenChecks = 6;
    QRandomGenerator random(seed);
    for (int action = 1; action <= actions; ++action) {
        HandleCheckEndedMatch::DISABLE = true;
        if (hasPowerUps)
            PressPowerUpAtRandom(random);
        ActAtRandom(random);
        // Between 0 and 39 frames pass, so the next action may fall in the middle of an animation.
        game.Step(random.bounded(40));
        // Declining keeps the game in the hands of the random player.
        AnswerAutoComplete(AutoComplete::Decline);
        if (Table().AreFoundationsFull())
            return;
        // With 20 actions the table is checked after 6, 12 and 18.
        if (action % kActionsBetweenChecks != 0)
            continue;
        // A turn of the screen is noticed only after the last one has been dealt with.
        do {
            WaitUntilReady();
            // These two frames let a pending turn be noticed. It may set the cards moving again,
            // in which case the loop waits once more.
            game.Step(2);
        } while (!IsReady());
        if (const QStringList problems = Problems(); !problems.isEmpty())
            throw std::runtime_error(
                QString("after action %1: %2\n%3").arg(action).arg(problems.join("; "), Position()).toStdString());
    }
}

void TablePlayer::ActAtRandom(QRandomGenerator& random) {
    const CardList cards = Table().layoutTable->cardsList;
    // Nothing could be picked from an empty list.
    if (cards.isEmpty())
        return;
    const auto hints = Table().handleSuggestion->PossibleMoves();
    // When there are hints, two actions in three follow one; the others pair any card with any
    // place, so illegal moves are tried too.
    const bool isSensible = !hints.isEmpty() && random.bounded(3) > 0;
    const auto hint = isSensible ? std::optional(AnyOf(hints, random)) : std::nullopt;
    // Taken without waiting for rest, so the gesture may begin on a card that is still moving.
    const QPointF from = PointOnCard((hint ? hint->cards.first() : AnyOf(cards, random))->cardName);
    const QPointF to = PointOnPlace(hint ? hint->idTo : AnyOf(AllPlaces(), random));

    switch (random.bounded(9)) {
    case 0:
    case 1:
        return game.Tap(PointOnPlace(Navigation::DECK));
    case 2:
        return game.Tap(from);
    case 3:
    case 4:
        return game.Drag(from, to, random.bounded(0.3), 1 + random.bounded(8));
    case 5:
        return game.Click(BarButton("Undo"), 0);
    case 6:
        return game.Click(BarButton("Suggestion"), 0);
    case 7:
        // The interruption comes between press and release, when cards may be in the hand.
        game.Press(from);
        game.Wait(0.2);
        game.Move(to);
        game.Step();
        InterruptAtRandom(random);
        return game.Release(to);
    default:
        return InterruptAtRandom(random);
    }
}

void TablePlayer::PressPowerUpAtRandom(QRandomGenerator& random) {
    const int chance = random.bounded(20);
    const QString button = BarButton(chance == 0 ? "Shuffle" : "Magnetic");
    // Of the 20 values, 0 picks the shuffle, 1 to 3 the magnet, and the rest do nothing.
    if (chance > 3 || !game.CanClick(button))
        return;
    game.Click(button, 0);
    // Without this wait the next action could meet the loading dialog instead of the table.
    game.WaitUntilGone("popUpMinimalLoading");
}

void TablePlayer::InterruptAtRandom(QRandomGenerator& random) {
    const double pause = random.bounded(0.6);
    switch (random.bounded(5)) {
    case 0:
    case 1:
        return game.Turn(pause);
    case 2:
        game.Back(Driver::kSettleSeconds + pause);
        // Ends a drag that may be under way before the dialog's button is clicked.
        game.Release({});
        // Answering no stays at the table, so that the random play can go on.
        if (game.Shows("PopUpExitTable"))
            game.Click("PopUpExitTable/btNo");
        return;
    case 3:
        CGlobals::RIGHT_HAND = !CGlobals::RIGHT_HAND;
        return Table().layoutTable->ChangeLayoutHand();
    default:
        game.SetFocus(false);
        return game.SetFocus(true);
    }
}

QStringList TablePlayer::Cards(const QString& place) {
    QStringList names;
    for (const CCard* card : CardsOn(place))
        names << card->cardName;
    return names;
}

// A face-down card has a minus before its name, as in "stack1: -cuori5 picche12". Win compares two
// of these texts to tell whether a move was made.
QString TablePlayer::Position() {
    QString text;
    for (const QString& place : AllPlaces()) {
        text += place + ":";
        for (const CCard* card : CardsOn(place))
            text += (card->CardIsOpen() ? " " : " -") + card->cardName;
        text += '\n';
    }
    return text;
}

// Meant for a table at rest: a card in flight would be reported as drawn elsewhere.
QStringList TablePlayer::Problems() {
    QStringList problems;
    QStringList names;
    for (const QString& place : AllPlaces()) {
        names += Cards(place);
        for (qsizetype index = 0; index < CardsOn(place).size(); ++index)
            problems += ProblemsOfCard(place, index);
    }
    // The names catch a card that is missing from the places or there twice; the count of card
    // objects also catches one that exists outside them.
    if (!deals::IsValidDeal(deals::JoinDeal(names)) || engine::FindAll<CCard>().size() != deals::kDeckSize)
        problems << "the table does not hold the 52 cards once each";
    if (Table().isSelectedPhase())
        problems << "cards are being carried";
    if (Table().layoutTable->getCurrentOrientation() != CSetLayout::ScreenOrientation())
        problems << "the table is laid out for the other orientation";
    return problems;
}

} // namespace test
