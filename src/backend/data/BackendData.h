// The record in which every request body and every reply is held. Its accessors have a fixed answer for a missing key
// and for a value of another kind; only a list with an element of the wrong kind raises BackendError.
#pragma once

#include "backend/Fwd.h"
#include "backend/data/Dictionary.h"

#include <optional>

namespace BackendComponents::DataModels {

/// What the JSON writer sees of a record that is stored inside another.
class IBackendData {
public:
    virtual ~IBackendData() = default;
    [[nodiscard]] virtual Dictionary NestedData() const = 0;
};

class BackendData : public IBackendData {
public:
    BackendData() = default;
    explicit BackendData(Dictionary dictionary) : data(std::move(dictionary)) {}
    /// Empty when the text is not a JSON object.
    explicit BackendData(const QString& json);

    [[nodiscard]] Dictionary& BaseData() { return data; }
    [[nodiscard]] const Dictionary& BaseData() const { return data; }
    /// Always empty: a nested record is written as "{}", so whatever must be sent is stored as a Dictionary.
    [[nodiscard]] Dictionary NestedData() const override { return {}; }

    [[nodiscard]] bool ContainsKey(const QString& key) const { return data.Contains(key); }
    [[nodiscard]] QString JSON() const;
    [[nodiscard]] QString ToString() const { return JSON(); }

    /// Text as it is and a list of texts joined by ","; anything else, numbers included, is "".
    [[nodiscard]] QString GetString(const QString& key) const;

    // A missing or null member is 0. Booleans, numeric text and other numbers are converted, halves to the even
    // neighbour; what does not convert or fit is empty.
    [[nodiscard]] std::optional<int> GetInt(const QString& key) const;
    [[nodiscard]] std::optional<qint64> GetLong(const QString& key) const;
    [[nodiscard]] std::optional<qint64> GetNumber(const QString& key) const { return GetLong(key); }
    [[nodiscard]] std::optional<double> GetDouble(const QString& key) const;
    [[nodiscard]] std::optional<float> GetFloat(const QString& key) const;

    // Empty unless the member is of exactly that kind.
    [[nodiscard]] std::optional<bool> GetBoolean(const QString& key) const;
    [[nodiscard]] std::optional<QDateTime> GetDate(const QString& key) const;
    [[nodiscard]] std::optional<QVariantList> GetObjectList(const QString& key) const;
    [[nodiscard]] std::optional<QList<bool>> GetBooleanList(const QString& key) const;

    /// A stored record itself, a new record over a JSON object, else null.
    [[nodiscard]] BackendDataPtr GetObject(const QString& key) const;
    [[nodiscard]] BackendDataPtr GetBackendData(const QString& key) const { return GetObject(key); }
    /// A JSON object, or a text taken as the type of an otherwise empty object; else null.
    [[nodiscard]] std::shared_ptr<BackendObject> GetForceObject(const QString& key) const;

    [[nodiscard]] std::optional<QStringList> GetStringList(const QString& key) const;
    [[nodiscard]] std::optional<QList<int>> GetIntList(const QString& key) const;
    [[nodiscard]] std::optional<QList<qint64>> GetLongList(const QString& key) const;
    [[nodiscard]] std::optional<QList<float>> GetFloatList(const QString& key) const;
    [[nodiscard]] std::optional<QList<double>> GetDoubleList(const QString& key) const;
    /// Empty, not an error, when any element is not an object.
    [[nodiscard]] std::optional<QList<BackendDataPtr>> GetBackendDataList(const QString& key) const;

private:
    Dictionary data;
};

} // namespace BackendComponents::DataModels

Q_DECLARE_METATYPE(BackendComponents::BackendDataPtr)
