// The choice of the deal, and the making and dealing of its cards.
#include "table/layout/CSetLayoutSolitaire.h"

#include "backend/CS.h"
#include "backend/CswRequests.h"
#include "deals/Deal.h"
#include "deals/DealPool.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Constants.h"
#include "table/DataSeq.h"
#include "table/cards/CCard.h"
#include "table/cards/Navigation.h"
#include "table/cards/StackCards.h"

namespace {

// It sets both limits of the wait for the server: the timer's 5 seconds and the request's own 5 *
// 1000 = 5000 milliseconds.
constexpr int kSecondsToWaitForServer = 5;

/// Describes a deal that the table chose itself, for the report of the game.
void Describe(const QString& deal, const QString& id, int level, int extraCoins = 0) {
    DataSeq::deckOfCardsString = deal;
    DataSeq::idSeq = id;
    DataSeq::levelSeq = level;
    DataSeq::idDay = DataSeq::kNone;
    DataSeq::extraCoinsSingle = extraCoins;
}

// Swaps in the fixed deal while CHEATING_COMBO is set. Both callers validate the server's deal
// first, so the swap never hides a bad reply.
QString OrTestersDeal(const QString& serverDeal) {
    return CUser::CHEATING_COMBO ? CSetLayoutSolitaire::COMBINATION_FOR_CHEATING : serverDeal;
}

} // namespace

// Fifty-two names joined by "|", each a suit followed by a rank from 1 to 13, in the same text
// form that Deal() takes from the server.
const QString CSetLayoutSolitaire::COMBINATION_FOR_CHEATING =
    "fiori13|fiori12|fiori11|fiori10|fiori9|fiori8|fiori7|fiori6|fiori5|fiori4|fiori3|fiori2|fiori1|"
    "picche13|picche12|picche11|picche10|picche9|picche8|picche7|picche6|picche5|picche4|picche3|picche2|picche1|"
    "cuori13|cuori12|cuori1|cuori2|cuori3|cuori4|cuori5|cuori6|cuori7|cuori8|cuori9|cuori10|cuori11|"
    "quadri1|quadri2|quadri3|quadri4|quadri5|quadri6|quadri7|quadri8|quadri9|quadri10|quadri11|quadri12|quadri13";

// With false, deals the current deck again and leaves DataSeq as it is. With true, the game type
// decides where a new deal comes from and what happens when there is none.
void CSetLayoutSolitaire::RecoverySequenceOnLine(bool newSequence) {
    if (!newSequence) {
        Deal(deckOfCardsString, CGlobals::IS_SEQUENCE_FROM_SERVER);
        return;
    }
    const bool menuGaveDeal = deals::IsValidDeal(DataSeq::deckOfCardsString);
    switch (CGlobals::TYPE_GAME) {
    case ZR::TypeGame::CHALLENGE_DAY:
    case ZR::TypeGame::MULTIPLAYER:
        // These two modes take no substitute: without a valid deal from the menu the game is
        // refused, whereas Vegas falls back on a shuffled deck.
        menuGaveDeal ? Deal(DataSeq::deckOfCardsString, true) : OnSequenceRefused();
        break;
    case ZR::TypeGame::VEGAS:
        menuGaveDeal ? Deal(OrTestersDeal(DataSeq::deckOfCardsString), true) : DealRandomSequence();
        break;
    default:
        // Levels count from 1, unlike the ids within a level, which RecoverySequenceOffline draws
        // from 0.
        const int level = engine::RandomInt(1, deals::kLevelCount + 1);
        CS::Online() ? RequestSequence(level) : RecoverySequenceOffline(level);
    }
}

// Lets the server's reply race a timer, and exactly one of them deals. A reply cancels the timer;
// a timer that fires first raises sequenceRequest, which makes the later reply stale.
void CSetLayoutSolitaire::RequestSequence(int level) {
    // Armed before the request goes out, so that even the quickest reply finds a timer to cancel.
    Invoke("RecoverySequenceOffline", kSecondsToWaitForServer, [this, level] {
        ++sequenceRequest;
        RecoverySequenceOffline(level);
    });
    CswLogEventRequest()
        .SetEventKey(Constants::SHORTCODE_SEND_SEQUENCE_TO_CLIENT)
        .SetEventAttribute("level", level)
        .SetEventAttribute("OPTION_CARDS", CGlobals::IS_KLONDIKE_1 ? "1" : "3")
        .SetEventAttribute("TYPE_GAME", ZR::ToString(CGlobals::TYPE_GAME))
        .SetMaxResponseTimeInMillis(kSecondsToWaitForServer * 1000)
        .SendOrFail(this, [this, level, request = sequenceRequest](const auto& response) {
            // The number was captured when the request was sent. If that was 4 and the timer has
            // since made it 5, the reply is dropped; otherwise it would lay a second deck over a
            // game in progress.
            if (request == sequenceRequest)
                OnSequenceReply(response, level);
        });
}

// Takes the server's deal if it came without errors and is valid; if not, falls back at once on a
// prepared deal of the level that was asked for.
void CSetLayoutSolitaire::OnSequenceReply(const LogEventResponse& response, int level) {
    CancelInvoke("RecoverySequenceOffline");
    const CswData data = ScriptDataOf(response);
    if (response.HasErrors() || !deals::IsValidDeal(data.GetString("cards"))) {
        RecoverySequenceOffline(level);
        return;
    }
    const QString deal = OrTestersDeal(data.GetString("cards"));
    Describe(deal, QString::number(data.IntOr("id", 0)), data.IntOr("level", 0), data.IntOr("showAd", 0));
    Deal(deal, true);
}

// Looks up one prepared deal by level and random id, and shuffles a deck if the pool has none
// under that pair.
void CSetLayoutSolitaire::RecoverySequenceOffline(int level) {
    const int id = engine::RandomInt(0, deals::kDealsPerLevel);
    const deals::DealPool pool(engine::FindResource(Constants::NAME_DB, {"sqlite"}));
    // A read error is only logged. The search still runs, because the pool may hold the wanted
    // deal all the same.
    if (!pool.Error().isEmpty())
        engine::LogWarning("The prepared deals cannot all be read, so a shuffled deck may stand in: " + pool.Error());
    const auto deal = pool.Find(level, id);
    if (!deal) {
        DealRandomSequence();
        return;
    }
    Describe(*deal, QString::number(id), level);
    Deal(*deal, false);
}

engine::Routine CSetLayoutSolitaire::DeferredRecoverySequenceOffline(int level) {
    co_await engine::Seconds{kSecondsToWaitForServer};
    RecoverySequenceOffline(level);
}

// The member deckOfCardsString carries the shuffled deck from RandomSequence to Deal, while
// DataSeq's field of the same name is set to kNone: such a deck has no id or level to report.
void CSetLayoutSolitaire::DealRandomSequence() {
    RandomSequence();
    Describe(DataSeq::kNone, DataSeq::kNone, -1);
    Deal(deckOfCardsString, false);
}

void CSetLayoutSolitaire::TestSequence() {
    deals::IsValidDeal(testCardsString) ? Deal(testCardsString, true) : OnSequenceRefused();
}

// Every way of starting a game ends here, and the steps depend on each other: the names fill
// deckOfCards, the cards are made from them, and the piles take their share of the cards. The deal
// must name at least kDeckSize cards, since CreateCards reads that many without checking.
void CSetLayoutSolitaire::Deal(const QString& deal, bool fromServer) {
    // Kept so that RecoverySequenceOnLine(false) can deal the same deck again.
    deckOfCardsString = deal;
    CreateSequenceDeck(deal);
    CreateCards();
    CreateStacks();
    OnSequenceLoaded(fromServer);
}

// Keeps cardsList in the order of the deal, because CreateStacks cuts it into piles by index.
void CSetLayoutSolitaire::CreateCards() {
    cardsList.clear();
    for (int index = 0; index < deals::kDeckSize; ++index)
        CreateCard(deckOfCards.at(index), index);
}

void CSetLayoutSolitaire::CreateCard(const QString& name, int index) {
    auto* card = engine::Create<CCard>(name, transformDeck);
    card->SetLocalScale(ScaleOf("card"));
    card->SetLocalRotation(CCard::kFaceDown);
    card->Initialize(name, atlas, backCardTexture);
    // Steps of two, as in DrawDepth::Above: the card at index 10 lies at depth 20, and 21 stays
    // free between it and the next.
    card->setDepth(2 * index);
    card->setInteractive(false);
    card->position = Navigation::DECK;
    cardsList.append(card);
}

// Each pile starts after the delays of the piles before it, so the order of stacksList is also the
// order of dealing.
void CSetLayoutSolitaire::CreateStacks() {
    float delay = 0;
    for (int index = 0; index < stacksList.size(); ++index) {
        StackCards& pile = *stacksList[index];
        pile.CreateStack(cardsList.mid(deals::FirstCardOfPile(index), pile.NUM_CARDS), delay,
                         transformDeck->Position());
        delay += pile.OFFSET_DELAY;
    }
}

QString CSetLayoutSolitaire::DeckToString(const QStringList& names) {
    return deals::JoinDeal(names);
}

QStringList CSetLayoutSolitaire::StringToDeck(const QString& deal) {
    return deals::SplitDeal(deal);
}

void CSetLayoutSolitaire::CreateSequenceDeck(const QString& deal) {
    deckOfCards = StringToDeck(deal);
}

void CSetLayoutSolitaire::CreateOrderDeck() {
    CreateSequenceDeck(deals::FormatDeal(deals::OrderedDeck()));
}

// A plain shuffle of the ordered deck; nothing here checks whether the deal can be won.
QString CSetLayoutSolitaire::RandomSequencetest() {
    deals::Deck deck = deals::OrderedDeck();
    std::ranges::shuffle(deck, engine::RandomGenerator());
    return deals::FormatDeal(deck);
}

void CSetLayoutSolitaire::RandomSequence() {
    deckOfCardsString = RandomSequencetest();
    CreateSequenceDeck(deckOfCardsString);
}
