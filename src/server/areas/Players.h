#pragma once

#include "server/Context.h"

/// The players themselves, people and bots: making them, finding them, and how they appear to others.
namespace server::players {

inline constexpr int kBotCount = 20;

struct Profile {
    QString uuid;
    QString name;
    QString avatar;
    QString country;
    std::optional<int> botNumber;

    /// The name, avatar and country, as lists and challenges carry them.
    QJsonObject ToJson() const { return {{"displayName", name}, {"avatar", avatar}, {"country", country}}; }
};

/// A new person with the starting goods, a made-up name and an avatar.
PlayerId Create(Context& context, const QString& language, const QString& country);
void CreateMissingBots(Context& context);
/// Makes the skeletons of names stored without one, or under another version of them.
void MakeSkeletons(Context& context);
void IndexNames(Context& context);

Profile ProfileOf(Context& context, PlayerId player);
/// Refuses an id that is nobody's.
PlayerId Named(Context& context, const QString& uuid);
/// Also refuses the caller's own id.
PlayerId NamedOther(Context& context, PlayerId caller, const QString& uuid);
std::vector<PlayerId> Bots(Context& context);
bool IsOnline(Context& context, PlayerId player, const Profile& profile);
QString LanguageOf(Context& context, PlayerId player);

/// The form in which names are searched and ordered.
QString NameKey(const QString& name);
/// Whether someone other than `except` has this name, or one that looks like it in any case.
bool IsNameTaken(Context& context, const QString& name, std::optional<PlayerId> except = std::nullopt);
void Rename(Context& context, PlayerId player, const QString& name);

bool IsBaseAvatar(const QString& avatar);
QString NewUuid();

} // namespace server::players
