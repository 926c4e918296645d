/*
 * Drives the services through whole games: settings come from a file or a game's setup, and
 * configuration, links and stored secrets are then read back through Services::Current(). Where
 * something must outlive a run, one test::Installation hosts several runs, so that the next finds
 * what the last one wrote. The simulated accounts need no game, as they are derived from their
 * inputs alone.
 */
#include "platform/Services.h"
#include "app/Options.h"
#include "engine/Files.h"
#include "support/Installation.h"

#include <QFile>

#include <gmock/gmock.h>

namespace {

using platform::Services;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Settings, AMistakeIsNamedInOneLine) {
    const std::pair<QByteArray, const char*> cases[] = {
        {"{\n\"siteUrl\": ", "not valid JSON"},
        {"[]", "must hold a JSON object"},
        {R"({"sitUrl": "https://example.org"})", "unknown setting \"sitUrl\""},
        {R"({"appleSignIn": "yes"})", "\"appleSignIn\" must be true or false"},
        {R"({"termsUrlItalian": "file:///etc/passwd"})", "must be an http or https address"},
        {R"({"remoteConfig": 3})", "must be an object"},
    };
    const QTemporaryDir folder;
    const QString path = folder.filePath("settings.json");
    const auto load = [&] { platform::Settings::Load(path); };
    // Nothing has been written to the path yet, so this load meets a missing file. It has to come
    // before the loop, which creates it.
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("cannot read")));
    for (const auto& [content, problem] : cases) {
        engine::WriteFile(path, content);
        // The first case has a line feed in its content, so a message that quoted that text as it
        // stands would fail here.
        EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(problem), Not(HasSubstr("\n")))));
    }
}

TEST(Settings, AMistakeInTheEmbeddedServersIsAUsageError) {
    EXPECT_THROW(test::Game({.settings = {{"server", QJsonObject{{"noSuchSetting", 1}}}}}), app::UsageError);
}

TEST(Services, TheRemoteConfigurationServesTheSettingsOnceFetched) {
    test::Game game({.settings = {{"remoteConfig", QJsonObject{{"RATE", 7}, {"DAYS", QJsonObject{{"start", 3}}}}}}});
    platform::RemoteConfig& config = Services::Current().remoteConfig;
    config.Fetch("test");
    // Fetch only asks, and the reply is taken in by Step. Until then the caller's fallback 2 comes
    // back, afterwards the configured 7.
    EXPECT_EQ(config.GetInt("RATE", 2), 2);
    game.Step();
    EXPECT_EQ(config.GetInt("RATE", 2), 7);
    // RATE holds a number, so reading it as a string gives the fallback, not "7".
    EXPECT_EQ(config.GetString("RATE", "other kind"), "other kind");
    EXPECT_EQ(config.GetJson("DAYS", "{}"), R"({"start":3})");
}

TEST(Services, OnlyWebAddressesAreOpened) {
    const test::Game game;
    platform::Links& links = Services::Current().links;
    EXPECT_TRUE(links.Open("https://example.org/a"));
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "https:", ""})
        EXPECT_FALSE(links.Open(address)) << address;
    EXPECT_EQ(links.LastOpened(), "https://example.org/a");
}

TEST(Services, SecretsOutliveARunInFilesThatOnlyTheirOwnerReads) {
    test::Installation phone;
    const auto installationId = [](test::Game& game) {
        game.WaitUntil("the installation's id", [] { return Services::Current().installationId.IsKnown(); });
        return Services::Current().installationId.Value();
    };
    phone.Run([&](test::Game& game) {
        phone.Remember("id", installationId(game));
        Services::Current().storage.Write("key", "secret");
    });
    phone.Run([&](test::Game& game) {
        EXPECT_EQ(installationId(game), phone.Recall("id"));
        EXPECT_EQ(Services::Current().storage.Read("key"), "secret");
        // The mask keeps the owner's read bit and all bits of the group and of others. Permissions
        // of 0x6600 give 0x4000 and pass, while 0x6640, which lets the group read, gives 0x4040
        // and fails.
        for (const char* name : {"device-id", "credentials"})
            EXPECT_EQ(QFile::permissions(engine::DataPath(name)).toInt() & 0x4077, 0x4000) << name;
    });
    test::Installation().Run([&](test::Game& game) { EXPECT_NE(installationId(game), phone.Recall("id")); });
}

TEST(Services, DamagedSecretsAreSetAsideAndNotWrittenOver) {
    test::Installation phone;
    const QString file = phone.setup.dataDir + "/credentials";
    const QByteArray damaged = R"({"key": "sec)";
    engine::WriteFile(file, damaged);
    phone.Run([&](test::Game&) {
        // Text that does not parse reads as no secret. The write after it starts a new file, so
        // the old bytes must turn up under another name.
        EXPECT_EQ(Services::Current().storage.Read("key"), "");
        Services::Current().storage.Write("key", "new");
    });
    EXPECT_EQ(engine::ReadFile(file + ".damaged"), damaged);
    phone.Run([&](test::Game&) { EXPECT_EQ(Services::Current().storage.Read("key"), "new"); });
}

TEST(SimulatedAccount, FollowsFromTheProviderTheNameAndThePassphrase) {
    using enum platform::SignInProvider;
    const auto derive = platform::SimulatedAccount::Derive;
    const auto ann = derive(Social, "Ann Lee", "correct horse");
    // Case and spacing of the name make no difference, but the passphrase counts to the letter.
    EXPECT_EQ(derive(Social, " ann  LEE ", "correct horse").token, ann.token);
    EXPECT_NE(derive(Social, "Ann Lee", "Correct horse").id, ann.id);
    EXPECT_NE(derive(Social, "Bob", "correct horse").id, ann.id);
    EXPECT_NE(derive(Apple, "Ann Lee", "correct horse").id, ann.id);
    EXPECT_FALSE(ann.token.contains(ann.id)) << "the id is public";
}

} // namespace
