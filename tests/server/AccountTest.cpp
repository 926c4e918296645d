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
