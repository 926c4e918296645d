/*
 * Turns numbers, times, versions and profile data into the texts and values that the game shows or
 * compares, and sets the screen ratios. Most functions depend on their arguments alone; the ratio
 * functions write to Constants and CGlobals, CompareDateString reads the clock, and
 * LoadImageFromFile reads the data folder.
 */
#include "foundation/Util.h"

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Screen.h"
#include "foundation/CGlobals.h"
#include "foundation/Constants.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

QString TwoDigits(int number) {
    return QString::number(number).rightJustified(2, '0');
}

// Works from the right, so earlier insertions never shift the places still to come: "1234567"
// becomes "1234.567", then "1.234.567". A text longer than `maxLength`, its minus sign included,
// comes back ungrouped.
QString GroupThousands(QString digits, int maxLength) {
    if (digits.size() > maxLength)
        return digits;
    // Stops a separator from landing right behind the sign: "-123" stays as it is instead of
    // becoming "-.123".
    const int firstDigit = digits.startsWith('-') ? 1 : 0;
    for (qsizetype at = digits.size() - 3; at > firstDigit; at -= 3)
        digits.insert(at, '.');
    return digits;
}

} // namespace

QString Util::CutOffString(const QString& text, int cutOff) {
    static const QString ellipsis = "...";
    if (text.isEmpty())
        return "NA";
    if (text.size() <= cutOff)
        return text;
    // The dots count towards the limit: "Hello world" cut at 8 keeps 5 characters and gives
    // "Hello...". The lower bound of 0 matters because left() returns the whole text for a
    // negative length.
    QString kept = text.left(std::max<qsizetype>(cutOff - ellipsis.size(), 0));
    // Half an emoji would show as a broken character.
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    return kept + ellipsis;
}

int Util::ConvertVersionToInt(const QString& version) {
    return version.split('.', Qt::SkipEmptyParts).mid(0, 3).join(QString()).toInt();
}

void Util::CalculateAspectRatio() {
    const double aspect = engine::Screen::Current().Aspect();
    Constants::RATIO_SCREEN_LANDSCAPE = static_cast<float>(aspect);
    Constants::RATIO_SCREEN_PORTRAIT = static_cast<float>(1 / aspect);
}

void Util::EnsureAspectRatio() {
    // Sets the flag and tests its former value in one step, so later calls leave the ratios alone.
    if (!std::exchange(CGlobals::ASPECT_RATIO_CALCULATED, true))
        CalculateAspectRatio();
}

QString Util::FormatTimeGame(int iTime) {
    // Minutes do not roll over into hours: 3675 gives "61:15".
    return TwoDigits(iTime / kSecondsPerMinute) + ':' + TwoDigits(iTime % kSecondsPerMinute);
}

QString Util::FormatTimer(int time) {
    // Each remainder removes the larger units before the division: 200000 gives 2 days, 7 hours,
    // 33 minutes and 20 seconds.
    const QStringList fields{TwoDigits(time / kSecondsPerDay), TwoDigits(time % kSecondsPerDay / kSecondsPerHour),
                             TwoDigits(time % kSecondsPerHour / kSecondsPerMinute),
                             TwoDigits(time % kSecondsPerMinute)};
    return fields.join("  :  ");
}

QDateTime Util::ConvertFromEpochDate(qint64 value) {
    return QDateTime::fromMSecsSinceEpoch(value, Qt::UTC);
}

int Util::CompareDateString(const QString& dataExpire) {
    QDateTime expiry = QDateTime::fromString(dataExpire, Qt::ISODate);
    // A text without a zone is parsed as local time. This relabels it as UTC without moving the
    // clock reading, so 10:00 stays 10:00.
    if (expiry.timeSpec() == Qt::LocalTime)
        expiry.setTimeSpec(Qt::UTC);
    if (!expiry.isValid())
        return 1;
    // Clamped while still 64 bits wide, because a long span in milliseconds would not fit an int.
    // An expiry 5 seconds ago gives 5000, hence 1.
    return static_cast<int>(std::clamp<qint64>(expiry.msecsTo(engine::UtcNow()), -1, 1));
}

QString Util::InserThousandInToString(const QString& digits) {
    return GroupThousands(digits, 10);
}

QString Util::ConvertCoinsIntToString(int coins) {
    return GroupThousands(QString::number(coins), 8);
}

std::optional<QByteArray> Util::LoadImageFromFile(const QString& nameFile) {
    return engine::ReadFile(engine::DataPath(nameFile + ".jpg"));
}

QHash<QString, QString> Util::DeserializeJSONProfile(const QString& response) {
    // Text that is not a JSON object yields an empty object, and so an empty profile.
    const QJsonObject source = QJsonDocument::fromJson(response.toUtf8()).object();
    QHash<QString, QString> profile;
    for (const QString key : {"id", "first_name", "last_name", "email", "token_for_business", "gender"})
        if (source.contains(key))
            profile[key] = source[key].toVariant().toString();
    if (const QJsonObject ageRange = source["age_range"].toObject(); ageRange.contains("min"))
        profile["age_range"] = ageRange["min"].toVariant().toString();
    return profile;
}
