/*
 * Reads and changes what the players table holds about one player, and the preferences kept beside
 * it. Summary and Details build JSON from that row and from what store reports, while the other
 * functions each handle one kind of change. A change that can be refused is checked with Require
 * before the row is updated. The flags name_changed and country_changed link successive calls: the
 * first change sets them, and they decide whether a later one costs coins or is allowed at all.
 */
#include "server/areas/Account.h"

#include "server/areas/Leaderboards.h"
#include "server/areas/Names.h"
#include "server/areas/Players.h"
#include "server/areas/SignIn.h"
#include "server/areas/Statistics.h"
#include "server/areas/Store.h"
#include "server/areas/Texts.h"
#include "server/areas/Wallet.h"

#include <QRegularExpression>

namespace server::account {
namespace {

QStringList NumbersUpTo(int last) {
    QStringList numbers;
    for (int number = 0; number <= last; ++number)
        numbers << QString::number(number);
    return numbers;
}

// Values are compared as text, so "7" is a known number and "07" is not. A name or value that is
// missing here is dropped without an error when preferences are stored, so new ones must be added
// first.
const QHash<QString, QStringList>& PreferenceValues() {
    static const QStringList onOrOff{"true", "false"};
    static const QHash<QString, QStringList> values{
        {"styleUI",
         {"classic", "cipria", "lavanda", "hotPink", "tiffany", "caffe", "summer", "poker", "peach", "dark"}},
        {"indexPatternUI", NumbersUpTo(10)},
        {"indexPatternTable", NumbersUpTo(10)},
        {"indexBackCard", NumbersUpTo(27)},
        {"indexCards", NumbersUpTo(7)},
        {"indexMusicTrack", NumbersUpTo(11)},
        {"indexColorTable", NumbersUpTo(20)},
        {"indexAnimTable", NumbersUpTo(5) << "1000"},
        {"isColorTable", NumbersUpTo(1)},
        {"sound", onOrOff},
        {"showScore", onOrOff},
        {"showTime", onOrOff},
        {"numStep", onOrOff},
        {"lockRotation", onOrOff},
        {"typeGame", {"1", "3"}},
        {"hand", {"right", "left"}},
        {"lang", QStringList(texts::kLanguages.begin(), texts::kLanguages.end())},
    };
    return values;
}

} // namespace

void NoteVisit(Context& context, PlayerId player, const QString& language, bool appStart) {
    // Named parameters may recur, so three arguments fill five places. The flag counts as 1 or 0
    // in the sum, and the condition leaves the row alone when the call is no app start and the
    // language is unchanged.
    context.db.Run("UPDATE players SET language = @language, app_starts = app_starts + @start "
                   "WHERE id = ? AND (@start OR language <> @language)",
                   texts::KnownLanguage(language), appStart, player);
}

QJsonObject Summary(Context& context, PlayerId player) {
    const auto [uuid, name, coins, piggy] = context.db.Row<QString, QString, qint64, qint64>(
        "SELECT uuid, name, coins, piggy FROM players WHERE id = ?", player);
    return {{"userId", uuid},
            {"displayName", name},
            {"currency1", coins},
            {"currency2", piggy},
            {"virtualGoods", store::OwnedGoods(context, player)}};
}

QJsonObject Details(Context& context, PlayerId player) {
    const auto [country, avatar, gender, appStarts, hasNews, rated, nameChanged, countryChanged] =
        context.db.Row<QString, QString, std::optional<QString>, int, bool, bool, bool, bool>(
            "SELECT country, avatar, gender, app_starts, has_news, rating > 0, name_changed, country_changed "
            "FROM players WHERE id = ?",
            player);
    QJsonObject details{{"country", country},
                        {"avatar", avatar},
                        {"counterSession", std::max(appStarts, 1)},
                        {"powerUps", store::PowerUps(context, player)},
                        {"removeAds", store::AdRemoval(context, player)},
                        {"hasNotif", hasNews},
                        {"cheatingCombo", context.settings.cheatingCombo},
                        {"forceRemoveAds", context.settings.forceRemoveAds}};
    if (gender)
        details["gender"] = *gender;
    // The client takes these for true by their mere presence.
    if (rated)
        details["ratedAndroid"] = true;
    if (nameChanged)
        details["userNameChanged"] = true;
    if (countryChanged)
        details["countryChanged"] = true;
    return details;
}

void ChangeName(Context& context, PlayerId player, const QString& requested) {
    const QString name = names::Normalised(requested);
    const auto [current, changedBefore] =
        context.db.Row<QString, bool>("SELECT name, name_changed FROM players WHERE id = ?", player);
    // A name kept from before the present rules stays the player's own.
    if (name == current || requested.trimmed() == current)
        return;
    // The checks come before the charge, so a name that is unacceptable or taken costs nothing.
    Require(names::IsAcceptable(context.settings, name), kInvalidRequest);
    Require(!players::IsNameTaken(context, name, player), "TAKEN");
    // The first change is free and each later one costs COINS_CHANGE_DISPLAYNAME, 10499 unless the
    // settings say otherwise.
    if (changedBefore)
        Require(wallet::Charge(context, player, context.settings.Coins("COINS_CHANGE_DISPLAYNAME")), "NO_COINS");
    players::Rename(context, player, name);
    leaderboards::ForgetTopLists(context);
    context.db.Run("UPDATE players SET name_changed = 1 WHERE id = ?", player);
}

void ChangeCountry(Context& context, PlayerId player, const QString& country) {
    // The whole text must match: "IT" passes, while "it", "ITA" and "IT" with a line break after
    // it do not, the last because \z, unlike $, allows nothing after the match.
    static const QRegularExpression twoCapitals(R"(\A[A-Z]{2}\z)");
    Require(twoCapitals.match(country).hasMatch(), kInvalidRequest);
    const auto [previous, changedBefore] =
        context.db.Row<QString, bool>("SELECT country, country_changed FROM players WHERE id = ?", player);
    // The country can be changed once. Choosing the present country again uses up that one change
    // too, since the flag is set below whether or not the value differs.
    Require(!changedBefore);
    context.db.Run("UPDATE players SET country = ?, country_changed = 1 WHERE id = ?", country, player);
    if (country != previous) {
        statistics::MoveCountry(context, player, previous, country);
        leaderboards::MoveCountry(context, player, previous, country);
    }
}

void ChangeAvatar(Context& context, PlayerId player, const QString& avatar) {
    // Other clients turn this name into a path, so only known names pass.
    Require(avatar == "placeholder" || players::IsBaseAvatar(avatar) || store::Owns(context, player, avatar) ||
            signin::OwnsSocialAvatar(context, player, avatar));
    context.db.Run("UPDATE players SET avatar = ? WHERE id = ?", avatar, player);
}

// Never refuses a value: text other than M or F is stored as NA.
void ChangeGender(Context& context, PlayerId player, const QString& gender) {
    context.db.Run("UPDATE players SET gender = ? WHERE id = ?", gender == "M" || gender == "F" ? gender : "NA",
                   player);
}

// Replaces an earlier rating. Details reports the player as having rated only when this is above
// 0.
void Rate(Context& context, PlayerId player, int stars) {
    context.db.Run("UPDATE players SET rating = ? WHERE id = ?", stars, player);
}

void StorePreferences(Context& context, PlayerId player, const QJsonObject& members) {
    for (auto member = members.begin(); member != members.end(); ++member) {
        // A JSON value that is not a string, such as true or 7, becomes an empty text, which no
        // preference lists, so it is skipped like an unknown value.
        const QString value = member.value().toString();
        if (PreferenceValues().value(member.key()).contains(value))
            context.db.Run("REPLACE INTO preferences VALUES (?, ?, ?)", player, member.key(), value);
    }
}

} // namespace server::account
