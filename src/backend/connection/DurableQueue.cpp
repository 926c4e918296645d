#include "backend/connection/DurableQueue.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace BackendComponents {
namespace {

constexpr const char* kLatestOnlyScripts[] = {"events/GET_LIST_COINS", "ootb/ChangeUserDetailsRequest"};

QJsonObject ToJson(const DurableQueue::Entry& entry) {
    return {{"id", entry.id}, {"script", entry.script}, {"body", entry.body}, {"player", entry.player}};
}

std::optional<DurableQueue::Entry> FromJson(const QJsonValue& json) {
    DurableQueue::Entry entry{json["id"].toString(), json["script"].toString(), json["body"].toString(),
                              json["player"].toString()};
    if (entry.id.isEmpty() || entry.script.isEmpty() || !QJsonDocument::fromJson(entry.body.toUtf8()).isObject())
        return std::nullopt;
    return entry;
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

void DurableQueue::Remove(const QString& id) {
    if (entries.removeIf([&](const Entry& entry) { return entry.id == id; }) > 0)
        Save();
}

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
    const std::optional<QByteArray> text = engine::ReadFile(path);
    const QJsonDocument document = QJsonDocument::fromJson(text.value_or(QByteArray()));
    if (!document.isObject() || !document["requests"].isArray()) {
        const std::optional<QString> aside = engine::SetDamagedFileAside(path);
        engine::LogError(QString("The requests that wait for the server could not be read; %1")
                             .arg(aside ? "the file is kept as " + *aside : "the file stays where it is"));
        return;
    }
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
