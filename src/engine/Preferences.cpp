#include "engine/Preferences.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <QFile>
#include <QJsonDocument>

namespace engine {

Preferences::Preferences(QString path) : path(std::move(path)) {
    if (!QFile::exists(this->path))
        return;
    const auto document = QJsonDocument::fromJson(ReadFile(this->path).value_or(QByteArray()));
    if (document.isObject())
        values = document.object();
    else
        SetDamagedFileAside();
}

Preferences::~Preferences() {
    hasChanges = hasChanges || isBehind;
    Save();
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
    if (std::exchange(hasChanges, false) && mayWrite)
        isBehind = !WriteFile(path, QJsonDocument(values).toJson());
}

void Preferences::SetDamagedFileAside() {
    const std::optional<QString> aside = engine::SetDamagedFileAside(path);
    mayWrite = aside.has_value();
    LogWarning(aside ? "The preferences are damaged, so the defaults apply. The old file is now " + *aside
                     : "The preferences cannot be read, so the defaults apply and nothing is saved to " + path);
}

} // namespace engine
