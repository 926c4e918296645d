/*
 * Keeps the preferences in memory as one JSON object, read at construction and written back whole.
 * Set and DeleteAll only mark a change; Save, SaveNow or the destructor writes it. A refused write
 * leaves isBehind set, so that a later Save tries again. While mayWrite is false, nothing is
 * written.
 */
#include "engine/Preferences.h"

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"

#include <QFile>
#include <QJsonDocument>

namespace engine {
namespace {

/// The game's clock, which a store read without a running game lacks: it then retries only with a change.
double Now() {
    return Clock::Exists() ? Time() : 0;
}

} // namespace

Preferences::Preferences(QString path) : path(std::move(path)) {
    if (!QFile::exists(this->path))
        return;
    // A file that cannot be read gives empty content, which is no JSON object, so it is treated as
    // damaged.
    const auto document = QJsonDocument::fromJson(ReadFile(this->path).value_or(QByteArray()));
    if (document.isObject())
        values = document.object();
    else
        SetDamagedFileAside();
}

Preferences::~Preferences() {
    if ((hasChanges || isBehind) && mayWrite)
        Write();
}

QString Preferences::GetString(const QString& key, const QString& fallback) const {
    return values.value(key).toString(fallback);
}

int Preferences::GetInt(const QString& key, int fallback) const {
    return values.value(key).toInt(fallback);
}

float Preferences::GetFloat(const QString& key, float fallback) const {
    return static_cast<float>(values.value(key).toDouble(fallback));
}

void Preferences::DeleteAll() {
    values = {};
    hasChanges = true;
}

void Preferences::Set(const QString& key, const QJsonValue& value) {
    if (values.value(key) == value)
        return;
    values.insert(key, value);
    hasChanges = true;
}

void Preferences::Save() {
    // After a refusal at 12 s, a Save before 17 s writes only if something has changed since.
    const bool isRetryDue = isBehind && Now() >= retryAt;
    if ((std::exchange(hasChanges, false) || isRetryDue) && mayWrite)
        Write();
}

bool Preferences::SaveNow() {
    // Unlike Save, this writes even without a change and does not wait for the retry time.
    hasChanges = false;
    return mayWrite && Write();
}

bool Preferences::Write() {
    // Soon enough that a disk that has room again keeps the player's choices before most runs end.
    constexpr double kRetrySeconds = 5;
    // Comparing with the state before makes a row of refusals call WriteRefused only once.
    const bool wasBehind = std::exchange(isBehind, !WriteFile(path, QJsonDocument(values).toJson()));
    if (isBehind) {
        retryAt = Now() + kRetrySeconds;
        if (!wasBehind)
            WriteRefused();
    } else if (wasBehind) {
        WrittenAgain();
    }
    return !isBehind;
}

void Preferences::SetDamagedFileAside() {
    // The qualifier is needed: the member of the same name hides the free function.
    const std::optional<QString> aside = engine::SetDamagedFileAside(path);
    mayWrite = aside.has_value();
    LogWarning(aside ? "The preferences are damaged, so the defaults apply. The old file is now " + *aside
                     : "The preferences cannot be read, so the defaults apply and nothing is saved to " + path);
}

} // namespace engine
