/*
 * Tests when the game decides that no useful move is left, and when it then offers a shuffle. The
 * first test writes positions straight into the lists of an open table and asks the detector about
 * each. The second plays a prepared deal through the stock and watches for the popup.
 */
#include "deals/Deal.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/menus/Dialogs.h"
#include "rules/powerups/HandleCheckEndedMatch.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "table/cards/CCard.h"
#include "table/cards/Navigation.h"
#include "table/cards/StackCards.h"
#include "table/layout/CSetLayoutSolitaire.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

using test::TablePlayer;

/// Cards are written as "h5" or "s13", bottom first; "?" is a face-down one. Piles that are left out are empty.
struct Position {
    // Printed when the case fails, as the positions share one loop.
    const char* what;
    bool isStuck;
    QStringList piles;
    QString stock{};
    QString waste{};
    /// Their top cards.
    QString foundations{};
    bool drawThree = false;
};

// The first letter chooses the suit and the rest is the value, so "s13" becomes "picche13". Each
// "?" becomes the same card, cuori1, so several piles can hold it at once; its face must not
// matter to the result.
CardList CardsOf(const QString& text) {
    const QMap<QChar, QString> suits{{'h', "cuori"}, {'d', "quadri"}, {'c', "fiori"}, {'s', "picche"}};
    CardList cards;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
        cards << TablePlayer::Table().GetCardFromName(word == "?" ? "cuori1" : suits[word[0]] + word.mid(1));
    return cards;
}

/// Only the lists, which is all that the detector reads.
void Arrange(const Position& position) {
    GameManagerSolitaire& table = TablePlayer::Table();
    CGlobals::IS_KLONDIKE_1 = !position.drawThree;
    // Goes over all the piles, not only those given, because value() yields an empty text past the
    // end and so clears what the previous position left.
    for (int index = 0; index < deals::kPileCount; ++index) {
        StackCards& pile = *table.layoutTable->stacksList[index];
        pile.stackCards = CardsOf(position.piles.value(index));
        // Dropping the "?" leaves the open cards: "? h9 s8" gives three cards, two of them open.
        pile.stackOpenCards = CardsOf(position.piles.value(index).remove('?'));
    }
    table.cardsDeck = CardsOf(position.stock);
    table.cardsOpen = CardsOf(position.waste);
    // All four are emptied first, since a position names only the foundations that hold something.
    for (const QString& suit : Navigation::kSeeds)
        table.GetListSeed(suit)->clear();
    for (CCard* top : CardsOf(position.foundations))
        table.GetListSeed(top->seed)->fill(top, top->value);
    table.handleCheckEndedMatch->CheckEmptyPlaceholder();
}

// Room for Kings is counted in piles: with three of the seven in use four are empty, enough for
// four Kings, so moving h9 onto c10 gains nothing. With a fourth in use the same move helps. In
// draw three the stock's last cards come first: "c3 s8 c4 c5" turns c5, c4 and s8, and s8 fits h9,
// while "c3 c4 s8 c5" stops at c4 and then c3. In the middle of a pass the answer is expected to
// be "not stuck", though neither c3 nor c4 fits.
TEST(NoMoves, TellsUsefulMovesFromPointlessOnes) {
    const Position positions[] = {
        {"nothing fits", true, {"? h9", "? s5"}, "c3 d7", "c12"},
        {"a pile's top goes up", false, {"? h9", "? s5"}, "c3", "", "s4"},
        {"a run uncovers a card", false, {"? h9 s8", "? c10"}, "c3"},
        {"a King uncovers a card", false, {"? h13"}, "c3"},
        {"a King is at the bottom already", true, {"h13 s12", "? s5"}, "c3"},
        {"a run only changes sides", true, {"? h9 s8", "? d9"}, "c3"},
        {"a run frees a card that goes up", false, {"? h9 s8", "? d9"}, "c3", "", "h8"},
        {"a whole pile makes room for a King", false, {"h9", "? c10", "? c5", "? s5"}, "c3"},
        {"there is room for every King", true, {"h9", "? c10", "? c5"}, "c3"},
        {"a foundation card comes down on the first pile", false, {"? s6", "? c4"}, "c12", "", "h5"},
        {"it has nowhere to come down", true, {"? s9", "? c4"}, "c12", "", "h5"},
        {"a buried waste card fits a pile", false, {"? h9"}, "", "s8 c3"},
        {"a buried waste card goes up", false, {"? h9"}, "", "s1 c3"},
        {"draw one reaches every card", false, {"? h9"}, "c3 c4 s8 c5"},
        {"draw three skips the card", true, {"? h9"}, "c3 c4 s8 c5", "", "", true},
        {"draw three shows the third card", false, {"? h9"}, "c3 s8 c4 c5", "", "", true},
        {"draw three shows the last card", false, {"? h9"}, "s8 c3 c4 c5", "", "", true},
        {"draw three in the middle of a pass", false, {"? h9"}, "c3", "c4", "", true},
        {"draw three with two cards left", true, {"? h9"}, "", "s8 c4", "", true},
    };
    test::SignedInGame game;
    TablePlayer(game).Open();
    for (const Position& position : positions) {
        Arrange(position);
        EXPECT_EQ(TablePlayer::Table().handleCheckEndedMatch->IsStuck(), position.isStuck) << position.what;
    }
}

TEST(NoMoves, BringsOneOfferInAGameAtTheFirstRecycle) {
    // An even card takes no other even one.
    QStringList even;
    // There are 24 even cards. Seven lie open on the piles and the filter keeps the other 17,
    // which with the seven odd ones make up the stock of 24.
    for (const deals::Card card : deals::OrderedDeck()) {
        if (card.value % 2 == 0)
            even << deals::CardName(card);
    }
    // The stock needs seven more, and no pile takes a Jack or a Nine.
    const QString deal = test::DealWith(
        {{"stack0", {"cuori2"}},
         {"stack1", {"fiori2"}},
         {"stack2", {"quadri2"}},
         {"stack3", {"picche2"}},
         {"stack4", {"cuori4"}},
         {"stack5", {"quadri4"}},
         {"stack6", {"cuori6"}},
         {"deck", even.filter(QRegularExpression("(8|10|12|fiori[46]|picche[46]|quadri6)$")) +
                      QStringList{"cuori11", "fiori11", "quadri11", "picche11", "cuori9", "fiori9", "picche9"}}});
    test::SignedInGame game;
    TablePlayer player(game);
    for (const auto& [shuffles, offer] : {std::pair{"1", "popShuffle"}, std::pair{"0", "PopUpShuffleMulti"}}) {
        CUser::NUMBER_SHUFFLE = shuffles;
        player.Open({.drawThree = true, .deal = deal});
        // Eight taps empty the stock three cards at a time, and the ninth recycles it, which is
        // when the offer is due.
        player.TapStock(9);
        game.WaitFor(offer, 1);
        game.Wait(1);
        Dialogs::Close(offer);
        // A second full pass ends in another recycle, which must not bring the offer back.
        player.TapStock(9);
        EXPECT_FALSE(game.Shows(offer));
    }
}

} // namespace
