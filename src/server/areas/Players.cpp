/*
 * Stores people and bots as rows of one players table, told apart by whether bot_number is null. A
 * name is written together with its key and both skeletons, because the clash check reads the
 * skeletons and the name index holds the keys. IndexNames fills that index from the table, and
 * Create and Rename then change it once their writes have been committed. MakeSkeletons renews
 * stored skeletons when their version changes, which the clash check depends on.
 */
#include "server/areas/Players.h"

#include "server/Realtime.h"
#include "server/areas/Names.h"
#include "server/storage/NameIndex.h"

#include <QUuid>

namespace server::players {
namespace {

struct Bot {
    const char* name;
    const char* country;
};

// The position in this list gives a bot its number and its avatar, so reordering entries changes
// both for bots made later. A list shorter than kBotCount would still compile and leave null names
// at its end.
constexpr Bot kBots[kBotCount] = {
    {"Marisol", "ES"}, {"Tobias K", "DE"},  {"Giulietta", "IT"}, {"OldOak", "GB"},   {"Amandine", "FR"},
    {"Duarte", "PT"},  {"RedQueen", "US"},  {"Henrike", "NL"},   {"Paolo B", "IT"},  {"Sunniva", "NO"},
    {"Thiago", "BR"},  {"MapleJack", "CA"}, {"Wiebke", "DE"},    {"Lucien", "FR"},   {"Noa Noa", "MX"},
    {"Kasimir", "PL"}, {"Aoife", "IE"},     {"AceOfTea", "AU"},  {"Haruki S", "JP"}, {"Inesita", "AR"},
};

const QStringList& BaseAvatars() {
    static const QStringList avatars = [] {
        constexpr int kLastNumber = 46;
        QStringList names;
        for (int number = 1; number <= kLastNumber; ++number) {
            // Two numbers are skipped, so the list has 44 names and a position is not the number
            // less one: position 11 holds newAvatar_14.
            if (number != 12 && number != 13)
                names << QString::asprintf("newAvatar_%02d", number);
        }
        return names;
    }();
    return avatars;
}

QString UnusedName(Context& context) {
    constexpr int kLongestNumber = 999'999'999;
    // Each clash allows one more digit, so names stay short while there are few players.
    for (int largest = 99'999;; largest = largest < kLongestNumber ? largest * 10 + 9 : largest) {
        // The lower bound keeps the digit count fixed: first 10000 to 99999, after a clash 100000
        // to 999999, and so on up to nine digits. There the range stays, since another digit would
        // overflow an int, and the loop goes on until a name is free.
        const QString name = "Player" + QString::number(context.Roll(largest / 10 + 1, largest));
        if (!IsNameTaken(context, name))
            return name;
    }
}

} // namespace

PlayerId Create(Context& context, const QString& language, const QString& country) {
    const QString name = UnusedName(context);
    const QString avatar = BaseAvatars()[context.random.bounded(BaseAvatars().size())];
    const QString key = NameKey(name);
    const names::Skeletons skeletons = names::SkeletonsOf(name, key);
    // The index lives in memory and does not roll back with the database, so the key is added only
    // after the commit. The key is captured by value because this function has returned by then.
    context.db.AfterCommit([&names = context.names, key] { names.Add(key); });
    return context.db.Value<PlayerId>(
        "INSERT INTO players (uuid, name, name_key, skeleton, folded_skeleton, avatar, country, language, coins, "
        "shuffles, created_at, last_announcement) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, (SELECT stamp FROM state)) "
        "RETURNING id",
        NewUuid(), name, key, skeletons.exact, skeletons.folded, avatar, country, language,
        context.settings.startingCoins, context.settings.startingShuffles, context.now);
}

void CreateMissingBots(Context& context) {
    for (int index = 0; index < kBotCount; ++index) {
        const auto& [name, country] = kBots[index];
        const names::Skeletons skeletons = names::SkeletonsOf(name, NameKey(name));
        // The uuid is new on each call, so it is not what makes a repeated insert conflict. Taking
        // every second avatar gives the bots different ones; the last bot uses position 38 of 44.
        context.db.Run("INSERT INTO players (uuid, name, name_key, skeleton, folded_skeleton, avatar, country, coins, "
                       "bot_number) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
                       NewUuid(), name, NameKey(name), skeletons.exact, skeletons.folded, BaseAvatars()[2 * index],
                       country, context.settings.startingCoins, index + 1);
    }
}

void MakeSkeletons(Context& context) {
    const QString version = names::SkeletonVersion();
    // An outdated version selects all rows; otherwise only rows that lack a skeleton are selected.
    // Such rows matter because a null skeleton equals nothing in SQL, so IsNameTaken would not see
    // their names.
    const bool isOutdated = context.db.Value<QString>("SELECT skeleton_version FROM state") != version;
    for (const auto& [player, name, key] : context.db.Rows<PlayerId, QString, QString>(
             "SELECT id, name, name_key FROM players WHERE ? OR skeleton IS NULL OR folded_skeleton IS NULL",
             isOutdated)) {
        const names::Skeletons skeletons = names::SkeletonsOf(name, key);
        context.db.Run("UPDATE players SET skeleton = ?, folded_skeleton = ? WHERE id = ?", skeletons.exact,
                       skeletons.folded, player);
    }
    // Written last, so that a run that fails midway leaves the old version in place and the next
    // run does the work again.
    context.db.Run("UPDATE state SET skeleton_version = ?", version);
}

void IndexNames(Context& context) {
    for (const auto& [key] :
         context.db.Rows<QString>("SELECT name_key FROM players WHERE bot_number IS NULL ORDER BY name_key"))
        context.names.Add(key);
}

Profile ProfileOf(Context& context, PlayerId player) {
    const auto [uuid, name, avatar, country, botNumber] =
        context.db.Row<QString, QString, QString, QString, std::optional<int>>(
            "SELECT uuid, name, avatar, country, bot_number FROM players WHERE id = ?", player);
    // The values are matched to the fields by position, and four of them are strings, so a changed
    // column order would compile and mix them up.
    return {uuid, name, avatar, country, botNumber};
}

PlayerId Named(Context& context, const QString& uuid) {
    const auto player = context.db.Value<std::optional<PlayerId>>("SELECT id FROM players WHERE uuid = ?", uuid);
    Require(player.has_value());
    return *player;
}

PlayerId NamedOther(Context& context, PlayerId caller, const QString& uuid) {
    const PlayerId other = Named(context, uuid);
    Require(other != caller);
    return other;
}

std::vector<PlayerId> Bots(Context& context) {
    std::vector<PlayerId> bots;
    for (const auto& [bot] :
         context.db.Rows<PlayerId>("SELECT id FROM players WHERE bot_number IS NOT NULL ORDER BY bot_number"))
        bots.push_back(bot);
    return bots;
}

bool IsOnline(Context& context, PlayerId player, const Profile& profile) {
    // What counts is that a bot number is present, not its value. The profile must belong to the
    // same player, since it alone decides whether the realtime side is asked.
    return profile.botNumber || context.realtime.IsOnline(player);
}

QString LanguageOf(Context& context, PlayerId player) {
    return context.db.Value<QString>("SELECT language FROM players WHERE id = ?", player);
}

QString NameKey(const QString& name) {
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

bool IsNameTaken(Context& context, const QString& name, std::optional<PlayerId> except) {
    // The same name in another case has the same folded skeleton, since its key is the same.
    const names::Skeletons skeletons = names::SkeletonsOf(name, NameKey(name));
    // IS NOT also works when `except` is empty: the id is then compared with null and all rows
    // stay in. With <> the comparison would be null and no name would ever be taken.
    return context.db.Exists("SELECT 1 FROM players WHERE (skeleton = ? OR folded_skeleton = ?) AND id IS NOT ?",
                             skeletons.exact, skeletons.folded, except);
}

void Rename(Context& context, PlayerId player, const QString& name) {
    // Read before the update, which overwrites it; the index could not drop the old name
    // otherwise. Whether the new name is acceptable and free is for the caller to check
    // beforehand.
    const QString oldKey = context.db.Value<QString>("SELECT name_key FROM players WHERE id = ?", player);
    const QString key = NameKey(name);
    const names::Skeletons skeletons = names::SkeletonsOf(name, key);
    context.db.Run("UPDATE players SET name = ?, name_key = ?, skeleton = ?, folded_skeleton = ? WHERE id = ?", name,
                   key, skeletons.exact, skeletons.folded, player);
    context.db.AfterCommit([&names = context.names, oldKey, key] {
        // Removing comes first because both keys may be equal, as when "Marisol" becomes
        // "MARISOL"; the other order would take the name out of the index.
        names.Remove(oldKey);
        names.Add(key);
    });
}

bool IsBaseAvatar(const QString& avatar) {
    return BaseAvatars().contains(avatar);
}

QString NewUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace server::players
