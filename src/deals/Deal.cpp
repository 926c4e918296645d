/*
 * Converts between deal strings and decks by way of single card names. CardName is the one place
 * where names are made, and the table for reading them is filled through it, so the two directions
 * cannot drift apart. Validating a deal is a full parse whose deck is dropped.
 */
#include "deals/Deal.h"

#include <QHash>

#include <bitset>

namespace deals {

namespace {
constexpr QChar kSeparator = u'|';
}

QString SuitWord(Suit suit) {
    // The words must stand in the order of the Suit enumerators, whose values index them.
    static constexpr std::array<const char*, kSuitCount> kWords{"cuori", "fiori", "quadri", "picche"};
    return QString::fromLatin1(kWords[static_cast<int>(suit)]);
}

QString CardName(Card card) {
    return SuitWord(card.suit) + QString::number(card.value);
}

std::optional<Card> ParseCardName(const QString& name) {
    // Built once, on the first call. Names must match exactly: "cuori1" is found, "cuori01" is
    // not.
    static const QHash<QString, Card> cardsByName = [] {
        QHash<QString, Card> cards;
        for (const Card card : OrderedDeck())
            cards.insert(CardName(card), card);
        return cards;
    }();
    const auto found = cardsByName.constFind(name);
    return found == cardsByName.cend() ? std::nullopt : std::optional(*found);
}

QStringList SplitDeal(const QString& deal) {
    return deal.split(kSeparator, Qt::SkipEmptyParts);
}

QString JoinDeal(const QStringList& names) {
    return names.join(kSeparator);
}

std::optional<Deck> ParseDeal(const QString& deal) {
    const QStringList names = SplitDeal(deal);
    if (names.size() != kDeckSize)
        return std::nullopt;

    Deck deck;
    std::bitset<kDeckSize> named;
    for (int index = 0; index < kDeckSize; ++index) {
        const std::optional<Card> card = ParseCardName(names[index]);
        if (!card)
            return std::nullopt;
        deck[index] = *card;
        named.set(card->Index());
    }
    // With exactly 52 names, a repeated card leaves another one's bit unset, so this single test
    // catches both duplicates and gaps.
    return named.all() ? std::optional(deck) : std::nullopt;
}

bool IsValidDeal(const QString& deal) {
    return ParseDeal(deal).has_value();
}

QString FormatDeal(const Deck& deck) {
    QStringList names;
    for (const Card card : deck)
        names.append(CardName(card));
    return JoinDeal(names);
}

} // namespace deals
