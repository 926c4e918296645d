// The typed key-value store that keeps the player's choices between starts. A key holds a text or a number; asking
// for it as the other type gives the default.
#pragma once

#include "engine/Current.h"
#include "engine/Event.h"

#include <QJsonObject>
#include <QString>

namespace engine {

class Preferences : public CurrentService<Preferences> {
public:
    /// Reads `path`. A damaged file is set aside under another name, and the store starts empty.
    explicit Preferences(QString path);
    ~Preferences();

    bool HasKey(const QString& key) const { return values.contains(key); }
    QString GetString(const QString& key, const QString& fallback = {}) const;
    int GetInt(const QString& key, int fallback = 0) const;
    float GetFloat(const QString& key, float fallback = 0) const;

    void SetString(const QString& key, const QString& value) { Set(key, value); }
    void SetInt(const QString& key, int value) { Set(key, value); }
    void SetFloat(const QString& key, float value) { Set(key, value); }
    void DeleteKey(const QString& key) { Set(key, QJsonValue::Undefined); }
    void DeleteAll();

    /// Replaces the file in one step, if anything changed. The runtime does so at the end of every frame. When the
    /// disk refuses, the file keeps what it held, the values stay in force for the run, and the next change, a retry
    /// every few seconds or the end of the run writes them all.
    void Save();
    /// Writes at once, and says whether the file now holds every value.
    bool SaveNow();

    /// Raised when a write is refused after one that held, or after the first start.
    Event<> WriteRefused;
    /// Raised when a write holds after one that was refused.
    Event<> WrittenAgain;

private:
    void Set(const QString& key, const QJsonValue& value);
    void SetDamagedFileAside();
    bool Write();

    QString path;
    QJsonObject values;
    bool hasChanges = false;
    /// The file misses changes that could not be written.
    bool isBehind = false;
    /// The clock time of the next retry while the file is behind.
    double retryAt = 0;
    bool mayWrite = true;
};

inline Preferences& Prefs() {
    return Preferences::Current();
}

} // namespace engine
