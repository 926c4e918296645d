#pragma once

#include "server/Context.h"

namespace server {

/// A script's request. Each accessor refuses the script as INVALID_REQUEST when its member is missing, is of another
/// kind or is out of range.
class Input {
public:
    explicit Input(QJsonObject members) : members(std::move(members)) {}

    /// False for null too.
    bool Has(const char* name) const;
    const QJsonObject& Json() const { return members; }

    QString Text(const char* name) const;
    /// Empty when the member is missing.
    QString OptionalText(const char* name) const { return Has(name) ? Text(name) : QString(); }
    QString OneOf(const char* name, std::initializer_list<const char*> choices) const;
    int Number(const char* name, qint64 least = 0, qint64 most = kLargestFigure) const;
    /// A number that is sent as text.
    int NumberText(const char* name, qint64 least = 0, qint64 most = kLargestFigure) const;
    /// "true" or "false".
    bool FlagText(const char* name) const { return OneOf(name, {"true", "false"}) == "true"; }
    /// False when the member is missing.
    bool OptionalFlag(const char* name) const;
    /// Empty when the member is missing.
    Input OptionalObject(const char* name) const;

private:
    QJsonValue Member(const char* name, QJsonValue::Type type) const;

    QJsonObject members;
};

} // namespace server
