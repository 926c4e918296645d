/*
 * Checks when adverts appear and what they do to the game around them: splash and end-of-game
 * interstitials, rewarded videos and the banner. A test loads a unit, gives it time to arrive,
 * shows it and then looks for AdvertSheet or BannerView on the screen. The switches, rates and the
 * player's age are static members of HandleAds and CUser, which the tests change once the game is
 * built. The current advert service tells which unit was asked for last and how many requests were
 * made.
 */
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "foundation/CUser.h"
#include "foundation/Sound.h"
#include "foundation/TableGate.h"
#include "monetisation/adverts/Banner.h"
#include "monetisation/adverts/HandleAds.h"
#include "monetisation/adverts/Interstitial.h"
#include "monetisation/adverts/RewardedVideo.h"
#include "monetisation/adverts/VideoReward.h"
#include "platform/Services.h"
#include "support/Installation.h"
#include "support/Shopping.h"
#include "support/TablePlayer.h"
#include "table/cards/CCard.h"
#include "table/layout/CSetLayoutSolitaire.h"
#include "themes/picker/options/ButtonStyleMusic.h"
#include "themes/style/HandleStyleTable.h"

#include <QQuickItem>
#include <gmock/gmock.h>

namespace {

using test::Game;
using testing::ElementsAre;

platform::Adverts& Network() {
    return platform::Services::Current().adverts;
}

// A threshold of 0 makes a fresh player count as old, which the table banner and the short count
// between end-of-game interstitials depend on.
test::Setup AsOldPlayer() {
    return {.settings = {{"remoteConfig", QJsonObject{{"THRESHOLD_OLD_PLAYER", 0}}}}};
}

void GoTo(Game& game, const QString& scene) {
    engine::LoadScene(scene);
    game.Wait(1);
}

/// Ends a game as far as the policy is concerned, and says whether an interstitial came of it.
bool EndGame(Game& game) {
    // Loaded anew for each end, with half a second to arrive, so that a missing advert comes from
    // the policy and not from an empty unit.
    HandleAds::instance->interstitial->LoadInterstitial(false);
    game.Wait(0.5);
    HandleAds::instance->CheckShowEndGameInterstitial();
    game.Step(2);
    const bool isShown = game.Shows("AdvertSheet");
    // Closed at once, so that the next end is not judged by an advert left open from this one.
    if (isShown)
        game.Click("AdvertSheet/btClose");
    return isShown;
}

TEST(AdvertPolicy, TheSplashAdvertComesAtEveryThirdStartAfterTheFirstFour) {
    test::Installation device;
    QStringList counters;
    QList<int> startsWithAdvert;
    for (int start = 1; start <= 10; ++start) {
        device.Run([&](Game& game) {
            test::ReachStartMenu(game);
            EXPECT_EQ(HandleAds::sessionFromInstallation, start);
            // The fallback of -1 shows that the counter has not been written yet.
            device.Remember("counter", QString::number(engine::Prefs().GetInt("counterSessionSplash", -1)));
            // What a start saw leaves the run as text through Remember and is read back with
            // Recall.
            device.Remember("advert", game.Shows("AdvertSheet") ? "yes" : "no");
        });
        counters << device.Recall("counter");
        if (device.Recall("advert") == "yes")
            startsWithAdvert << start;
    }
    // Starts 1 to 4 write no counter. Starts 5 and 6 count 1 and 2, start 7 goes back to 0 and
    // shows the advert, and the same round of three ends at start 10.
    EXPECT_EQ(counters.join(' '), "-1 -1 -1 -1 1 2 0 1 2 0");
    EXPECT_THAT(startsWithAdvert, ElementsAre(7, 10));
}

TEST(AdvertPolicy, GameEndsCountTowardsAnAdvertButNeverTwoWithinTheInterval) {
    test::SignedInGame game(AsOldPlayer());
    // The second end brings the advert. The fourth would be the second one after it, but falls
    // within the interval.
    for (const bool expected : {false, true, false, false})
        EXPECT_EQ(EndGame(game), expected);
    game.Wait(30);
    // It takes two ends again after the wait, so an end refused within the interval is not made up
    // for later.
    for (const bool expected : {false, true})
        EXPECT_EQ(EndGame(game), expected);

    // With the interval over, only the count decides: a new player ends ten games without an
    // advert and gets one at the eleventh.
    game.Wait(30);
    CUser::IS_PLAYER_OLD = false;
    for (int end = 1; end <= 11; ++end)
        EXPECT_EQ(EndGame(game), end == 11);
}

TEST(AdvertPolicy, EachSwitchStopsInterstitialsButNoVideo) {
    test::SignedInGame game(AsOldPlayer());
    // With rate and timer at 0 every game end is due, so a missing advert can only come from the
    // switch under test.
    HandleAds::RATE_INTERSTITIAL_ENDGAME_OLD_PLAYER = 0;
    HandleAds::TIMER_INTERSTITIAL_ENDGAME = 0;
    // Round 0 leaves all switches alone and must show an interstitial; rounds 1 to 3 throw one
    // switch each. The video has to play and report in all four.
    for (int off = 0; off <= 3; ++off) {
        HandleAds::REMOTE_SHOW_ADS = off != 1;
        HandleAds::SHOW_ADS_NO_PURCHASE = off != 2;
        CUser::FORCE_REMOVE_ADS = off == 3;
        EXPECT_EQ(EndGame(game), off == 0);

        QStringList reports;
        RewardedVideo{.type = "Double",
                      .onOpen = [&] { reports << "open"; },
                      .onEarned = [&] { reports << "earned"; },
                      .onClose = [&] { reports << "closed"; }}
            .Play(&game.Root());
        test::WatchVideo(game);
        EXPECT_THAT(reports, ElementsAre("open", "earned", "closed"));
    }
}

TEST(AdvertPolicy, RequestsGoToTheUnitsOfTheSettings) {
    test::SignedInGame game({.settings = {{"advertUnits", QJsonObject{{"ANDROID_ID_REWARD_MAGNETIC", "m-1"}}}}});
    HandleAds::instance->LoadVideoReward("Magnetic");
    EXPECT_EQ(Network().lastRequestedUnit, "m-1");

    QString failure;
    // The type is in lower case here, unlike in the load above. Its failing request also takes the
    // place of the video that was loaded, so nothing opens.
    RewardedVideo{.type = "magnetic", .onFail = [&](const QString& result) { failure = result; }}.Play(&game.Root());
    game.Wait(1);
    EXPECT_EQ(failure, "OnFailLoad");
    EXPECT_FALSE(game.Shows("AdvertSheet")) << "the first request was replaced";

    Interstitial& unit = *HandleAds::instance->interstitial;
    HandleAds::PERC_SPLIT_AD_MANAGER = 99;
    unit.LoadInterstitial(false);
    EXPECT_EQ(Network().lastRequestedUnit, "");
    game.Wait(1);
    HandleAds::PERC_SPLIT_AD_MANAGER = 0;
    unit.LoadInterstitial(true);
    // The unit asked for last is still the splash one, so a load that follows directly on another
    // sends no request of its own.
    unit.LoadInterstitial(false);
    EXPECT_EQ(Network().lastRequestedUnit, "simulated/ANDROID_ID_INTERSTITIAL_SPLASH");
}

TEST(AdvertPolicy, AnOpenAdvertOutlivesTheSceneAndGivesTheMusicItsVolumeBack) {
    test::SignedInGame game;
    // Nothing is called on it; it is built for what its constructor does, before the table is
    // loaded.
    const test::TablePlayer knowsTheTutorials(game);
    HandleAds::instance->interstitial->LoadInterstitial(false);
    game.Wait(1);
    Sound::Main().audioSource->SetVolume(0.3F);
    HandleAds::instance->ShowInterstitial();
    game.Step(2);
    EXPECT_EQ(Sound::Main().audioSource->HeardVolume(), 0);

    GoTo(game, "table");
    // Set while the advert is open: it stays unheard until the advert closes, and then 0.2 is
    // heard, not the 0.3 from before.
    Sound::Main().audioSource->SetVolume(0.2F);
    game.Wait(25);
    EXPECT_EQ(Sound::Main().audioSource->HeardVolume(), 0);
    EXPECT_TRUE(TableGate::IsHeld(TableGate::Hold::Advert));

    game.Back();
    EXPECT_FALSE(game.Shows("AdvertSheet"));
    EXPECT_FALSE(game.Shows("PopUpGenericMenu")) << "the back key belonged to the advert";
    EXPECT_FLOAT_EQ(Sound::Main().audioSource->HeardVolume(), 0.2F);
    EXPECT_TRUE(TableGate::IsTableFree());
}

/// Full loudness after every advert would drown the table: a theme's track plays well below it.
TEST(AdvertPolicy, MusicThatStartsBehindAnAdvertIsSilentThroughItAndThenPlaysAtItsOwnVolume) {
    constexpr int kTrack = 5;
    test::SignedInGame game;
    test::TablePlayer player(game);
    HandleStyleTable::instance->currentDataStyle.indexTrackMusic = kTrack;
    ButtonStyleMusic::UseVolumeOfTrack(kTrack);
    const float trackVolume = ButtonStyleMusic::VOLUME_SOUNDTRACK * Sound::CORRECTION_VOLUME_GLOBAL;
    // Guards the premise: a track close to full volume could not show whether its own volume or
    // full loudness came back.
    ASSERT_LT(trackVolume, 0.5F);
    const auto music = [] { return Sound::Main().audioSource; };
    HandleAds::instance->interstitial->LoadInterstitial(false);
    game.Wait(1);
    HandleAds::instance->ShowInterstitial();
    game.Step(2);

    player.Load({.deal = test::kQuickDeal});
    float loudest = 0;
    // The condition also samples the heard volume each time it is asked, so a short burst during
    // the fade is caught and not just the state at the end.
    game.WaitUntil("the new game's track to fade in", [&] {
        loudest = std::max(loudest, music()->HeardVolume());
        // Volume climbs to the track's own level behind the advert while HeardVolume stays at 0.
        return music()->IsPlaying() && std::abs(music()->Volume() - trackVolume) < 1e-6F;
    });
    EXPECT_EQ(loudest, 0) << "heard through the advert";
    game.Click("AdvertSheet/btClose");
    EXPECT_FLOAT_EQ(music()->HeardVolume(), trackVolume);

    // The same again for music that was already playing when the advert opened.
    RewardedVideo{.type = VideoReward::EXTRA_COINS_SINGLE}.Play(&game.Root());
    game.WaitFor("AdvertSheet");
    EXPECT_EQ(music()->HeardVolume(), 0);
    test::WatchVideo(game);
    EXPECT_FLOAT_EQ(music()->HeardVolume(), trackVolume);
    EXPECT_TRUE(music()->IsPlaying());
}

TEST(AdvertPolicy, TheBannerFollowsTheSceneTheScreenAndTheSwitches) {
    test::SignedInGame game(AsOldPlayer());
    const HandleAds& ads = *HandleAds::instance;
    const auto bannersSoon = [&] {
        game.Wait(0.5);
        return game.FindAll("BannerView/advert").size();
    };
    EXPECT_EQ(bannersSoon(), 0);

    GoTo(game, "table");
    EXPECT_EQ(bannersSoon(), 1);
    EXPECT_GT(ads.bannerPortrait->heightBanner, 0);
    game.Turn();
    // Still one after the turn: the landscape banner takes the place of the portrait one.
    EXPECT_EQ(bannersSoon(), 1);
    EXPECT_TRUE(ads.bannerLandscape->isOnScreen);

    for (bool* flag : {&HandleAds::SHOW_ADS, &HandleAds::SHOW_ADS_NO_PURCHASE}) {
        *flag = false;
        EXPECT_EQ(bannersSoon(), 0);
        *flag = true;
        // Read while no banner is up, so that one more request proves the returning banner was
        // asked for anew.
        const int requests = Network().requestCount;
        EXPECT_EQ(bannersSoon(), 1);
        EXPECT_EQ(Network().requestCount, requests + 1);
    }
    CUser::FORCE_REMOVE_ADS = 1;
    EXPECT_EQ(bannersSoon(), 0);

    GoTo(game, "mainMenu");
    // Ads are allowed again, which leaves the player's age as the only reason for the missing
    // banner.
    CUser::FORCE_REMOVE_ADS = 0;
    CUser::IS_PLAYER_OLD = false;
    GoTo(game, "table");
    EXPECT_EQ(bannersSoon(), 0) << "new players see none";
}

TEST(AdvertPolicy, TheBannerCoversNeitherCardsNorTheActionBar) {
    test::SignedInGame game(AsOldPlayer());
    test::TablePlayer player(game);
    player.Open({.deal = test::kLongestPileDeal});
    player.BuildLongestPile();
    // Brings banner and buttons into scene coordinates, since rectangles of different parents
    // cannot be compared.
    const auto onScreen = [](const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); };
    for (int turn = 0; turn < 2; ++turn) {
        // The turn comes first, so round one checks the turned screen and round two the shape the
        // pile was built in.
        game.Turn(1.2);
        const QRectF banner = onScreen(game.Item("BannerView/advert"));
        for (const CCard* card : test::TablePlayer::Table().layoutTable->cardsList)
            EXPECT_FALSE(banner.intersects(test::TablePlayer::RectOfCard(card->objectName())))
                << card->objectName().toStdString();
        for (const char* action : {"Undo", "Suggestion", "Restart", "NewGame", "Magnetic", "Shuffle"})
            EXPECT_FALSE(banner.intersects(onScreen(game.Item(test::TablePlayer::BarButton(action))))) << action;
    }
}

} // namespace
