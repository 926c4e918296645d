/*
 * Reads a shared record through one private accessor that throws when the view has none. The typed
 * getters pass the record's answer on as it is, while the readers with a fallback put the caller's
 * value in place of an absent one. The helpers for replies go through OrEmpty first, so a missing
 * part reads as an empty record and does not throw.
 */
#include "backend/CswData.h"

namespace CloudServerWrapper {

const BackendData& CswData::Record() const {
    if (!data)
        throw BackendError("The view has no data");
    return *data;
}

// A view with data keeps sharing its record. Otherwise each call makes a new record, which this
// view does not take over.
CswData CswData::OrEmpty() const {
    return CswData(data ? data : std::make_shared<BackendData>());
}

QString CswData::JSON() const {
    return Record().JSON();
}

bool CswData::ContainsKey(const QString& key) const {
    return Record().ContainsKey(key);
}

QString CswData::GetString(const QString& key) const {
    return Record().GetString(key);
}

std::optional<int> CswData::GetInt(const QString& key) const {
    return Record().GetInt(key);
}

std::optional<qint64> CswData::GetLong(const QString& key) const {
    return Record().GetLong(key);
}

std::optional<qint64> CswData::GetNumber(const QString& key) const {
    return Record().GetNumber(key);
}

std::optional<bool> CswData::GetBoolean(const QString& key) const {
    return Record().GetBoolean(key);
}

std::optional<QList<int>> CswData::GetIntList(const QString& key) const {
    return Record().GetIntList(key);
}

std::optional<QStringList> CswData::GetStringList(const QString& key) const {
    return Record().GetStringList(key);
}

std::optional<QList<BackendDataPtr>> CswData::GetDataList(const QString& key) const {
    return Record().GetBackendDataList(key);
}

CswData CswData::GetCswData(const QString& key) const {
    return CswData(Record().GetBackendData(key));
}

// An empty list gives an empty result; only the absence of a list raises.
QList<CswData> CswData::GetCswDataList(const QString& key) const {
    const auto records = GetDataList(key);
    if (!records)
        throw BackendError("\"" + key + "\" is not a list of objects");
    QList<CswData> views;
    for (const BackendDataPtr& record : *records)
        views.append(CswData(record));
    return views;
}

// Tests the raw value because GetString returns a plain QString, without the optional that marks
// absence in the other getters.
QString CswData::StringOr(const QString& key, const QString& fallback) const {
    const QVariant value = Record().BaseData().Value(key);
    return BackendComponents::tryCast<QString>(value) ? value.toString() : fallback;
}

// Falls back twice: when the key is absent, and when it is present but yields no int. A view
// without data still throws.
int CswData::IntOr(const QString& key, int fallback) const {
    return ContainsKey(key) ? GetInt(key).value_or(fallback) : fallback;
}

qint64 CswData::LongOr(const QString& key, qint64 fallback) const {
    return ContainsKey(key) ? GetLong(key).value_or(fallback) : fallback;
}

// Does not check for the key first, so GetBoolean itself has to return an empty optional for a
// missing member.
bool CswData::BooleanOr(const QString& key, bool fallback) const {
    return GetBoolean(key).value_or(fallback);
}

CswData ScriptDataOf(const BackendTypedResponse& response) {
    return CswData(response.ScriptData()).OrEmpty();
}

CswData ErrorsOf(const BackendTypedResponse& response) {
    return CswData(response.Errors()).OrEmpty();
}

CswLogEventResponse::CswLogEventResponse(const LogEventResponse& reply) : response(reply) {
    // Each step tolerates a missing level. A reply of {"data": {"response": {...}}} is replaced by
    // the inner object; one without "data", or without an object under "response", stays as it
    // came.
    const CswData inner = CswData(reply.BaseData()).OrEmpty().ObjectOrEmpty("data").GetCswData("response");
    if (inner.HasData())
        response = LogEventResponse(inner.Get());
}

} // namespace CloudServerWrapper
