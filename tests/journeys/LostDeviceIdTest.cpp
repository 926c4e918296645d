// The installation's id is the only key to an account that has no other sign-in: a damaged copy of it is mended from
// the other, and a player whose id is lost for good is told that a new profile starts.
#include "engine/Files.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "support/Installation.h"
#include "support/SignedInGame.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <gmock/gmock.h>

namespace {

using test::Game;

constexpr auto kLostProfileDialog = "PopUpLostProfile";

// Both fields are read from disk at the moment Of is called, so a value taken earlier can stand as
// the reference after the files change. A file that can't be read, text that doesn't parse and an
// entry that isn't a string all come out as an empty string, which lets Of run on damaged data
// too.
struct Copies {
    QString file;
    QString storage;

    /// What the device-id file and the protected storage's entry hold.
    static Copies Of(const QString& data) {
        const QJsonObject secrets =
            QJsonDocument::fromJson(engine::ReadFile(data + "/credentials").value_or("")).object();
        return {QString::fromLatin1(engine::ReadFile(data + "/device-id").value_or("")),
                secrets["deviceId"].toString()};
    }
};

// The whole object is read, changed at one key and written back, so that other entries survive.
// Passing Undefined removes the key altogether. A file that doesn't parse counts as an empty
// object, and then this entry is all that is written.
void SetStoredId(const QString& data, const QJsonValue& id) {
    const QString path = data + "/credentials";
    QJsonObject secrets = QJsonDocument::fromJson(engine::ReadFile(path).value_or("")).object();
    secrets["deviceId"] = id;
    engine::WriteFile(path, QJsonDocument(secrets).toJson(QJsonDocument::Compact));
}

// The seed is fixed, so each call returns the same bytes. The generator fills 64 / 4 = 16 whole
// words; a length that isn't a multiple of four would leave zeros at the end.
QByteArray Junk() {
    QByteArray bytes(64, '\0');
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return bytes;
}

/// The first start of an installation, which remembers whose account it made.
void StartFirstTime(test::Installation& phone) {
    phone.Run([&](Game& game) {
        test::ReachStartMenu(game);
        phone.Remember("user", CUser::USERID);
    });
}

TEST(LostDeviceId, EitherDamagedCopyIsMendedFromTheOtherAndThePlayerKeepsTheAccount) {
    test::Installation phone;
    const QString data = phone.setup.dataDir;
    StartFirstTime(phone);
    const Copies good = Copies::Of(data);
    // An assertion and not an expectation, because good.file is the expected value of both copies
    // in the rounds below.
    ASSERT_EQ(good.file, good.storage) << "the first start keeps the id in both places";

    using Damage = std::function<void()>;
    // The damages hit the same installation one after another. Each round therefore relies on the
    // one before having mended both copies; otherwise two damages could add up and no good copy
    // would be left.
    const std::pair<const char*, Damage> damages[] = {
        {"empty file", [&] { engine::WriteFile(data + "/device-id", {}); }},
        {"garbled file", [&] { engine::WriteFile(data + "/device-id", Junk()); }},
        {"a line too many", [&] { engine::WriteFile(data + "/device-id", good.file.toLatin1() + "\nx"); }},
        {"missing file", [&] { QFile::remove(data + "/device-id"); }},
        {"garbled protected copy", [&] { SetStoredId(data, "0f0f"); }},
        {"protected copy of the wrong kind", [&] { SetStoredId(data, 42); }},
        {"missing protected copy", [&] { SetStoredId(data, QJsonValue::Undefined); }},
        {"damaged protected storage", [&] { engine::WriteFile(data + "/credentials", "{\"deviceId\": \"0"); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        damage();
        phone.Run([&](Game& game) {
            test::ReachStartMenu(game);
            EXPECT_EQ(CUser::USERID, phone.Recall("user"));
            EXPECT_FALSE(game.Shows(kLostProfileDialog));
            EXPECT_FALSE(game.Shows("popUpWelcome"));
        });
        // Read after the game has ended, so this is what the next start will find. Both copies are
        // compared with the id from the first start, since comparing them with each other would
        // also accept a new id written to both places.
        const Copies mended = Copies::Of(data);
        EXPECT_EQ(mended.file, good.file);
        EXPECT_EQ(mended.storage, good.file);
    }
}

TEST(LostDeviceId, WithBothCopiesLostTheOldFileIsSetAsideAndThePlayerIsToldOnceOfTheNewProfile) {
    test::Installation phone;
    const QString data = phone.setup.dataDir;
    StartFirstTime(phone);
    const QByteArray junk = Junk();
    engine::WriteFile(data + "/device-id", junk);
    // With junk in the file and no entry in the storage, neither copy can mend the other.
    SetStoredId(data, QJsonValue::Undefined);

    phone.Run([&](Game& game) {
        test::PassLogin(game);
        game.WaitFor(kLostProfileDialog, 10);
        EXPECT_THAT(game.Texts(kLostProfileDialog), testing::Contains(Lang::_L("NEW_PROFILE_STARTED")));
        EXPECT_NE(CUser::USERID, phone.Recall("user"));
        game.Click(QString(kLostProfileDialog) + "/=OK");
        game.WaitFor("popUpWelcome", 10);
    });
    // The unusable file must be kept byte for byte under the new name.
    EXPECT_EQ(engine::ReadFile(data + "/device-id.damaged"), junk);
    const Copies made = Copies::Of(data);
    EXPECT_EQ(made.file, made.storage);

    // The second start shows that the news is told once. The wait gives a late dialog time to
    // appear before its absence is checked.
    phone.Run([&](Game& game) {
        test::ReachStartMenu(game);
        game.Wait(5);
        EXPECT_FALSE(game.Shows(kLostProfileDialog));
    });
}

TEST(LostDeviceId, AServerThatNoLongerKnowsAGoodIdTellsNoTaleOfDamage) {
    test::Installation phone;
    const QString data = phone.setup.dataDir;
    StartFirstTime(phone);
    const Copies good = Copies::Of(data);
    // As a server that was never told of this device, or that has lost its own data, would.
    QDir(data + "/server").removeRecursively();

    phone.Run([&](Game& game) {
        test::PassLogin(game);
        game.WaitFor("popUpWelcome", 10);
        // The id is still good but the server has no account for it, so the player gets another
        // user under the same id. The file must stay as it was, which is checked after the run.
        EXPECT_NE(CUser::USERID, phone.Recall("user"));
        EXPECT_FALSE(game.Shows(kLostProfileDialog));
    });
    EXPECT_EQ(Copies::Of(data).file, good.file);
}

// Here both copies are absent as well, but nothing was ever lost, so absence alone must not bring
// up the dialog.
TEST(LostDeviceId, AFreshInstallationStartsWithoutATale) {
    test::Installation phone;
    phone.Run([&](Game& game) {
        test::PassLogin(game);
        game.Wait(5);
        EXPECT_FALSE(game.Shows(kLostProfileDialog));
    });
}

} // namespace
