/*
 * Serves typed settings from `fetched`, which stays empty until a fetch succeeds, so that until
 * then the getters return their fallbacks.
 */
#include "platform/RemoteConfig.h"

#include "platform/Agenda.h"

#include <QJsonDocument>

namespace platform {

void RemoteConfig::Fetch(const QString& environmentId) {
    engine::LogInfo("Fetching the remote configuration of " + environmentId);
    Later(this, [this] {
        // Another origin leaves the earlier values in place. The copy comes before the event, so
        // listeners already read the new values.
        if (simulatedOrigin == Origin::Remote)
            fetched = served;
        FetchCompleted(simulatedOrigin);
    });
}

QString RemoteConfig::GetString(const QString& key, const QString& fallback) const {
    return fetched[key].toString(fallback);
}

int RemoteConfig::GetInt(const QString& key, int fallback) const {
    // A number that is not whole, such as 2.5, also gives the fallback.
    return fetched[key].toInt(fallback);
}

bool RemoteConfig::GetBool(const QString& key, bool fallback) const {
    return fetched[key].toBool(fallback);
}

float RemoteConfig::GetFloat(const QString& key, float fallback) const {
    return static_cast<float>(fetched[key].toDouble(fallback));
}

QString RemoteConfig::GetJson(const QString& key, const QString& fallback) const {
    const QJsonValue value = fetched[key];
    return value.isObject() ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact) : fallback;
}

} // namespace platform
