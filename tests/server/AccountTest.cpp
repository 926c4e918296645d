#include "server/ServerFixture.h"

namespace test {
namespace {

constexpr char kChange[] = "ootb/ChangeUserDetailsRequest";

class ServerAccount : public ServerFixture {
protected:
    QString Change(const QString& scriptData) { return ann.Refusal(kChange, {{"scriptData", Json(scriptData)}}); }
    QString Rename(const QString& name) { return ann.Refusal(kChange, {{"displayName", name}}); }

    const ServerPlayer ann = SignIn("ann");
};

TEST_F(ServerAccount, OnlyTheFirstNewNameIsFree) {
    Named("Émile");
    for (const QString& bad : {QString(" ab "), QString(25, 'x'), QString("a\nbc"), QString("abc") + QChar(0)})
        EXPECT_EQ(Rename(bad), "INVALID_REQUEST");
    EXPECT_EQ(Rename("éMILE"), "TAKEN");
    EXPECT_EQ(Rename(" x'); DROP TABLE-- "), "");
    EXPECT_EQ(Rename("x'); DROP TABLE--"), "");
    EXPECT_EQ(Rename("Annie"), "NO_COINS");
    Probe(ann).SetCoins(10500);
    EXPECT_EQ(Rename("Annie"), "");
    EXPECT_THAT(ann.Account(), Holds("{'displayName':'Annie','currency1':1,'userNameChanged':true}"));
}

// "Marisol" is a bot's name.
TEST_F(ServerAccount, ANameThatLooksLikeATakenOneIsTakenAndInvisibleCharactersAreRefused) {
    const std::pair<QString, const char*> cases[] = {
        {QString("M\u0430risol"), "TAKEN"}, // a Cyrillic "а"
        {QString("Maris\u043El"), "TAKEN"}, // a Cyrillic "о"
        {QString("Mar\u0131sol"), "TAKEN"}, // a dotless "ı"
        {"MARISOL", "TAKEN"},
        {"rnarisol", "TAKEN"},               // "rn" for "m"
        {QString("Mariso\u0301l"), "TAKEN"}, // a combining accent, which composes to "ó"
        {QString("Mari\u0307sol"), "TAKEN"}, // a dot above the "i", where it shows nothing
        {QString("M\u00C1RIS\u00D5L"), "TAKEN"},
        {QString("Marisol\u034F"), "TAKEN"},                 // a joiner that shows nothing
        {QString("Mari\u2800sol"), "TAKEN"},                 // a blank braille cell
        {QString("Mari\u200Bsol"), "INVALID_REQUEST"},       // a zero-width space
        {QString("\u202EMarisol"), "INVALID_REQUEST"},       // a right-to-left override
        {QString("Marisol\uE000"), "INVALID_REQUEST"},       // private use
        {QString("Marisol\u0378"), "INVALID_REQUEST"},       // unassigned
        {QString("Mariso\u0301\u0301l"), "INVALID_REQUEST"}, // a second accent hidden by the first
        {QString("\u3164\u3164\u3164"), "INVALID_REQUEST"},  // fillers that show nothing
        {QString("\u2800\u2800\u2800"), "INVALID_REQUEST"},  // blank braille cells
    };
    for (const auto& [name, refusal] : cases)
        EXPECT_EQ(Rename(name), refusal) << name.toStdString();
    EXPECT_EQ(ann.Account()["displayName"].toString().left(6), "Player");

    Named("PIayer2"); // with a capital "I"
    for (const char* name : {"Player2", "P1ayer2", "PIAYER2"})
        EXPECT_EQ(Rename(name), "TAKEN") << name;
}

TEST_F(ServerAccount, HonestNamesAreTakenAsTypedInTheirComposedForm) {
    Probe(ann).SetCoins(100'000);
    // A vowel sign of Devanagari is a letter, not an accent.
    Named("सुमन");
    const QString cases[] = {QString("Ren\u00E9e"), QString("José María"), QString("Zo\u00EB \u2764\uFE0F"),
                             QString("李小龙"),     QString("Ана"),        "Player1234567",
                             QString("समन")};
    for (const QString& name : cases) {
        EXPECT_EQ(Rename(name), "") << name.toStdString();
        EXPECT_EQ(ann.Account()["displayName"].toString(), name);
    }
    EXPECT_EQ(Rename(QString("Jose\u0301")), "");
    EXPECT_EQ(ann.Account()["displayName"].toString(), QString("José"));
    for (const char* lookAlike : {"jos\u00C9", "Jose", "JOSE\u0300"})
        EXPECT_EQ(SignIn("bob").Refusal(kChange, {{"displayName", QString(lookAlike)}}), "TAKEN") << lookAlike;
    EXPECT_EQ(Rename("JOSÉ"), "");

    // Every new account has a first name of its own, all told apart by their looks.
    QSet<QString> names;
    for (int count = 0; count < 50; ++count)
        names.insert(SignIn(QString("device %1").arg(count)).Account()["displayName"].toString());
    EXPECT_EQ(names.size(), 50);
    EXPECT_TRUE(std::ranges::all_of(names, [](const QString& name) { return name.startsWith("Player"); }));
}

// Names are read as they show: a compatibility form is the letter that it dresses up, a run of spaces is one space,
// the joiners are fine where a script or an emoji needs them, and length is what a reader counts.
TEST_F(ServerAccount, NamesAreReadAsTheyShow) {
    Probe(ann).SetCoins(1'000'000);
    Named("Ann Lee");
    const std::pair<QString, const char*> cases[] = {
        {QString("Ｍａｒｉｓｏｌ"), "TAKEN"},
        {QString("Ⓜⓐⓡⓘⓢⓞⓛ"), "TAKEN"},
        {QString("ᴹᵃʳⁱˢᵒˡ"), "TAKEN"},
        {"Ann  Lee", "TAKEN"},
        {QString("Ann\u3000Lee"), "TAKEN"},          // an ideographic space
        {QString("Ann \u00A0 Lee"), "TAKEN"},        // spaces around a no-break space
        {QString("علی\u200Cرضا"), ""},               // Persian, breaking a join
        {QString("पद्\u200Dमा"), ""},                 // Devanagari, keeping a half form
        {QString("Sam 👨\u200D👩\u200D👧\u200D👦"), ""}, // a family
        {QString("Kai 🏳\uFE0F\u200D🌈"), ""},   // the rainbow flag
        {QString("王五"), ""},
        {QString("ゆき"), ""},
        {QString("민준"), ""},
        {QString("राम"), ""},                          // two syllables of Devanagari
        {QString("Mari\u200Dsol"), "INVALID_REQUEST"}, // joiners between Latin letters
        {QString("Mari\u200Csol"), "INVALID_REQUEST"},
        {QString("\u0627\u200C\u0628\u0628"), "INVALID_REQUEST"}, // after an alef, which never joins on its left
        {QString("Sam 🍕\u200D🍕"), "INVALID_REQUEST"},             // emoji joined as no one writes them
        {QString("👨\u200D👩\u200D👧\u200D👦"), "INVALID_REQUEST"},   // one picture, though of seven characters
        {QString("王"), "INVALID_REQUEST"},
        {QString("A王"), "INVALID_REQUEST"},
    };
    for (const auto& [name, refusal] : cases) {
        EXPECT_EQ(Rename(name), refusal) << name.toStdString();
        if (QString(refusal).isEmpty()) {
            EXPECT_EQ(ann.Account()["displayName"].toString(), name) << name.toStdString();
        }
    }
    EXPECT_EQ(Rename(QString("علی\u200Cرضا")), "");
    EXPECT_EQ(SignIn("bob").Refusal(kChange, {{"displayName", QString("علیرضا")}}), "TAKEN");
}

// An operator's database from before look-alikes were told apart holds no skeletons, or skeletons made by other
// rules, and may hold a look-alike.
TEST_F(ServerAccount, NamesStoredBeforeTheLookAlikeRuleKeepWorking) {
    Named("Oscar");
    const QString lookAlike = QString("Os\u0441ar"); // a Cyrillic "с", as an earlier server let through
    ServerProbe probe = Probe(ann);
    probe.db.Run("UPDATE players SET name = ?, name_key = ? WHERE id = ?", lookAlike, lookAlike.toCaseFolded(),
                 probe.player);
    probe.db.Run("UPDATE players SET skeleton = 'stale', folded_skeleton = 'stale'");
    probe.db.Run("UPDATE players SET skeleton = NULL, folded_skeleton = NULL WHERE id = ?", probe.player);
    probe.db.Run("UPDATE state SET skeleton_version = ''");
    Restart();

    EXPECT_EQ(ann.Account()["displayName"].toString(), lookAlike);
    EXPECT_EQ(Rename(lookAlike), "");
    // Another form of it would be a new look-alike of Oscar's.
    EXPECT_EQ(Rename(lookAlike.toUpper()), "TAKEN");
    EXPECT_THAT(Column(SignIn("bob")
                           .Do("GET_PLAYER_LIST",
                               {{"limit", 9}, {"searchString", "os"}, {"searchAll", 1}, {"lastDisplayName", ""}})
                           .value("playerList"),
                       "displayName"),
                testing::ElementsAre("Oscar", lookAlike));
    EXPECT_EQ(SignIn("carl").Refusal(kChange, {{"displayName", lookAlike.toUpper()}}), "TAKEN");
    EXPECT_EQ(SignIn("dora").Refusal(kChange, {{"displayName", "Marisol"}}), "TAKEN");
}

TEST_F(ServerAccount, DetailsAreCheckedAndARefusalUndoesTheWholeRequest) {
    const QJsonObject before = ann.Account();
    for (const char* avatar : {"newAvatar_12", "newAvatar_47", "premium_Tusker", "../../etc/passwd"}) {
        const QJsonObject changes{{"changeCountry", "FR"}, {"avatar", avatar}};
        EXPECT_EQ(ann.Refusal(kChange, {{"displayName", "Annie"}, {"scriptData", changes}}), "NOT_ALLOWED");
    }
    EXPECT_EQ(Change("{'changeCountry':'fr'}"), "INVALID_REQUEST");
    EXPECT_EQ(Change("{'ratedAndroid':'6'}"), "INVALID_REQUEST");
    EXPECT_EQ(ann.Account(), before);

    EXPECT_EQ(Change("{'changeCountry':'FR','avatar':'newAvatar_46','gender':'x','ratedAndroid':'4','coins':'9'}"), "");
    EXPECT_THAT(ann.Account(), Holds("{'country':'FR','countryChanged':true,'avatar':'newAvatar_46','gender':'NA',"
                                     "'ratedAndroid':true,'currency1':250}"));
    EXPECT_EQ(Change("{'changeCountry':'DE'}"), "NOT_ALLOWED");

    EXPECT_EQ(Change("{'indexCards':'7'}"), "");
    EXPECT_EQ(Change("{'indexCards':'8'}"), "");
    EXPECT_EQ(Probe(ann).Preference("indexCards"), "7");
}

TEST_F(ServerAccount, LoginsAreCountedAndSetTheLanguageOfTheInbox) {
    const QJsonObject login = Json("{'scriptData':{'lang':'de','showSkins':true,'getMessages':true}}");
    ann.Do("ootb/AccountDetailsRequest", login);
    EXPECT_THAT(ann.Do("ootb/AccountDetailsRequest", login),
                Holds("{'counterSession':2,'messages':[{'data':{'localData':{'title':'Willkommen bei Rendello'}}}]}"));
    EXPECT_THAT(ann.Do("ootb/AccountDetailsRequest"), Holds("{'counterSession':2,'messages':null}"));
}

TEST_F(ServerAccount, OldVersionsAreAdvisedOrForcedToUpdate) {
    Restart({{"minimumVersion", 130}, {"latestVersion", 140}});
    for (const auto& [version, update] : {std::pair{129, "force"}, {130, "true"}, {140, "false"}})
        EXPECT_EQ(ann.Do("CHECK_NEW_VERSION", {{"version", version}})["update"].toString(), update);
}

TEST_F(ServerAccount, TheInboxKeepsTheNewestAndOnlyItsOwnerMarksThemRead) {
    ServerProbe probe = Probe(ann);
    QStringList ids;
    for (int count = 0; count < 50; ++count)
        ids << probe.AddMessage(ServerProbe::Message("INFO", "News", "Text"));
    EXPECT_EQ(Column(ann.Account()["messages"], "id"), ids);

    const QJsonObject last{{"messageId", ids.last()}};
    EXPECT_EQ(SignIn("bob").Refusal("READ_MESSAGE", last), "NOT_ALLOWED");
    ann.Do("READ_MESSAGE", last);
    ann.Do("READ_MESSAGE", last);
    EXPECT_EQ(Column(ann.Account()["messages"], "read").join(""), QString(49, '0') + '1');
}

TEST_F(ServerAccount, MailIsFiledWithinItsLimits) {
    const QJsonObject mail = Json("{'MAIL_FROM':'a@example.org','SUBJECT':'Hi','TEXT_MAIL':'Text','USERNAME':'Ann'}");
    EXPECT_EQ(ann.Refusal("SEND_MAIL", With(mail, {{"SUBJECT", QString(16 * 1024 + 1, 'x')}})), "INVALID_REQUEST");
    for (int count = 0; count < 20; ++count)
        ann.Do("SEND_MAIL", mail);
    EXPECT_EQ(ann.Refusal("SEND_MAIL", mail), "NOT_ALLOWED");
    Pass(kDay);
    ann.Do("SEND_MAIL", mail);
    const auto outbox = Probe(ann).Outbox();
    ASSERT_EQ(outbox.size(), 21);
    EXPECT_EQ(outbox[0].sender + outbox[0].subject + outbox[0].body + outbox[0].userName, "a@example.orgHiTextAnn");
}

} // namespace
} // namespace test
