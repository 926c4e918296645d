/*
 * Turns the loosely typed values of a Dictionary into the C++ type a caller asks for. The
 * accessors look a key up and mostly hand the variant to a helper: Exactly converts nothing,
 * ToNumber handles single numbers and ToList handles lists. The number paths meet in Narrow, which
 * decides whether a value fits. A single value that does not convert ends as an empty optional,
 * whereas ToElement throws.
 */
#include "backend/data/BackendData.h"

#include "backend/data/BackendError.h"
#include "backend/data/BackendJson.h"
#include "backend/data/BackendObject.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace BackendComponents::DataModels {
namespace {

template <class T>
std::optional<T> Exactly(const QVariant& value) {
    const T* exact = tryCast<T>(value);
    return exact ? std::optional(*exact) : std::nullopt;
}

template <std::floating_point T>
std::optional<T> Narrow(auto number) {
    return static_cast<T>(number);
}

template <std::integral T>
std::optional<T> Narrow(qint64 number) {
    return std::in_range<T>(number) ? std::optional(static_cast<T>(number)) : std::nullopt;
}

template <std::integral T>
std::optional<T> Narrow(double number) {
    const double whole = std::nearbyint(number); // halves go to the even neighbour
    const auto lowest = static_cast<double>(std::numeric_limits<T>::min());
    // The upper bound is -lowest because that is a power of two and exact as a double, while the
    // largest qint64 is not. For int, 2.5 gives 2 and 3.5 gives 4; 2147483647.5 rounds to
    // 2147483648 and is refused. NaN fails both comparisons.
    return whole >= lowest && whole < -lowest ? std::optional(static_cast<T>(whole)) : std::nullopt;
}

template <class T>
std::optional<T> ParseNumber(const QString& text) {
    // Integer text must be whole, so "2.5" gives GetInt nothing although the number 2.5 gives 2.
    // Real text follows the default QLocale. The flag is checked because a failed conversion
    // returns 0, which would pass for a real zero.
    bool parsed = false;
    std::optional<T> number;
    if constexpr (std::integral<T>)
        number = Narrow<T>(text.toLongLong(&parsed));
    else
        number = Narrow<T>(QLocale().toDouble(text, &parsed));
    return parsed ? number : std::nullopt;
}

template <class T>
std::optional<T> ToNumber(const QVariant& value) {
    if (value.isNull())
        return T{};
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return Narrow<T>(value.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return Narrow<T>(value.toDouble());
    case QMetaType::QString:
        return ParseNumber<T>(value.toString());
    default:
        return std::nullopt;
    }
}

template <class T>
T ToElement(const QVariant& element) {
    if constexpr (std::same_as<T, QString>) {
        // A null element passes and becomes an empty text.
        if (!element.isNull() && !tryCast<QString>(element))
            throw BackendError("Invalid cast: a list element is not a text");
        return element.toString();
    } else {
        // Only a double will do, which is what the JSON reader makes of every number; null, a
        // boolean or a stored int throws here, though GetInt would convert each of them.
        if (!tryCast<double>(element))
            throw BackendError("Invalid cast: a list element is not a number");
        const std::optional<T> number = Narrow<T>(element.toDouble());
        if (!number)
            throw BackendError("Overflow: a list element is out of range");
        return *number;
    }
}

// A list read from JSON holds variants and is converted element by element; a QList<T> stored as
// such is returned as it is. Any other value gives an empty optional, not an error.
template <class T>
std::optional<QList<T>> ToList(const QVariant& value) {
    const auto* elements = tryCast<QVariantList>(value);
    if (!elements)
        return Exactly<QList<T>>(value);
    QList<T> list;
    for (const QVariant& element : *elements)
        list.append(ToElement<T>(element));
    return list;
}

} // namespace

BackendData::BackendData(const QString& json)
    : data(Exactly<Dictionary>(BackendJson::From(json)).value_or(Dictionary())) {}

QString BackendData::JSON() const {
    return BackendJson::To(QVariant::fromValue(data));
}

QString BackendData::GetString(const QString& key) const {
    const QVariant value = data.Value(key);
    // The optional cannot be empty here, since the value was just found to be a QVariantList, but
    // ToElement still throws for an element such as 5. ["a", null, "b"] gives "a,,b".
    if (tryCast<QVariantList>(value))
        return ToList<QString>(value)->join(u',');
    return Exactly<QString>(value).value_or(QString());
}

std::optional<int> BackendData::GetInt(const QString& key) const {
    return ToNumber<int>(data.Value(key));
}

std::optional<qint64> BackendData::GetLong(const QString& key) const {
    return ToNumber<qint64>(data.Value(key));
}

std::optional<double> BackendData::GetDouble(const QString& key) const {
    return ToNumber<double>(data.Value(key));
}

std::optional<float> BackendData::GetFloat(const QString& key) const {
    return ToNumber<float>(data.Value(key));
}

std::optional<bool> BackendData::GetBoolean(const QString& key) const {
    return Exactly<bool>(data.Value(key));
}

std::optional<QDateTime> BackendData::GetDate(const QString& key) const {
    return Exactly<QDateTime>(data.Value(key));
}

std::optional<QVariantList> BackendData::GetObjectList(const QString& key) const {
    return Exactly<QVariantList>(data.Value(key));
}

// [true, false] read from JSON is a QVariantList, so only a QList<bool> stored as such is found
// here.
std::optional<QList<bool>> BackendData::GetBooleanList(const QString& key) const {
    return Exactly<QList<bool>>(data.Value(key));
}

BackendDataPtr BackendData::GetObject(const QString& key) const {
    const QVariant value = data.Value(key);
    if (const auto* object = tryCast<Dictionary>(value))
        return std::make_shared<BackendData>(*object);
    return Exactly<BackendDataPtr>(value).value_or(nullptr);
}

std::shared_ptr<BackendObject> BackendData::GetForceObject(const QString& key) const {
    const QVariant value = data.Value(key);
    if (const auto* object = tryCast<Dictionary>(value))
        return std::make_shared<BackendObject>(*object);
    if (const auto* type = tryCast<QString>(value))
        return std::make_shared<BackendObject>(*type);
    return nullptr;
}

std::optional<QStringList> BackendData::GetStringList(const QString& key) const {
    return ToList<QString>(data.Value(key));
}

std::optional<QList<int>> BackendData::GetIntList(const QString& key) const {
    return ToList<int>(data.Value(key));
}

std::optional<QList<qint64>> BackendData::GetLongList(const QString& key) const {
    return ToList<qint64>(data.Value(key));
}

std::optional<QList<float>> BackendData::GetFloatList(const QString& key) const {
    return ToList<float>(data.Value(key));
}

std::optional<QList<double>> BackendData::GetDoubleList(const QString& key) const {
    return ToList<double>(data.Value(key));
}

std::optional<QList<BackendDataPtr>> BackendData::GetBackendDataList(const QString& key) const {
    const std::optional<QVariantList> elements = GetObjectList(key);
    if (!elements)
        return Exactly<QList<BackendDataPtr>>(data.Value(key));
    QList<BackendDataPtr> records;
    for (const QVariant& element : *elements) {
        const auto* object = tryCast<Dictionary>(element);
        // One odd element, null included, discards the records already made; BackendEnumerable
        // skips such elements instead.
        if (!object)
            return std::nullopt;
        records.append(std::make_shared<BackendData>(*object));
    }
    return records;
}

} // namespace BackendComponents::DataModels
