/*
 * Checks a queue of requests that is kept in a file, mostly by changing one DurableQueue and then
 * opening a second on the same path to see what was really written. Two small builders make the
 * entries, whose script, body members and player decide which entry replaces, overtakes or is
 * handed out before another. The last test goes further and starts a whole game on a folder whose
 * queue is already full, so that queue has to be written and closed before the game opens it.
 */
#include "backend/connection/DurableQueue.h"
#include "backend/CS.h"
#include "engine/Files.h"
#include "support/DiskFaults.h"
#include "support/SignedInGame.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

using BackendComponents::DurableQueue;

// The id is repeated in the body as durableId, so requests with different ids have different
// bodies and a mix-up between them shows when bodies are compared.
DurableQueue::Entry Request(const QString& id, const QString& script = "events/SCORE", const QString& player = "ann") {
    return {id, script, QString(R"({"scriptName":"LogEventRequest","durableId":"%1"})").arg(id), player};
}

QStringList Ids(const DurableQueue& queue) {
    QStringList ids;
    for (const DurableQueue::Entry& entry : queue.Entries())
        ids.append(entry.id);
    return ids;
}

class DurableQueueFile : public testing::Test {
protected:
    // Must stay above path, which is computed from it. Each test gets a fixture of its own and so
    // starts in a new folder without a queue file.
    const QTemporaryDir folder;
    const QString path = folder.filePath(DurableQueue::kFileName);
};

TEST_F(DurableQueueFile, KeepsItsRequestsInOrderUntilAnsweredAndHandsEachPlayerOnlyHis) {
    {
        // The block ends this queue's life, so the one opened after it can know the entries only
        // from the file.
        DurableQueue queue(path);
        for (const auto& entry :
             {Request("a", "events/SCORE", ""), Request("b", "events/SCORE", "bob"), Request("c"), Request("d")})
            ASSERT_TRUE(queue.Add(entry));
        queue.Remove("c");
    }
    DurableQueue queue(path);
    EXPECT_THAT(Ids(queue), testing::ElementsAre("a", "b", "d"));
    // Index 2 is "d" because "c" was removed. The body is JSON kept as text inside JSON, so this
    // also proves that its quotes survive the round trip.
    EXPECT_EQ(queue.Entries()[2].body, Request("d").body);
    EXPECT_EQ(queue.NextFor("ann")->id, "a") << "a request of nobody in particular goes to whoever signs in";
    queue.Remove("a");
    // "b" is now at the front but belongs to Bob, so Ann is handed "d" from behind it.
    EXPECT_EQ(queue.NextFor("ann")->id, "d");
    EXPECT_EQ(queue.NextFor("bob")->id, "b");
}

TEST_F(DurableQueueFile, ANewestFormReplacesTheOlderAndAFullQueueKeepsWhatItHolds) {
    DurableQueue queue(path);
    ASSERT_TRUE(queue.Add(Request("coins-1", "events/GET_LIST_COINS")));
    ASSERT_TRUE(queue.Add(Request("profile-1", "ootb/ChangeUserDetailsRequest")));
    // Add reports the ids it replaced, and an empty list still counts as success. The busy
    // "coins-1" is spared here, so the next Add, which names no busy id, replaces two at once.
    EXPECT_EQ(queue.Add(Request("coins-2", "events/GET_LIST_COINS"), /*busyId=*/"coins-1"), QStringList());
    EXPECT_EQ(queue.Add(Request("coins-3", "events/GET_LIST_COINS")), QStringList({"coins-1", "coins-2"}));
    EXPECT_THAT(Ids(queue), testing::ElementsAre("profile-1", "coins-3"));

    // Two entries are left at this point, so the numbering starts at "win-2". The scores share one
    // script and still all stay: only some scripts replace their older forms.
    for (int number = queue.Count(); number < DurableQueue::kCapacity; ++number)
        ASSERT_TRUE(queue.Add(Request(QString("win-%1").arg(number))));
    EXPECT_FALSE(queue.Add(Request("one-too-many")));
    // A full queue still takes this one because "coins-3" makes room for it. The newcomer goes to
    // the end, not to the place that was freed.
    EXPECT_EQ(queue.Add(Request("coins-4", "events/GET_LIST_COINS")), QStringList({"coins-3"}));
    const QStringList kept = Ids(DurableQueue(path));
    EXPECT_EQ(kept.size(), DurableQueue::kCapacity);
    EXPECT_EQ(kept.mid(0, 2), QStringList({"profile-1", "win-2"}));
    EXPECT_EQ(kept.last(), "coins-4");
}

/// A request with these members in its body.
DurableQueue::Entry WithBody(const QString& id, const QString& script, const QString& members,
                             const QString& player = "ann") {
    // The members are raw JSON text and get a leading comma only when there are some: id "a" with
    // "COINS":75 gives {"durableId":"a","COINS":75}.
    return {id, script, QString(R"({"durableId":"%1"%2})").arg(id, members.isEmpty() ? "" : "," + members), player};
}

TEST_F(DurableQueueFile, OneThatIsStuckIsOvertakenOnlyByThoseThatDoNotDependOnIt) {
    const auto win = [](const QString& id) { return WithBody(id, "events/SCORE", R"("TYPE_GAME":"SINGLE")"); };
    const auto vegas = [](const QString& id) { return WithBody(id, "events/SCORE", R"("TYPE_GAME":"VEGAS")"); };
    const auto gift = [](const QString& id) { return WithBody(id, "events/ADD_COINS", R"("COINS":75)"); };
    const auto start = [](const QString& id) { return WithBody(id, "events/GAME_STARTED", R"("challengeId":"m1")"); };
    const auto matchScore = [](const QString& id, const QString& match) {
        return WithBody(id, "ootb/LogChallengeEventRequest", QString(R"("challengeInstanceId":"%1")").arg(match));
    };
    const auto coins = [](const QString& id) { return WithBody(id, "events/GET_LIST_COINS", ""); };
    const auto bobs = [](const QString& id) { return WithBody(id, "events/SCORE", "", "bob"); };
    const auto lost = [](const QString& id, const char* mode) {
        return WithBody(id, "events/SCORE", QString(R"("TYPE_GAME":"%1","COMPLETE":"false")").arg(mode));
    };
    // In each case "a" is the stuck request and after is the order expected once it has been moved
    // back. With Vegas results "a" and "c" between ordinary wins "b" and "d", the wins pass while
    // "c" stays behind "a": b, d, a, c.
    const struct {
        const char* what;
        QList<DurableQueue::Entry> entries;
        QStringList after;
        bool keepsPiggyOrder = true;
    } cases[] = {
        {"a result lets the next go", {win("a"), win("b"), win("c")}, {"b", "c", "a"}},
        {"Vegas results keep their order", {vegas("a"), win("b"), vegas("c"), win("d")}, {"b", "d", "a", "c"}},
        {"nothing moves coins before the gift", {gift("a"), win("b"), coins("c"), start("d")}, {"c", "d", "a", "b"}},
        {"a result takes along the piggy bank's break after it, and the break what moves coins after it",
         {win("a"), WithBody("b", "events/TRANSFER_COINS_FROM_PIGGY", ""), win("c"), coins("d")},
         {"d", "a", "b", "c"}},
        {"a match's score waits for its start",
         {start("a"), matchScore("b", "m1"), matchScore("c", "m2")},
         {"c", "a", "b"}},
        {"another player's requests do not count", {win("a"), bobs("b")}, {"a", "b"}},
        {"nothing to overtake", {gift("a"), win("b")}, {"a", "b"}},
        {"a game that pays nothing goes before the gift, and a lost Vegas game, which pays, does not",
         {gift("a"), lost("b", "SINGLE"), lost("c", "VEGAS"), matchScore("d", "m1")},
         {"b", "d", "a", "c"}},
        {"a gift that no longer keeps its order lets wins go, but not Vegas results past each other",
         {gift("a"), win("b"), vegas("c"), vegas("d")},
         {"b", "c", "d", "a"},
         false},
    };
    for (const auto& [what, entries, after, keepsPiggyOrder] : cases) {
        // Without this the queue would load the entries of the case before.
        QFile::remove(path);
        DurableQueue queue(path);
        for (const DurableQueue::Entry& entry : entries)
            ASSERT_TRUE(queue.Add(entry));
        EXPECT_EQ(queue.MoveBehind("a", keepsPiggyOrder), after != Ids(queue)) << what;
        EXPECT_EQ(Ids(queue), after) << what;
        EXPECT_EQ(Ids(DurableQueue(path)), after) << what << ", in the file too";
    }

    QFile::remove(path);
    DurableQueue queue(path);
    // This adds "0" and kMostOvertaking + 1 others, one more than may pass it, so a move without
    // the limit would end one place further back.
    for (int number = 0; number <= DurableQueue::kMostOvertaking + 1; ++number)
        queue.Add(win(QString::number(number)));
    ASSERT_TRUE(queue.MoveBehind("0"));
    EXPECT_EQ(Ids(queue).indexOf("0"), DurableQueue::kMostOvertaking)
        << "overtaken by so few that the server still knows its answer, should it have given one";
}

TEST_F(DurableQueueFile, ADamagedFileIsSetAsideAndBadEntriesAreSkipped) {
    // The text breaks off after the first entry. That entry is readable by itself, but the file as
    // a whole is not JSON, so nothing is taken from it.
    engine::WriteFile(path, R"({"requests":[{"id":"a","script":"events/SCORE","body":"{\"x\":1}"},)");
    EXPECT_EQ(DurableQueue(path).Count(), 0);
    EXPECT_TRUE(QFile::exists(path + ".damaged"));

    // This file does parse, so its entries are judged one by one. The first has no player and is
    // kept all the same.
    engine::WriteFile(path, R"({"requests":[{"id":"a","script":"events/SCORE","body":"{\"x\":1}"},
                                            {"id":"","script":"events/SCORE","body":"{}"},
                                            {"id":"c","script":"events/SCORE","body":"[garbled"},
                                            7,
                                            {"id":"e","script":"events/SCORE","body":"{}","player":"ann"}]})");
    EXPECT_THAT(Ids(DurableQueue(path)), testing::ElementsAre("a", "e"));
}

TEST_F(DurableQueueFile, AWriteThatTheKernelRefusesLeavesTheLastGoodFile) {
    DurableQueue queue(path);
    ASSERT_TRUE(queue.Add(Request("a")));
    const QByteArray good = engine::ReadFile(path).value();
    {
        // Ten bytes more than the good file are too few for a second entry, so the write fails
        // because of its size.
        const test::FileSizeLimit limit(good.size() + 10);
        EXPECT_TRUE(queue.Add(Request("b"))) << "kept for the run all the same";
        EXPECT_EQ(engine::ReadFile(path), good);
    }
    EXPECT_THAT(Ids(queue), testing::ElementsAre("a", "b"));
    // Memory and file now differ: "b" would not outlast this run unless a later write succeeded.
    EXPECT_THAT(Ids(DurableQueue(path)), testing::ElementsAre("a"));
}

TEST_F(DurableQueueFile, WhenItIsFullTheNewestIsSentOnceAndThePlayerIsTold) {
    {
        // The entries belong to an account that does not sign in here, so the login cannot empty
        // the queue by sending them.
        DurableQueue queue(path);
        for (int number = 0; number < DurableQueue::kCapacity; ++number)
            queue.Add(Request(QString("win-%1").arg(number), "events/SCORE", "another-account"));
    }
    test::Game game({.dataDir = folder.path()});
    test::PassLogin(game);
    game.WaitFor("DurableQueueFull");
    // The coin request finds no room in the queue and is still sent, though just once.
    EXPECT_EQ(game.Backend().Sent("GET_LIST_COINS").size(), 1);
    EXPECT_TRUE(game.Backend().Sent("SCORE").isEmpty()) << "another account's requests wait for it";
    EXPECT_EQ(CS::DurableQueueCount(), DurableQueue::kCapacity);
}

} // namespace
