// The foundation's pieces that need no scene: formatting, texts, records, options and sound.
#include "backend/CswData.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/ui/Element.h"
#include "foundation/Avatars.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/CoinConfiguration.h"
#include "foundation/Constants.h"
#include "foundation/Lang.h"
#include "foundation/Sound.h"
#include "foundation/Util.h"
#include "foundation/records/DataChallenge.h"
#include "foundation/records/DataMessage.h"
#include "foundation/records/DataMonthResult.h"
#include "foundation/records/DataStats.h"
#include "foundation/records/DataStyleTable.h"
#include "foundation/records/VirtualGood.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;

namespace {

/// JSON written with single quotes.
CswData Json(QString text) {
    // Every single quote is replaced, so the text can't hold an apostrophe. It is taken by value
    // because replace changes it in place.
    return CswData(text.replace('\'', '"'));
}

} // namespace

// Limits are tested on both sides. A text of 17 letters passes and one of 18 keeps 14 plus three
// dots. Plain numbers are grouped up to ten digits and coins up to eight; longer ones come back
// ungrouped.
TEST(Util, FormatsTexts) {
    // With a limit of 6, three UTF-16 units remain beside the dots, and the third would be half of
    // the emoji, so the cut moves back to "ab". 93784 seconds are 1 day, 2 hours, 3 minutes and 4
    // seconds. Of the version only the first three parts are joined, 2, 10 and 1, which gives
    // 2101.
    const std::pair<QString, QString> cases[] = {
        {Util::CutOffString("", 17), "NA"},
        {Util::CutOffString("seventeen letters", 17), "seventeen letters"},
        {Util::CutOffString("eighteen letters!!", 17), "eighteen lette..."},
        {Util::CutOffString("ab🙂cdefg", 6), "ab..."},
        {Util::FormatTimeGame(59), "00:59"},
        {Util::FormatTimeGame(6000), "100:00"},
        {Util::FormatTimer(93784), "01  :  02  :  03  :  04"},
        {Util::InserThousandInToString("999"), "999"},
        {Util::InserThousandInToString("1234567890"), "1.234.567.890"},
        {Util::InserThousandInToString("12345678901"), "12345678901"},
        {Util::ConvertCoinsIntToString(12345678), "12.345.678"},
        {Util::ConvertCoinsIntToString(123456789), "123456789"},
        {Util::ConvertCoinsIntToString(-250), "-250"},
        {QString::number(Util::ConvertVersionToInt("2.10.1.7")), "2101"},
        {Util::DeserializeJSONProfile(R"({"id":"7","age_range":{"min":21}})")["age_range"], "21"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Magnet, ExpiresByUtcInEveryTimeZone) {
    // In POSIX notation this is nine hours ahead of UTC, so reading a time as local would show.
    // The stamp without a zone, 12:01, would then be 03:01 UTC and expired, but it must count as
    // UTC and be active. 13:00+02:00 is 11:00 UTC, an hour too late.
    qputenv("TZ", "JST-9");
    const test::Driver driver({.date = QDateTime({2026, 3, 10}, {12, 0}, Qt::UTC)});
    const std::pair<const char*, bool> cases[] = {
        {"2026-03-10T12:01:00Z", true},
        {"2026-03-10T12:01:00", true},
        {"2026-03-10T11:59:00Z", false},
        {"2026-03-10T13:00:00+02:00", false},
        {"NA", false},
        {"", false},
    };
    for (const auto& [expiry, isActive] : cases) {
        CUser::DATA_EXPIRE_MAGNETIC = expiry;
        EXPECT_EQ(CUser::HasMagneticFunction(), isActive) << expiry;
    }
}

// Each line is a key and its text. Blank lines are skipped, the first A wins over the later one,
// fields after the text are ignored, and a key without a text counts as missing.
TEST(Lang, ReadsLinesAndReplacesMarkersInOrder) {
    test::Driver driver;
    Lang::Init("A|one\n\nB|two|three\nC\nA|again\nWON|[%who] won\\n[%n] [%n]");
    EXPECT_EQ(Lang::_L("A"), "one");
    EXPECT_EQ(Lang::_L("B"), "two");
    // Markers are replaced one after the other, so the [%n] brought in by the first marker is
    // filled by the second. The backslash and n in the text become a real line break.
    EXPECT_EQ(Lang::_L("WON", LMarker{"[%who]", "No. [%n]"}, LMarker{"[%n]", 5}), "No. 5 won\n5 5");

    // Announced before the lookup that causes it. The missing key gives a null string, not just an
    // empty one.
    driver.ExpectProblem("the key C");
    EXPECT_TRUE(Lang::_L("C").isNull());
    EXPECT_THAT(driver.Log(), Contains("no interface text has the key C"));
}

TEST(Lang, TheFirstStartFixesTheLanguage) {
    const test::Driver driver({.locale = "pt_BR"});
    EXPECT_EQ(Lang::_L("YES"), "Sim");

    // A change of system language after the first start must not matter: Japanese has no texts and
    // would mean English, but the stored Portuguese is kept.
    QLocale::setDefault(QLocale("ja_JP"));
    EXPECT_EQ(Lang::SystemLanguage(), "en");
    Lang::Init();
    EXPECT_EQ(Lang::LanguagePrefix, "pt");

    // A stored language without texts falls back to English.
    engine::Prefs().SetString("lang", "xx");
    Lang::Init();
    EXPECT_EQ(Lang::_L("YES"), "Yes");
    EXPECT_EQ(Lang::_Country("it"), "Italy");
}

TEST(Avatars, NamesFromOtherPlayersReachNothingButAvatars) {
    const test::Driver driver;
    EXPECT_EQ(Avatars::LoadBundled("newAvatar_03").Name(), "Avatar/newAvatar_03");
    EXPECT_EQ(Avatars::LoadBundled("premium_Tusker").Name(), "AvatarPremium/premium_Tusker");
    // Names that are unknown, belong to the offline copy or contain a path all give the
    // placeholder. The last one has a trailing newline, which a pattern ending in $ would let
    // through.
    for (const char* name : {"", "unknown", "premium_Nobody", "offline_1", "../Icons/coin", "newAvatar_03\n"})
        EXPECT_EQ(Avatars::LoadBundled(name).Name(), "Avatar/placeholder") << name;

    // The prefix is taken off and the rest must be a plain id. One with slashes or a query gives
    // an empty text, so it can't change the address it would be put into.
    EXPECT_EQ(Avatars::SocialId("fb_premium-1"), "premium-1");
    EXPECT_EQ(Avatars::SocialId("fb_1/../me?fields=email"), "");
    EXPECT_EQ(Avatars::LoadFlag("DE").Name(), "Flags/de");
    EXPECT_EQ(Avatars::LoadFlag("../Icons/coin").Name(), "Flags/eu");
}

TEST(Records, DeriveTheirFields) {
    // The other side's score is fixed at 120, so equal gives 0, more gives 1 and less gives 2.
    const auto result = [](int mine) {
        return DataChallenge({}, 0, false, false, false, {}, mine, 120, false).stateResult;
    };
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments. For the month only days with the value 1 count: three of the five, whereas the
    // sum would be 5.
    EXPECT_THAT((QList{result(120), result(121), result(119)}), ElementsAre(0, 1, 2));
    EXPECT_EQ((DataMonthResult{.resultDays = {1, 0, 1, 2, 1}}.totComplete), 3);
    EXPECT_THAT(VirtualGood{.tagsString = "a,,b"}.tags, ElementsAre("a", "", "b"));
    EXPECT_EQ(DataStyleTable(0, 0, 0, 0, " #102030\r", 1, 0, 0, 0, 0).colorTable, QColor("#102030"));
    EXPECT_EQ(DataStyleTable(0, 0, 0, 0, "greenish", 1, 0, 0, 0, 0).colorTable, QColor("#15A975"));

    // Figures absent from the reply read "0", as for the one-card games here, but a reply without
    // any stats at all throws.
    const DataStats stats(Json("{'stats':{'playerStats':{'time':61,'3':{'games':12345,'complPerc':87}},"
                               "'countryStats':{'MULTI':{'wonPerc':44}}}}"));
    EXPECT_THAT((QList{stats.timePlayed, stats.playerGames_C3, stats.playerComplPerc_C3, stats.playerGames_C1,
                       stats.countryWonPerc_Multi}),
                ElementsAre("00  :  00  :  01  :  01", "12.345", "87", "0", "44"));
    EXPECT_THROW(DataStats(Json("{}")), BackendError);
}

TEST(Records, MessagesAreParsedOrMarkedFaulty) {
    const test::Driver driver;
    const auto parse = [](const QString& json) {
        auto* message = engine::Create<DataMessage>("message");
        message->Initialize(Json(json));
        return message;
    };

    // A request to rate must come up as a popup and stay out of the inbox, even though the message
    // asks for the inbox.
    const DataMessage* rating = parse("{'id':'a','data':{'type':'RATE_US','inbox':true,'localData':{'title':'Hi'}}}");
    EXPECT_TRUE(rating->isCorrect && rating->popup && !rating->inbox);
    EXPECT_EQ(rating->title, "Hi");

    const DataMessage* winners =
        parse("{'id':'b','data':{'supplData':{'1':{'avatar':'newAvatar_05','customCountry':'FR'},"
              "'3':{'userName':'Ann','avatar':'offline_1','customCountry':''}}}}");
    EXPECT_THAT((QList{winners->spriteAvatar1.Name(), winners->sprCountry_1.Name(), winners->displayName3,
                       winners->spriteAvatar3.Name(), winners->sprCountry_3.Name()}),
                ElementsAre("Avatar/newAvatar_05", "Flags/fr", "Ann", "Avatar/placeholder", "Flags/eu"));

    // Missing data, a text where a boolean belongs and a number where an object belongs: each
    // marks the message faulty and must not throw out of Initialize.
    for (const char* faulty : {"{'id':'c'}", "{'id':'c','data':{'popup':'yes'}}", "{'id':'c','data':{'localData':1}}"})
        EXPECT_FALSE(parse(faulty)->isCorrect) << faulty;
    EXPECT_THAT(driver.Log(), Contains("ERROR MESSAGE: c"));
}

// An entry with no number, or with one that can't be read, leaves the old value: 20 and 40 stay.
// The magnet takes its `value` of 5 and not its `coins`, so the shuffle, which has only `coins`,
// stays at 1. A number written as text is accepted, and an unknown code is passed over.
TEST(CoinConfiguration, AnEntryWithoutItsNumberChangesNothing) {
    ApplyCoinConfiguration(
        Json("{'listConf':[{'shortCode':'COINS_SINGLE_1'},{'shortCode':'COINS_SINGLE_3','coins':'x'},"
             "{'shortCode':'MAGNET','coins':9,'value':5},{'shortCode':'SHUFFLE','coins':9},"
             "{'shortCode':'COINS_MUILTIPLAYER','coins':'33'},{'shortCode':'NEW','coins':1}]}"));
    EXPECT_THAT((QList{Constants::COINS_SINGLE_1, Constants::COINS_SINGLE_3, Constants::MAGNETIC_DAY_PURCHASE,
                       Constants::SHUFFLE_PURCHASE_VALUE, Constants::COINS_MULTIPLAYER}),
                ElementsAre("20", "40", "5", "1", "33"));
}

// Case and surrounding spaces don't matter, and an unreadable text leaves the right hand on. The
// speed of 7 is put back to 1 in the stored preferences too. A locked rotation applies the stored
// orientation at once.
TEST(GlobalPreferences, AreReadLenientlyAndLockTheRotation) {
    const test::Driver driver;
    engine::Preferences& prefs = engine::Prefs();
    prefs.SetString("sounds", " False ");
    prefs.SetString("rightHand", "perhaps");
    prefs.SetString("isKlondike1", "false");
    prefs.SetInt("speedAnim", 7);
    prefs.SetString("lockRotation", "TRUE");
    prefs.SetString("orientation", "LandscapeLeft");

    CGlobals::LoadGlobalPreferences();

    EXPECT_FALSE(CGlobals::SOUNDS_ON);
    EXPECT_TRUE(CGlobals::RIGHT_HAND);
    EXPECT_FALSE(CGlobals::IS_KLONDIKE_1 || CUser::IS_KLONDIKE_1);
    EXPECT_EQ(prefs.GetInt("speedAnim"), 1);
    EXPECT_TRUE(engine::Screen::Current().IsLandscape());
}

TEST(Sound, FadesAndObeysTheOption) {
    test::Driver driver;
    Sound& sound = Sound::Main();
    const engine::AudioClip first = engine::LoadClip("Soundtracks/track_1");
    const engine::AudioClip second = engine::LoadClip("Soundtracks/track_2");

    sound.Play(first, true, 1);
    // Starts one second later: the first clip still plays at 0.9, and the second has taken over by
    // 1.1.
    sound.PlayWithDelay(1, second, true, 0.5F, true);
    driver.Wait(0.9);
    EXPECT_EQ(sound.audioSource->Clip(), first);
    driver.Wait(0.2);
    EXPECT_EQ(sound.audioSource->Clip(), second);
    EXPECT_FLOAT_EQ(sound.audioSource->Volume(), 0.4F);

    sound.Fade(1, 0, 0.4F);
    driver.Wait(1.25);
    EXPECT_NEAR(sound.audioSource->Volume(), 0.4, 0.02);
    driver.Wait(1.3);
    // When the fade to zero is over, the source must have stopped and not merely be silent.
    EXPECT_FALSE(sound.audioSource->IsPlaying());

    // With sounds off, Play still sets the clip without starting it. The source held the second
    // clip before, so finding the first shows that this happened, and that the delayed call left
    // it alone.
    CGlobals::SOUNDS_ON = false;
    sound.Play(first, true, 1);
    sound.PlayWithDelay(0, second, true, 1, false);
    EXPECT_EQ(sound.audioSource->Clip(), first);
    EXPECT_FALSE(sound.audioSource->IsPlaying());
}

// The sound has to begin between 0.4 and 0.6 seconds after the fixture appears, and be played
// once.
TEST(AnimationComponents, StartPartWayAndPlayTheirSound) {
    test::Driver driver;
    ui::Instantiate("AnimationFixture");
    driver.Wait(0.4);
    EXPECT_THAT(driver.SoundsPlayed(), testing::IsEmpty());
    driver.Wait(0.2);
    EXPECT_THAT(driver.SoundsPlayed(), ElementsAre("Sounds/card-slide"));
}
