#include "server/storage/NameIndex.h"

#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace test {
namespace {

using server::NameIndex;

/// What a search must give: every key after the cursor that contains the part, in the order of their UTF-8 bytes.
QStringList Expected(const std::set<QString>& keys, const QString& part, const QString& after, int limit) {
    std::set<QByteArray> ordered;
    for (const QString& key : keys)
        ordered.insert(key.toUtf8());
    QStringList found;
    for (const QByteArray& key : ordered) {
        if (found.size() < limit && key > after.toUtf8() && QString::fromUtf8(key).contains(part))
            found.append(QString::fromUtf8(key));
    }
    return found;
}

QStringList Found(const NameIndex& index, const QString& part, const QString& after, int limit) {
    QStringList found;
    index.Search(part, after, [&](const QString& key) {
        found.append(key);
        return found.size() < limit;
    });
    return found;
}

// Thousands of keys share the "pla" of "player", so that common parts are looked for one way and rare parts the
// other, and both must agree with the plain reading.
TEST(NameIndex, FindsWhatAPlainSearchFindsInOrderFromTheCursor) {
    NameIndex index;
    std::set<QString> keys;
    const auto add = [&](const QString& key) {
        index.Add(key);
        keys.insert(key);
    };
    for (int number = 0; number < 6000; ++number)
        add(QString("player%1").arg(number * 7919 % 100000));
    for (const QString key : {"zoë", "chloë b", "ann", "anna", "hannah", "joanne", "p", "pl", "ann🂡", "annﬁ"})
        add(key);
    add("anna"); // already there

    struct Case {
        QString part;
        QString after;
        int limit;
    };
    const Case cases[] = {
        {"r", "", 25},        {"r1", "", 25},         {"r12", "", 25},     {"r123", "", 50},    {"r1234", "", 50},
        {"r99999", "", 5},    {"pla", "player5", 10}, {"ann", "", 10},     {"ann", "anna", 10}, {"ë", "", 10},
        {"oë", "", 10},       {"ë b", "", 10},        {"nothing", "", 10}, {"", "player9", 3},  {"28", "player2", 7},
        {"layer10", "", 100}, {"player", "zz", 10},   {"pl", "", 4},       {"717", "", 1},      {"4", "player4", 1000},
    };
    for (const auto& [part, after, limit] : cases)
        EXPECT_EQ(Found(index, part, after, limit), Expected(keys, part, after, limit)) << part.toStdString();

    for (const QString key : {"anna", "zoë", "player7919", "not there"}) {
        index.Remove(key);
        keys.erase(key);
    }
    for (const QString part : {"ann", "oë", "r7919", "919", "player"})
        EXPECT_EQ(Found(index, part, "", 50), Expected(keys, part, "", 50)) << part.toStdString();
}

TEST(NameIndex, APartWithALineFeedFindsNothing) {
    NameIndex index;
    index.Add("ann");
    index.Add("bob");
    EXPECT_THAT(Found(index, "n\nb", "", 10), testing::IsEmpty());
}

} // namespace
} // namespace test
