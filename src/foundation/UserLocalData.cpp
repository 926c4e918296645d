/*
 * Reads and writes the player's values through the shared preferences, mostly as texts.
 * CreateLocalProfile fills in absent keys only, among them the random number from which
 * OfflineAvatarName builds the name of the file that SaveAvatarImage writes. That number has to be
 * stored before an avatar is saved, or the name lacks it.
 */
#include "foundation/UserLocalData.h"

#include "engine/Files.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"

#include <QBuffer>

namespace {

constexpr int kProfileNumbers = 300000;
constexpr int kFirstRunSpeedIndex = 2;

void SetIfAbsent(const QString& key, const QString& text) {
    if (!engine::Prefs().HasKey(key))
        engine::Prefs().SetString(key, text);
}

void SetIfAbsent(const QString& key, int number) {
    if (!engine::Prefs().HasKey(key))
        engine::Prefs().SetInt(key, number);
}

/// The picture at its own size, as straight RGBA: the encoder keeps each pixel's own colour, and only the file format
/// drops its alpha.
QByteArray EncodeJpeg(const engine::Sprite& picture) {
    const QSize size = picture.Size().toSize();
    // No pixels give no bytes, which SaveAvatarImage takes as a reason to leave an earlier file
    // untouched.
    if (size.isEmpty())
        return {};
    QBuffer bytes;
    picture.Render(size).convertToFormat(QImage::Format_RGBA8888).save(&bytes, "JPEG");
    return bytes.data();
}

} // namespace

void UserLocalData::CreateLocalProfile() {
    SetIfAbsent(KEY_IS_LOGGED_FB, 0);
    SetIfAbsent(KEY_IS_LOGGED_APPLE, 0);
    for (const char* key :
         {KEY_SOUNDS_ON, KEY_KLONDIKE_1, KEY_RIGHT_HAND, KEY_SHOW_TIME, KEY_SHOW_SCORE, KEY_SHOW_MOSSA})
        SetIfAbsent(key, "true");
    SetIfAbsent(KEY_LOCK_ROTATION, "false");
    SetIfAbsent(KEY_HAS_NEW_GAME_COMPLETED_MULTI, "false");
    // A number is drawn on each call but stored only the first time, so the avatar's file name
    // stays the same from one start to the next.
    SetIfAbsent(KEY_RANDOM, QString::number(engine::RandomInt(0, kProfileNumbers)));
    SetIfAbsent(KEY_SPEED_ANIMATION, kFirstRunSpeedIndex);
    SetIfAbsent(KEY_DATE_EXPIRE_MAGNETIC, "NA");
    SetIfAbsent(KEY_NUMBER_SHUFFLE, "0");
}

// Overwrites what is stored, unlike CreateLocalProfile, which would keep an old login state.
void UserLocalData::SaveLoginState() {
    engine::Prefs().SetInt(KEY_IS_LOGGED_FB, CGlobals::LOGGEDFB ? 1 : 0);
    engine::Prefs().SetInt(KEY_IS_LOGGED_APPLE, CGlobals::LOGGEDAPL ? 1 : 0);
}

bool UserLocalData::GetBool(const QString& key, bool fallback) {
    const QString text = engine::Prefs().GetString(key).trimmed().toLower();
    // " TRUE " reads as true and "False" as false, whatever the fallback; "yes" or an empty text
    // gives the fallback.
    return text == "true" || (text != "false" && fallback);
}

void UserLocalData::SaveAvatarImage() {
    if (!CUser::AVATAR)
        return;
    if (const QByteArray jpeg = EncodeJpeg(CUser::AVATAR); !jpeg.isEmpty())
        engine::WriteFile(engine::DataPath(OfflineAvatarName() + ".jpg"), jpeg);
}

QString UserLocalData::OfflineAvatarName() {
    // A stored "1234" gives "offline_1234", to which SaveAvatarImage adds ".jpg".
    return "offline_" + engine::Prefs().GetString(KEY_RANDOM);
}

QStringList UserLocalData::GetMultiplyFields(const QStringList& keys) {
    QStringList values;
    for (const QString& key : keys)
        values << engine::Prefs().GetString(key);
    return values;
}

void UserLocalData::Save(const QString& key, const QString& value) {
    engine::Prefs().SetString(key, value);
}
