/*
 * Keeps the waiting requests as one list in sending order, with a JSON file as its copy. The
 * constructor fills the list from the file. Add, MoveBehind and Remove change the list in memory
 * first and then rewrite the whole file, while NextFor hands out the first entry that fits a
 * player.
 */
#include "backend/connection/DurableQueue.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace BackendComponents {
namespace {

// A script listed here has its earlier waiting requests dropped by Add and also counts as moving
// no coins, so one that pays must stay out.
constexpr const char* kLatestOnlyScripts[] = {"events/GET_LIST_COINS", "ootb/ChangeUserDetailsRequest"};

QJsonObject ToJson(const DurableQueue::Entry& entry) {
    return {{"id", entry.id}, {"script", entry.script}, {"body", entry.body}, {"player", entry.player}};
}

// A missing member, or one that is not a string, reads as empty text. That rejects an entry
// without an id, a script or a JSON object as body, while one without a player loads as nobody's.
std::optional<DurableQueue::Entry> FromJson(const QJsonValue& json) {
    DurableQueue::Entry entry{json["id"].toString(), json["script"].toString(), json["body"].toString(),
                              json["player"].toString()};
    if (entry.id.isEmpty() || entry.script.isEmpty() || !QJsonDocument::fromJson(entry.body.toUtf8()).isObject())
        return std::nullopt;
    return entry;
}

QJsonObject BodyOf(const DurableQueue::Entry& entry) {
    return QJsonDocument::fromJson(entry.body.toUtf8()).object();
}

/// The welcome gift says what the piggy bank holds after it, and breaking the piggy bank empties whatever it holds, so
/// neither may trade places with anything else that moves coins.
bool MovesThePiggyBank(const DurableQueue::Entry& entry) {
    return entry.script == "events/ADD_COINS" || entry.script == "events/TRANSFER_COINS_FROM_PIGGY";
}

bool IsVegasResult(const DurableQueue::Entry& entry) {
    return entry.script == "events/SCORE" && BodyOf(entry)["TYPE_GAME"].toString() == "VEGAS";
}

/// A lost or abandoned game outside Vegas, and a match's score, which the server records without paying anything.
bool PaysNothing(const DurableQueue::Entry& entry) {
    if (entry.script == "ootb/LogChallengeEventRequest")
        return true;
    // COMPLETE must be the text "false": a JSON boolean or a missing member reads as empty text,
    // and the result then counts as moving coins.
    return entry.script == "events/SCORE" && !IsVegasResult(entry) && BodyOf(entry)["COMPLETE"].toString() == "false";
}

} // namespace

DurableQueue::DurableQueue(QString path) : path(std::move(path)) {
    Load();
}

bool DurableQueue::IsLatestOnly(const QString& script) {
    return std::ranges::find(kLatestOnlyScripts, script) != std::end(kLatestOnlyScripts);
}

std::optional<QStringList> DurableQueue::Add(const Entry& entry, const QString& busyId) {
    QStringList replaced;
    if (IsLatestOnly(entry.script)) {
        for (const Entry& earlier : entries) {
            if (earlier.script == entry.script && earlier.player == entry.player && earlier.id != busyId)
                replaced.append(earlier.id);
        }
        entries.removeIf([&](const Entry& earlier) { return replaced.contains(earlier.id); });
    }
    // The list never exceeds kCapacity, so a replacement above has already made room, and a
    // refusal here means that nothing was removed.
    if (entries.size() >= kCapacity) {
        engine::LogError(QString("The queue of requests that wait for the server is full (%1); %2 is sent once "
                                 "without being kept")
                             .arg(kCapacity)
                             .arg(entry.script));
        return std::nullopt;
    }
    entries.append(entry);
    Save();
    return replaced;
}

bool DurableQueue::MovesNoCoins(const Entry& entry) {
    return IsLatestOnly(entry.script) || entry.script == "events/GAME_STARTED" || PaysNothing(entry);
}

bool DurableQueue::HoldsCoinMovesOf(const QString& player) const {
    return std::ranges::any_of(entries, [&](const Entry& entry) {
        return (entry.player.isEmpty() || entry.player == player) && !MovesNoCoins(entry);
    });
}

bool DurableQueue::MustFollow(const Entry& earlier, const Entry& later, bool keepsPiggyOrder) {
    if (earlier.player != later.player)
        return false;
    // With keepsPiggyOrder, a waiting ADD_COINS holds back a SCORE whose COMPLETE is "true" but
    // not a GAME_STARTED, which moves no coins. Without it only the Vegas and match rules below
    // remain.
    if (keepsPiggyOrder && (MovesThePiggyBank(earlier) || MovesThePiggyBank(later)) && !MovesNoCoins(earlier) &&
        !MovesNoCoins(later))
        return true;
    // Each Vegas result settles the oldest open stake of its kind, so they go in the order they were played.
    if (IsVegasResult(earlier) && IsVegasResult(later))
        return true;
    // A match's score counts only once its start is known.
    return earlier.script == "events/GAME_STARTED" && later.script == "ootb/LogChallengeEventRequest" &&
           BodyOf(earlier)["challengeId"].toString() == BodyOf(later)["challengeInstanceId"].toString();
}

bool DurableQueue::MoveBehind(const QString& id, bool keepsPiggyOrder) {
    const auto stuck = std::ranges::find(entries, id, &Entry::id);
    if (stuck == entries.end())
        return false;
    QList<Entry> moving{*stuck};
    QList<Entry> overtaking;
    int overtakers = 0;
    auto later = std::next(stuck);
    for (; later != entries.end() && overtakers < kMostOvertaking; ++later) {
        // Tested against all that move, not just the stuck entry, so a dependent of a dependent
        // stays behind too.
        const bool follows =
            std::ranges::any_of(moving, [&](const Entry& each) { return MustFollow(each, *later, keepsPiggyOrder); });
        (follows ? moving : overtaking).append(*later);
        // Other players' entries also pass but do not count, as they bring this player no
        // progress.
        overtakers += !follows && later->player == stuck->player ? 1 : 0;
    }
    if (overtakers == 0)
        return false;
    // For stuck A, its dependent B, a free C and another player's D, the order A B C D becomes C D
    // A B with one overtaker. Whatever stood before A or beyond the scan keeps its place.
    QList<Entry> reordered(entries.begin(), stuck);
    reordered << overtaking << moving << QList<Entry>(later, entries.end());
    entries = std::move(reordered);
    Save();
    return true;
}

void DurableQueue::Remove(const QString& id) {
    if (entries.removeIf([&](const Entry& entry) { return entry.id == id; }) > 0)
        Save();
}

// After MoveBehind the first match need not be the oldest. An empty player matches only the
// entries of nobody.
std::optional<DurableQueue::Entry> DurableQueue::NextFor(const QString& player) const {
    for (const Entry& entry : entries) {
        if (entry.player.isEmpty() || entry.player == player)
            return entry;
    }
    return std::nullopt;
}

void DurableQueue::Load() {
    if (!QFile::exists(path))
        return;
    // An unreadable file gives empty text, which is no JSON object and so takes the same path as a
    // damaged one.
    const std::optional<QByteArray> text = engine::ReadFile(path);
    const QJsonDocument document = QJsonDocument::fromJson(text.value_or(QByteArray()));
    if (!document.isObject() || !document["requests"].isArray()) {
        const std::optional<QString> aside = engine::SetDamagedFileAside(path);
        engine::LogError(QString("The requests that wait for the server could not be read; %1")
                             .arg(aside ? "the file is kept as " + *aside : "the file stays where it is"));
        return;
    }
    // A bad entry is skipped alone and the rest still load; what is skipped leaves the file at the
    // next Save.
    for (const QJsonValue json : document["requests"].toArray()) {
        if (const std::optional<Entry> entry = FromJson(json); entry && entries.size() < kCapacity)
            entries.append(*entry);
    }
}

void DurableQueue::Save() const {
    QJsonArray requests;
    for (const Entry& entry : entries)
        requests.append(ToJson(entry));
    // On a failure the file keeps what it held, and the entries stay in memory for this run.
    engine::WriteFile(path, QJsonDocument(QJsonObject{{"requests", requests}}).toJson(QJsonDocument::Compact));
}

} // namespace BackendComponents
