// The views through which the game reads replies, and the script data that it writes into requests.
#pragma once

#include "backend/data/BackendError.h"
#include "backend/data/BackendRequestData.h"
#include "backend/requests/Responses.h"

namespace CloudServerWrapper {

/// A read-only view that shares a record. Every accessor of a view without data raises BackendError.
class CswData {
public:
    CswData() = default;
    explicit CswData(BackendDataPtr record) : data(std::move(record)) {}
    explicit CswData(const QString& json) : data(std::make_shared<BackendData>(json)) {}

    [[nodiscard]] BackendDataPtr Get() const { return data; }
    void Set(BackendDataPtr record) { data = std::move(record); }
    [[nodiscard]] bool HasData() const { return data != nullptr; }
    /// This view, or a view on an empty record when it has no data.
    [[nodiscard]] CswData OrEmpty() const;

    // See BackendData for what a missing member and one of another kind read as.
    [[nodiscard]] QString JSON() const;
    [[nodiscard]] bool ContainsKey(const QString& key) const;
    [[nodiscard]] QString GetString(const QString& key) const;
    [[nodiscard]] std::optional<int> GetInt(const QString& key) const;
    [[nodiscard]] std::optional<qint64> GetLong(const QString& key) const;
    [[nodiscard]] std::optional<qint64> GetNumber(const QString& key) const;
    [[nodiscard]] std::optional<bool> GetBoolean(const QString& key) const;
    [[nodiscard]] std::optional<QList<int>> GetIntList(const QString& key) const;
    [[nodiscard]] std::optional<QStringList> GetStringList(const QString& key) const;
    [[nodiscard]] std::optional<QList<BackendDataPtr>> GetDataList(const QString& key) const;
    /// A view without data when the member is missing or not an object.
    [[nodiscard]] CswData GetCswData(const QString& key) const;
    /// Raises BackendError when the member is missing or not a list of objects.
    [[nodiscard]] QList<CswData> GetCswDataList(const QString& key) const;

    // Optional members: the fallback stands for one that is missing or does not convert.
    [[nodiscard]] QString StringOr(const QString& key, const QString& fallback) const;
    [[nodiscard]] int IntOr(const QString& key, int fallback) const;
    [[nodiscard]] qint64 LongOr(const QString& key, qint64 fallback) const;
    [[nodiscard]] bool BooleanOr(const QString& key, bool fallback) const;
    [[nodiscard]] CswData ObjectOrEmpty(const QString& key) const { return GetCswData(key).OrEmpty(); }

private:
    [[nodiscard]] const BackendData& Record() const;

    BackendDataPtr data;
};

// A reply's script data and its error codes, as views that are empty, and so safe to read, when the member is missing.
CswData ScriptDataOf(const BackendTypedResponse& response);
CswData ErrorsOf(const BackendTypedResponse& response);

/// The script data of a typed request: `CswRequestData{{"avatar", name}, {"gender", gender}}`.
class CswRequestData {
public:
    CswRequestData(std::initializer_list<BackendComponents::Dictionary::Entry> members)
        : data(BackendComponents::Dictionary(members)) {}
    explicit CswRequestData(const QString& json) : data(json) {}

    [[nodiscard]] BackendRequestData& Get() { return data; }
    [[nodiscard]] const BackendRequestData& Get() const { return data; }
    void Set(BackendRequestData record) { data = std::move(record); }

private:
    BackendRequestData data;
};

/// An event's reply, unwrapped once more when the server wrapped it twice.
class CswLogEventResponse {
public:
    explicit CswLogEventResponse(const LogEventResponse& reply);

    [[nodiscard]] const LogEventResponse& Get() const { return response; }
    [[nodiscard]] CswData ScriptData() const { return CswData(response.ScriptData()); }

private:
    LogEventResponse response;
};

/// The account details, with views on their script data and on the goods that the player owns.
class CswAccountDetailsResponse {
public:
    explicit CswAccountDetailsResponse(AccountDetailsResponse reply) : details(std::move(reply)) {}

    [[nodiscard]] const AccountDetailsResponse& Get() const { return details; }
    void Set(AccountDetailsResponse reply) { details = std::move(reply); }
    [[nodiscard]] CswData ScriptData() const { return CswData(details.ScriptData()); }
    [[nodiscard]] CswData VirtualGoods() const {
        return CswData(details.BaseData()).OrEmpty().GetCswData("virtualGoods");
    }

private:
    AccountDetailsResponse details;
};

} // namespace CloudServerWrapper

using BackendComponents::BackendError;
using CloudServerWrapper::CswLogEventResponse;
using CloudServerWrapper::ErrorsOf;
using CloudServerWrapper::ScriptDataOf;
