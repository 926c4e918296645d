/*
 * Implements the builders that convert a value before storing it. All of them end in Add, which
 * writes to the base record and returns the same object, so that calls can be chained.
 */
#include "backend/data/BackendRequestData.h"

#include "backend/data/BackendJson.h"

#include <QDateTime>

namespace BackendComponents {

BackendRequestData& BackendRequestData::Add(const QString& name, const QVariant& value) {
    BaseData().Add(name, value);
    return *this;
}

BackendRequestData& BackendRequestData::AddDate(const QString& name, const QDateTime& date) {
    // The quoted Z is literal text and shifts nothing, hence the conversion first: 14:30:59 at
    // UTC+2 becomes 12:30Z, with the seconds cut off.
    return Add(name, date.toUTC().toString(u"yyyy-MM-dd'T'HH:mm'Z'"));
}

BackendRequestData& BackendRequestData::AddObject(const QString& name, const BackendDataPtr& value) {
    return Add(name, QVariant::fromValue(value));
}

BackendRequestData& BackendRequestData::AddObjectList(const QString& name, const QList<BackendDataPtr>& value) {
    return Add(name, QVariant::fromValue(value));
}

BackendRequestData& BackendRequestData::AddJSONStringAsObject(const QString& name, const QString& json) {
    // Add raises for a name that is already present, so the old entry has to go first.
    BaseData().Remove(name);
    return Add(name, BackendJson::From(json));
}

} // namespace BackendComponents
