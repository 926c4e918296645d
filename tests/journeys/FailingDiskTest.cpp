// The game on a machine whose disk refuses to write: nothing it saved before is lost, and the player is told what is
// wrong rather than to check the connection.
#include "backend/CS.h"
#include "backend/CswRequests.h"
#include "engine/Files.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/UserLocalData.h"
#include "foundation/menus/CannotSave.h"
#include "support/DiskFaults.h"
#include "support/Installation.h"
#include "support/ServerProbe.h"
#include "support/Shopping.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"

#include <QDir>
#include <QDirIterator>

#include <gmock/gmock.h>

namespace {

using test::Game;

/// Small enough that no file of the data folder can be written at all, the server's database included.
constexpr qint64 kTinyFileLimit = 1;

constexpr auto kServerCannotSave = "The server cannot save";
constexpr auto kServerSavesAgain = "The server saves again";

/// Every file of the data folder, by its path inside it.
QMap<QString, QByteArray> FilesIn(const QString& folder) {
    // A QMap keeps its keys sorted, so two listings can be compared whatever order the file system
    // gives the entries in.
    QMap<QString, QByteArray> files;
    for (QDirIterator each(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); each.hasNext();) {
        const QString path = each.next();
        // A file that cannot be read stays in the map under a marker text, so it shows up as
        // changed and not as lost.
        files.insert(QDir(folder).relativeFilePath(path), engine::ReadFile(path).value_or("unreadable"));
    }
    return files;
}

// Creates the parent folder of each file before writing it. Empty folders are not copied, because
// FilesIn lists files alone.
void CopyFiles(const QString& from, const QString& to) {
    for (const auto& [name, content] : FilesIn(from).asKeyValueRange()) {
        QDir().mkpath(QFileInfo(QDir(to).filePath(name)).path());
        engine::WriteFile(QDir(to).filePath(name), content);
    }
}

// Takes three runs on one device: the first saves a known state, the second fills the disk and
// tries to change that state, and the third starts with room again and must find what the first
// one left.
TEST(FailingDisk, LeavesEveryFileAsItWasAndTheNextStartFindsThePlayerAsTheyLeft) {
    test::Installation phone;
    const QString data = phone.setup.dataDir;
    // A sibling of the data folder and not a folder inside it, or the copy would turn up in the
    // listing of the data folder afterwards.
    const QString before = data + "-before";
    phone.Run([&](Game& game) {
        test::ReachStartMenu(game);
        UserLocalData::SaveBool("sounds", false);
        game.Step();
        phone.Remember("name", CUser::DISPLAY_NAME);
    });

    phone.Run([&](Game& game) {
        test::ReachStartMenu(game);
        game.Step();
        // The database is left out: SQLite gives its pages back in another order without changing what they hold.
        CopyFiles(data, before);
        // The matching entries are taken out of the listing after the run as well, so both sides
        // of the comparison lack the server's files.
        QDir(before + "/server").removeRecursively();

        game.ExpectProblem(kServerCannotSave);
        // Until this run's process ends, after the game, which saves once more on the way out.
        static std::optional<test::FileSizeLimit> fullDisk;
        // The copy has to be complete by now, since it is written from this same process and would
        // meet the limit too.
        fullDisk.emplace(kTinyFileLimit);
        // Neither this value nor the coins below may reach the disk: the last run expects the
        // sounds still off, as the first run saved them, and 250 coins instead of 12345.
        UserLocalData::SaveBool("sounds", true);
        UserLocalData::SaveCoins("12345");
        game.Step();
        game.Wait(0.5);
        EXPECT_THAT(game.Texts(), testing::Contains(Lang::_L("ERROR_CANNOT_SAVE"))) << "the player is told";
        game.Click("=OK");
        test::TablePlayer player(game);
        player.Open();
        player.PlayAtRandom(20, 1);
        game.Back();
        game.Wait(2);
    });

    QMap<QString, QByteArray> after = FilesIn(data);
    // keys() returns a list of its own, so entries can be removed from the map during the loop.
    for (const QString& name : after.keys())
        if (name.startsWith("server/"))
            after.remove(name);
    const QMap<QString, QByteArray> expected = FilesIn(before);
    // The names are compared before the contents, because value() gives empty bytes for a missing
    // name and an empty file that was lost would otherwise pass as unchanged.
    EXPECT_THAT(after.keys(), testing::ContainerEq(expected.keys())) << "a file was added or lost";
    for (const auto& [name, content] : expected.asKeyValueRange())
        EXPECT_TRUE(after.value(name) == content) << name.toStdString() << " changed";

    phone.Run([&](Game& game) {
        test::ReachStartMenu(game);
        EXPECT_FALSE(CGlobals::FIRST_TIME);
        EXPECT_FALSE(CGlobals::SOUNDS_ON);
        EXPECT_EQ(CUser::DISPLAY_NAME, phone.Recall("name"));
        EXPECT_EQ(CUser::COINS, 250);
    });
}

TEST(FailingDisk, AnEmbeddedServerThatCannotSaveBlamesTheDiskAndNotTheConnection) {
    test::SignedInGame game;
    // Both texts are fetched while the disk still has room. During the failure the key
    // NETWORK_ERROR itself yields the text about saving, so its usual wording could not be read
    // then.
    const QString blamesConnection = Lang::_L("NETWORK_ERROR");
    const QString cannotSave = Lang::_L("ERROR_CANNOT_SAVE");
    game.Click("StartMenu/btPlay");
    game.Click("btVegas");
    game.WaitUntilGone("ScreenLoadingVegas");
    {
        game.ExpectProblem(kServerCannotSave);
        // The limit ends with this block, and the presses after it meet a disk that takes writes
        // again.
        const test::FileSizeLimit fullDisk(kTinyFileLimit);
        for (int attempt = 0; attempt < 2; ++attempt) {
            game.Click("VegasOptionsMenu/btPlay", 1);
            // A press that seemed to do nothing would leave the player wondering, so each one says why.
            EXPECT_EQ(game.Texts().count(cannotSave), 1) << "press " << attempt + 1;
            EXPECT_EQ(Lang::_L("NETWORK_ERROR"), cannotSave);
            game.Click("=OK");
            // A call that only reads still succeeds, and says nothing of whether the server can save.
            CswLogEventRequest().SetEventKey("GET_STATS").Send();
            game.Wait(0.5);
        }
        // Two presses failed, yet the log has one line: the server reports the change of state and
        // not each failed call.
        EXPECT_EQ(game.Log().filter(kServerCannotSave).size(), 1) << "one line for a disk that stays full";
        EXPECT_THAT(game.Log().filter(kServerSavesAgain), testing::IsEmpty());
    }
    EXPECT_EQ(test::ServerProbe::InGame().Coins(), 250) << "the stake was taken although the game did not start";
    game.Click("VegasOptionsMenu/btPlay", 0);
    game.WaitForScene("table");
    // The first call that saves again also gives the connection error its own wording back.
    EXPECT_EQ(Lang::_L("NETWORK_ERROR"), blamesConnection);
    EXPECT_EQ(game.Log().filter(kServerSavesAgain).size(), 1);
}

TEST(FailingDisk, APurchaseThatTheEmbeddedServerCannotSaveSaysSoInOneMessage) {
    test::SignedInGame game;
    // The balance has to be set before the limit starts, since the embedded server could not store
    // it afterwards.
    test::SetBalance(game, {5000, 0});
    test::OpenStoreSection(game, "btAvatars");
    game.ExpectProblem(kServerCannotSave);
    const test::FileSizeLimit fullDisk(kTinyFileLimit);
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.Click("premium_Grevane", 1);
        EXPECT_EQ(game.Texts().count(Lang::_L("ERROR_CANNOT_SAVE")), 1) << "press " << attempt + 1;
        EXPECT_FALSE(game.Shows("FailPurchase")) << "one message for one failure";
        game.Click("=OK");
        // Closing the one message must leave no second one beneath it, or the next press on the
        // product would be blocked.
        EXPECT_FALSE(game.Shows("PopUpGenericMenu"));
    }
    EXPECT_FALSE(CUser::HAS_AVATAR_GREVANE);
}

TEST(FailingDisk, AShuffleThatTheEmbeddedServerCannotSaveSaysSoInOneMessageAndGivesTheTableBack) {
    test::SignedInGame game;
    test::TablePlayer player(game);
    player.GrantPowerUps(1);
    player.Open();
    // Taken before the press and compared after the refusal, which shows that the cards were not
    // shuffled on the device alone.
    const QString position = test::TablePlayer::Position();
    game.ExpectProblem(kServerCannotSave);
    const test::FileSizeLimit fullDisk(kTinyFileLimit);
    player.PressBar("Shuffle");
    game.Wait(1);
    EXPECT_EQ(game.Texts().count(Lang::_L("ERROR_CANNOT_SAVE")), 1) << game.Texts().join(" | ").toStdString();
    game.Click("=OK");
    EXPECT_FALSE(game.Shows("PopUpGenericMenu")) << "nothing more to close";
    // The table has to accept input again before its position is compared and another power-up is
    // tried.
    player.WaitUntilReady();
    EXPECT_EQ(test::TablePlayer::Position(), position);
    EXPECT_TRUE(game.CanClick(test::TablePlayer::BarButton("Magnetic"))) << "the table is given back";
}

TEST(FailingDisk, AFirstStartOnAFullDiskSaysOnceThatTheGameCannotSave) {
    test::Game game;
    game.ExpectProblem(kServerCannotSave);
    game.ExpectProblem("Cannot save");
    // Starts before the login, so what the first start saves from there on already meets the full
    // disk.
    const test::FileSizeLimit fullDisk(kTinyFileLimit);
    test::PassLogin(game);
    game.Wait(3);
    EXPECT_EQ(game.Texts().count(Lang::_L("ERROR_CANNOT_SAVE")), 1) << game.Texts().join(" | ").toStdString();
    game.Click("=OK");
    test::TablePlayer player(game);
    player.Open();
    game.Back();
    game.Wait(2);
    // The message was closed once, and a game played to the table and back while the disk stays
    // full must not bring it up again.
    EXPECT_FALSE(game.Shows(CannotSave::kDialogId)) << "the same spell";
}

TEST(FailingDisk, AFirstStartWithNoRoomForTheServerSaysSoPlaysOfflineAndTheServerOpensOnceThereIsRoom) {
    const test::SmallDisk disk(test::SmallDisk::kRoomForAGame);
    if (!disk.IsMounted())
        GTEST_SKIP() << "mounting a file system takes an administrator";
    // Declared after the disk and therefore destroyed before it, so the installation is gone
    // before the file system that holds its data.
    test::Installation device;
    device.setup.dataDir = disk.DataFolder();
    // Filled before the first run, so the server finds no room even to create its database.
    disk.Fill();
    device.setup.expectedProblems = {kServerCannotSave, "Cannot save"};
    device.Run([&](Game& game) {
        test::PassLogin(game);
        game.Wait(3);
        EXPECT_EQ(game.Texts().count(Lang::_L("ERROR_CANNOT_SAVE")), 1) << game.Texts().join(" | ").toStdString();
        EXPECT_FALSE(CS::Online());
        game.Click("=OK");

        disk.Empty();
        CswLogEventRequest().SetEventKey("GET_STATS").Send();
        game.Wait(1);
        EXPECT_EQ(game.Log().filter(kServerSavesAgain).size(), 1) << "the next call finds room for the database";
    });
    // A second run on the same data folder shows that the database created late in the first one
    // can be opened by a normal start.
    device.Run([](Game& game) {
        test::ReachStartMenu(game);
        EXPECT_TRUE(CS::Online());
        EXPECT_EQ(CUser::COINS, 250) << "a new account";
    });
}

} // namespace
