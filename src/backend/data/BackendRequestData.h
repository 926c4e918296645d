// A record with chained builders. Each name can be added once: adding it again raises BackendError.
#pragma once

#include "backend/data/BackendData.h"

namespace BackendComponents {

/// The widths in which a body stores numbers.
template <class T>
concept StoredNumber = std::is_same_v<T, int> || std::is_same_v<T, qint64> || std::is_floating_point_v<T>;

class BackendRequestData : public BackendData {
public:
    using BackendData::BackendData;
    BackendRequestData() = default;
    /// A deep copy of the record's plain values.
    explicit BackendRequestData(const BackendData& record) : BackendData(record.JSON()) {}

    BackendRequestData& Add(const QString& name, const QVariant& value);
    BackendRequestData& AddString(const QString& name, const QString& value) { return Add(name, value); }
    BackendRequestData& AddBoolean(const QString& name, bool value) { return Add(name, value); }
    BackendRequestData& AddNumber(const QString& name, StoredNumber auto value) { return Add(name, value); }
    /// As UTC text, to the minute.
    BackendRequestData& AddDate(const QString& name, const QDateTime& date);
    BackendRequestData& AddObject(const QString& name, const BackendDataPtr& value);
    BackendRequestData& AddObjectList(const QString& name, const QList<BackendDataPtr>& value);
    BackendRequestData& AddStringList(const QString& name, const QStringList& value) { return Add(name, value); }
    template <StoredNumber T>
    BackendRequestData& AddNumberList(const QString& name, const QList<T>& value) {
        return Add(name, QVariant::fromValue(value));
    }
    /// Unlike the other builders, replaces an entry of that name.
    BackendRequestData& AddJSONStringAsObject(const QString& name, const QString& json);
};

} // namespace BackendComponents
