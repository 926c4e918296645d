// The deal string: the 52 card names ("picche12") joined by "|". The first name is the bottom card of the first
// pile, the piles follow one after another, and the last name is the top of the stock.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace deals {

inline constexpr int kSuitCount = 4;
inline constexpr int kAce = 1;
inline constexpr int kKing = 13;
inline constexpr int kDeckSize = kSuitCount * kKing;
inline constexpr int kPileCount = 7;

/// Index in the deal of the bottom card of `pile`, which gets `pile + 1` cards.
constexpr int FirstCardOfPile(int pile) {
    return pile * (pile + 1) / 2;
}

inline constexpr int kFirstStockCard = FirstCardOfPile(kPileCount);

enum class Suit : std::uint8_t { Hearts, Clubs, Diamonds, Spades };

struct Card {
    Suit suit = Suit::Hearts;
    std::uint8_t value = kAce;

    constexpr bool IsRed() const { return suit == Suit::Hearts || suit == Suit::Diamonds; }
    /// The card's place in the ordered deck.
    constexpr int Index() const { return static_cast<int>(suit) * kKing + value - kAce; }
    friend constexpr bool operator==(Card, Card) = default;
};

/// The rule of the seven piles, which the game plays and the deals are solved by: a card goes on a face-up card one
/// higher of the other colour, and on an empty pile (`top` is nothing) only a King goes.
constexpr bool FitsOnPile(Card card, std::optional<Card> top) {
    return top ? top->value == card.value + 1 && top->IsRed() != card.IsRed() : card.value == kKing;
}

using Deck = std::array<Card, kDeckSize>;

/// Ace to King of hearts, clubs, diamonds and spades.
constexpr Deck OrderedDeck() {
    Deck deck;
    for (int index = 0; index < kDeckSize; ++index)
        deck[index] = {static_cast<Suit>(index / kKing), static_cast<std::uint8_t>(index % kKing + kAce)};
    return deck;
}

/// "cuori", "fiori", "quadri" or "picche".
QString SuitWord(Suit suit);
QString CardName(Card card);
std::optional<Card> ParseCardName(const QString& name);

/// The pieces between the separators, without empty ones and unchecked.
QStringList SplitDeal(const QString& deal);
QString JoinDeal(const QStringList& names);

/// Nothing unless the string names each of the 52 cards exactly once.
std::optional<Deck> ParseDeal(const QString& deal);
bool IsValidDeal(const QString& deal);
QString FormatDeal(const Deck& deck);

} // namespace deals
