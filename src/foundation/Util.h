// Small formatting and parsing helpers.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>

#include <algorithm>
#include <optional>

namespace Util {

/// The text, shortened with "..." to at most `cutOff` characters; "NA" when it is empty.
QString CutOffString(const QString& text, int cutOff);

/// "1.3.0" gives 130.
int ConvertVersionToInt(const QString& version);

/// Sets the two screen ratios of Constants.
void CalculateAspectRatio();
/// CalculateAspectRatio, unless it has already run in this process.
void EnsureAspectRatio();

/// Minutes and seconds: 75 gives "01:15".
QString FormatTimeGame(int iTime);
/// Days, hours, minutes and seconds: 90061 gives "01  :  01  :  01  :  01".
QString FormatTimer(int time);

/// The UTC moment that many milliseconds after the start of 1970.
QDateTime ConvertFromEpochDate(qint64 value);

/// Below 0 while the moment is still to come, 0 at that moment, above 0 afterwards or when it is unreadable. The text
/// is ISO 8601, and UTC unless it names a zone.
int CompareDateString(const QString& dataExpire);

/// Puts "." between the thousands of a text of 4 to 10 characters.
QString InserThousandInToString(const QString& digits);
/// The number with "." between its thousands when it has 4 to 8 digits.
QString ConvertCoinsIntToString(int coins);

/// The bytes of `nameFile`.jpg in the data folder, if it exists.
std::optional<QByteArray> LoadImageFromFile(const QString& nameFile);

/// The members of a social-network profile that the game uses, as texts.
QHash<QString, QString> DeserializeJSONProfile(const QString& response);

/// The elements of the first list, in order, that the second does not contain.
template <class List>
List CollectAllowedElements(const List& allElements, const List& excludedElements) {
    List allowed;
    std::ranges::copy_if(allElements, std::back_inserter(allowed), [&](const auto& element) {
        return std::ranges::find(excludedElements, element) == excludedElements.end();
    });
    return allowed;
}

} // namespace Util
