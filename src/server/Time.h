#pragma once

#include <QDateTime>
#include <QString>

namespace server {

/// A duration, or a moment counted from the Unix epoch, in milliseconds.
using Millis = qint64;

inline constexpr Millis kSecond = 1000;
inline constexpr Millis kMinute = 60 * kSecond;
inline constexpr Millis kHour = 60 * kMinute;
inline constexpr Millis kDay = 24 * kHour;

inline QDate DateOf(Millis moment) {
    return QDateTime::fromMSecsSinceEpoch(moment, Qt::UTC).date();
}

inline QString IsoText(Millis moment, Qt::DateFormat format = Qt::ISODate) {
    return QDateTime::fromMSecsSinceEpoch(moment, Qt::UTC).toString(format);
}

} // namespace server
