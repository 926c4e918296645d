// The remote configuration. This stand-in reports the settings file's values as if they had come from a server.
#pragma once

#include "engine/Event.h"

#include <QJsonObject>
#include <QObject>

namespace platform {

class RemoteConfig : public QObject {
public:
    enum class Origin { Default, Cached, Remote };

    explicit RemoteConfig(QJsonObject served) : served(std::move(served)) {}

    /// Raises FetchCompleted on a later frame.
    void Fetch(const QString& environmentId);
    engine::Event<Origin> FetchCompleted;

    // The fetched values; the fallback stands for one that is absent or of another kind.
    [[nodiscard]] QString GetString(const QString& key, const QString& fallback) const;
    [[nodiscard]] int GetInt(const QString& key, int fallback) const;
    [[nodiscard]] bool GetBool(const QString& key, bool fallback) const;
    [[nodiscard]] float GetFloat(const QString& key, float fallback) const;
    /// An object, as JSON text.
    [[nodiscard]] QString GetJson(const QString& key, const QString& fallback) const;

    /// For tests: anything but Remote makes fetches fail over to that origin.
    Origin simulatedOrigin = Origin::Remote;

private:
    QJsonObject served;
    QJsonObject fetched;
};

} // namespace platform
