/*
 * Checks the text form of a deal, the rule for building piles and the pool that reads deals from
 * an SQLite file. Valid and damaged inputs are both derived from the text of the ordered deck, so
 * a test differs from a good deal just in the part it alters. The pool tests write their own files
 * in temporary folders, which are deleted when the test ends.
 */
#include "deals/Deal.h"
#include "deals/DealPool.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kOrderedDeal = deals::FormatDeal(deals::OrderedDeck());

QString WithLastCard(const QString& name) {
    // Everything but the last piece is kept, so name may be empty to drop a card or contain a bar
    // to add one.
    return kOrderedDeal.section('|', 0, -2) + '|' + name;
}

TEST(Deal, ReadsNamesInOrderAndSkipsEmptyPieces) {
    // The bars added at the start, at the end and before fiori cards create empty pieces, which
    // must not count as cards.
    const auto deck = deals::ParseDeal('|' + QString(kOrderedDeal).replace("|fiori", "||fiori") + '|');
    ASSERT_EQ(deck, deals::OrderedDeck());
    EXPECT_EQ(deals::ParseCardName("picche12"), (deals::Card{deals::Suit::Spades, 12}));
    EXPECT_EQ(deals::ParseCardName("quadri1"), (deals::Card{deals::Suit::Diamonds, 1}));
}

TEST(Deal, RefusesAnythingButEachCardOnce) {
    // The first three give 51 cards, a repeated card and 53 cards. The others fail on the name
    // itself: a value outside 1 to 13, a leading zero or an unknown suit.
    for (const char* last : {"", "cuori1", "picche13|picche13", "picche14", "picche0", "picche013", "spades13"})
        EXPECT_FALSE(deals::IsValidDeal(WithLastCard(last))) << last;
    EXPECT_TRUE(deals::IsValidDeal(WithLastCard("picche13")));
}

TEST(Deal, APileTakesOneLowerOfTheOtherColourAndOnlyAKingWhenEmpty) {
    using deals::Suit;
    const deals::Card blackSeven{Suit::Clubs, 7};
    const struct {
        deals::Card card;
        std::optional<deals::Card> top;
        bool fits;
    } cases[] = {
        {{Suit::Hearts, 6}, blackSeven, true},
        {{Suit::Diamonds, 6}, blackSeven, true},
        {{Suit::Spades, 6}, blackSeven, false},
        {{Suit::Clubs, 6}, blackSeven, false},
        {{Suit::Hearts, 5}, blackSeven, false},
        {{Suit::Hearts, 8}, blackSeven, false},
        {{Suit::Spades, 12}, {{Suit::Hearts, 13}}, true},
        {{Suit::Spades, 13}, std::nullopt, true},
        {{Suit::Hearts, 12}, std::nullopt, false},
    };
    for (const auto& [card, top, fits] : cases)
        EXPECT_EQ(deals::FitsOnPile(card, top), fits)
            << qPrintable(deals::CardName(card)) << " on " << qPrintable(top ? deals::CardName(*top) : "nothing");
}

TEST(DealPool, ReportsAMissingFileWithoutCreatingIt) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("missing.sqlite");
    const deals::DealPool pool(file);
    // SQLite normally creates a database file that does not exist when it is opened, hence the
    // check below that the file is still absent.
    EXPECT_TRUE(pool.Error().contains(file));
    EXPECT_FALSE(pool.Find(1, 0));
    EXPECT_FALSE(QFile::exists(file));
}

TEST(DealPool, ServesOnlyTheSoundRowsOfADamagedDatabase) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("damaged.sqlite");
    {
        // The inner block destroys the query and the connection object before removeDatabase,
        // which Qt requires to be called with neither still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", file);
        database.setDatabaseName(file);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec("CREATE TABLE Sequences_2 (ID TEXT, Cards TEXT)"));
        // Row 0 is sound but padded with spaces, id 1 occurs twice and row 2 holds a single card.
        // One arg call fills every %1.
        const QString rows = "('0', ' %1 '), ('1', '%1'), ('1', '%1'), ('2', 'cuori1')";
        ASSERT_TRUE(query.exec("INSERT INTO Sequences_2 VALUES " + rows.arg(kOrderedDeal)));
    }
    QSqlDatabase::removeDatabase(file);

    const deals::DealPool pool(file);
    EXPECT_FALSE(pool.Error().isEmpty());
    // The padding is gone from the result. Of the ids refused below, 1 is ambiguous although both
    // its rows are valid, and 3 does not exist.
    EXPECT_EQ(pool.Find(2, 0), kOrderedDeal);
    for (const auto& [level, id] : {std::pair{2, 1}, {2, 2}, {2, 3}, {1, 0}, {0, 0}, {5, 0}})
        EXPECT_FALSE(pool.Find(level, id)) << "level " << level << ", id " << id;
}

} // namespace
