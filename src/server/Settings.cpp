/*
 * Builds a Settings value from the JSON members of a settings file, starting from the defaults and
 * failing on the first member that does not fit. FromJson looks each name up in a table that pairs
 * it with a pointer to a field and a lower bound; the field's type then picks the Assign overload
 * that checks and stores the value. Limits that involve two settings are checked after the loop,
 * once both are final. Complaints are thrown as std::runtime_error, so a caller never receives
 * half-read settings.
 */
#include "server/Settings.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

namespace server {
namespace {

/// Low enough that no sum or product of settings overflows.
constexpr int kLargestValue = 100'000'000;

struct Member {
    const char* name;
    /// Periods are written in seconds.
    std::variant<int Settings::*, Millis Settings::*, bool Settings::*, QMap<QString, int> Settings::*> field;
    // Inclusive, and in the unit of the file, so 1 for a period means one second. The check on
    // numbers relies on it being 0 or more, because it uses -1 for whatever is not a whole number.
    int least = 0;
};

// A field of Settings can be set from a file only through a row here; without one its name is
// refused as unknown.
const Member kMembers[] = {
    {"coins", &Settings::coins},
    {"goods", &Settings::goods},
    {"startingCoins", &Settings::startingCoins},
    {"startingShuffles", &Settings::startingShuffles},
    {"welcomeCoins1", &Settings::welcomeCoins1},
    {"welcomeCoins2", &Settings::welcomeCoins2},
    {"welcomeCoins3", &Settings::welcomeCoins3},
    {"invitationRewardsPerDay", &Settings::invitationRewardsPerDay},
    {"minNameLength", &Settings::minNameLength, 1},
    {"maxNameLength", &Settings::maxNameLength, 1},
    {"sessionIdleSeconds", &Settings::sessionIdle, 1},
    {"minimumVersion", &Settings::minimumVersion},
    {"latestVersion", &Settings::latestVersion},
    {"cheatingCombo", &Settings::cheatingCombo},
    {"forceRemoveAds", &Settings::forceRemoveAds},
    {"simulatedPurchases", &Settings::simulatedPurchases},
    {"mysteryCoinsMin", &Settings::mysteryCoinsMin},
    {"mysteryCoinsMax", &Settings::mysteryCoinsMax},
    {"removalForCoinsSeconds", &Settings::removalForCoins},
    {"removalSubscriptionSeconds", &Settings::removalSubscription},
    {"removalTemporarySeconds", &Settings::removalTemporary},
    {"videoRewardGapSeconds", &Settings::videoRewardGap},
    {"videoRewardsPerDay", &Settings::videoRewardsPerDay},
    {"unusedCreditDelaySeconds", &Settings::unusedCreditDelay},
    {"dealsPerAdOffer", &Settings::dealsPerAdOffer, 1},
    {"rememberedDeals", &Settings::rememberedDeals, 1},
    {"minWinSeconds", &Settings::minWin},
    {"playTimeSlackSeconds", &Settings::playTimeSlack},
    {"playMemorySeconds", &Settings::playMemory, 1},
    {"offlineHeadStartSeconds", &Settings::offlineHeadStart},
    {"paidGamesPerDay", &Settings::paidGamesPerDay},
    {"dailyMonths", &Settings::dailyMonths, 1},
    {"dailyDrawThreeOneIn", &Settings::dailyDrawThreeOneIn, 1},
    {"dailyLossLimit", &Settings::dailyLossLimit, 1},
    {"dailyLockSeconds", &Settings::dailyLock},
    {"leaderboardSize", &Settings::leaderboardSize, 1},
    {"maxChallenges", &Settings::maxChallenges, 1},
    {"challengeDurationSeconds", &Settings::challengeDuration, 1},
    {"botScoreMin", &Settings::botScoreMin},
    {"botScoreMax", &Settings::botScoreMax},
    {"botScoreDropPerLevel", &Settings::botScoreDropPerLevel},
    {"challengePrizesPerPairPerDay", &Settings::challengePrizesPerPairPerDay},
    {"challengePrizesPerDay", &Settings::challengePrizesPerDay},
    {"lobbyWaitSeconds", &Settings::lobbyWait},
    {"lobbyLifeSeconds", &Settings::lobbyLife, 1},
    {"maxPageSize", &Settings::maxPageSize, 1},
    {"confirmationLifeSeconds", &Settings::confirmationLife},
    {"inboxSize", &Settings::inboxSize, 1},
    {"winsBeforeRating", &Settings::winsBeforeRating, 1},
    {"mailFieldBytes", &Settings::mailFieldBytes},
    {"mailsPerDay", &Settings::mailsPerDay},
    {"handshakeTimeoutSeconds", &Settings::handshakeTimeout, 1},
    {"requestTimeoutSeconds", &Settings::requestTimeout, 1},
    {"maxConnections", &Settings::maxConnections, 1},
    {"maxConnectionsPerAddress", &Settings::maxConnectionsPerAddress, 1},
    {"maxQueuedFrames", &Settings::maxQueuedFrames, 1},
    {"durableAnswersKept", &Settings::durableAnswersKept, 1},
};

[[noreturn]] void Reject(const QString& name, const QString& complaint) {
    throw std::runtime_error(QString("server setting \"%1\" %2").arg(name, complaint).toStdString());
}

void Assign(int& field, const QString& name, const QJsonValue& value, int least) {
    // A string, a fraction or null becomes -1, which lies below every bound in the table, so one
    // comparison refuses wrong types together with numbers that are too small.
    const qint64 number = value.toInteger(-1);
    if (number < least || number > kLargestValue)
        Reject(name, QString("must be a whole number from %1 to %2").arg(least).arg(kLargestValue));
    field = static_cast<int>(number);
}

void Assign(Millis& field, const QString& name, const QJsonValue& value, int least) {
    int seconds = 0;
    // The range is checked in seconds, before the conversion. The largest, 100,000,000 seconds, is
    // 100,000,000,000 milliseconds, which needs the 64 bits of Millis; 45 in the file becomes
    // 45000.
    Assign(seconds, name, value, least);
    field = seconds * kSecond;
}

void Assign(bool& field, const QString& name, const QJsonValue& value, int) {
    if (!value.isBool())
        Reject(name, "must be true or false");
    field = value.toBool();
}

// Overrides single entries and leaves the others at their defaults: a coins object with only
// COINS_MAGNET at 60 changes that price from 50 and no other.
void Assign(QMap<QString, int>& table, const QString& name, const QJsonValue& value, int least) {
    if (!value.isObject())
        Reject(name, "must be an object");
    for (const QString& key : value.toObject().keys()) {
        // Without this check table[key] would quietly add a misspelt key, and the entry that was
        // meant would keep its default.
        if (!table.contains(key))
            Reject(name + '.' + key, "is unknown");
        Assign(table[key], name + '.' + key, value[key], least);
    }
}

/// Settings that an older server read and this one does without; a settings file that still names one loads.
const char* const kRetiredMembers[] = {
    // Wins on deals that the client chose by itself are now fitted into real time as every other game.
    "localWinGapSeconds",
};

void RequireOrder(const char* lowName, int low, int high) {
    if (low > high)
        Reject(lowName, "is above its maximum");
}

} // namespace

Settings Settings::FromJson(const QJsonObject& json, bool embedded) {
    Settings settings;
    // Set before the members are read, so that a simulatedPurchases in the file overrides it
    // either way.
    settings.simulatedPurchases = embedded;
    for (const QString& name : json.keys()) {
        if (std::ranges::find(kRetiredMembers, name) != std::end(kRetiredMembers)) {
            qWarning("The server setting \"%s\" is no longer used and is ignored", qPrintable(name));
            continue;
        }
        const auto member = std::ranges::find_if(kMembers, [&](const Member& each) { return name == each.name; });
        if (member == std::end(kMembers))
            Reject(name, "is unknown");
        std::visit([&](auto field) { Assign(settings.*field, name, json[name], member->least); }, member->field);
    }
    // One bound alone in the file is held against the other's default: a minNameLength of 30 with
    // no maxNameLength is refused, since 30 is above 24.
    RequireOrder("minNameLength", settings.minNameLength, settings.maxNameLength);
    RequireOrder("mysteryCoinsMin", settings.mysteryCoinsMin, settings.mysteryCoinsMax);
    RequireOrder("botScoreMin", settings.botScoreMin, settings.botScoreMax);
    return settings;
}

} // namespace server
