/*
 * Shows the choice of modes and what belongs to each: welcome, Vegas, the daily challenge,
 * statistics and results. Rare states are not played for but prepared, through static fields, days
 * won by way of ServerProbe, or backend answers that are replaced or rewritten. Such preparation
 * has to come before the click or call that opens the menu, because the menu reads it then. The
 * results page opens a table first and feeds finished records to its menu.
 */
#include "foundation/CUser.h"
#include "foundation/menus/Dialogs.h"
#include "foundation/records/DataPopUpEndGame.h"
#include "foundation/records/DataPopUpLockDay.h"
#include "gallery/Gallery.h"
#include "modes/start/GameSelectMenu.h"
#include "rules/UI_RootTableMenu.h"
#include "support/BackendTap.h"
#include "support/ServerProbe.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "table/DataSeq.h"

#include <QJsonArray>
#include <QJsonDocument>

GALLERY_PAGE(modes_select) {
    test::SignedInGame game(gallery.setup);
    // Set before the click, so that the menu opens with the notification on.
    GameSelectMenu::HAS_MULTI_NOTIF = true;
    game.Click("StartMenu/btPlay", 1.5);
    gallery.Shoot(game, "modes-select");
}

GALLERY_PAGE(modes_welcome) {
    test::SignedInGame game(gallery.setup);
    game.Root().CreatePopUpWelcome("popUpWelcome");
    game.Wait(0.5);
    gallery.Shoot(game, "modes-welcome");
    game.Click("card2", 3.8);
    gallery.Shoot(game, "modes-welcome-picked");
}

GALLERY_PAGE(modes_vegas) {
    test::SignedInGame game(gallery.setup);
    game.Click("StartMenu/btPlay");
    game.Click("btVegas", 0.35);
    // One picture at once, since two turns of a second each would outlast the loading.
    gallery.ShootOnce(game, "modes-vegas-loading");
    game.Wait(5);
    gallery.Shoot(game, "modes-vegas");
}

GALLERY_PAGE(modes_calendar) {
    // Setup is read when the game is built, so the date must be changed before that. It lies in
    // the month whose days are won below.
    gallery.setup.date.setDate({2026, 3, 24});
    test::SignedInGame game(gallery.setup);
    test::ServerProbe::InGame().WinDays({2026, 3, 1}, {2026, 3, 8});
    test::ServerProbe::InGame().WinDays({2026, 3, 12}, {2026, 3, 14});
    // Changes one field and keeps the rest of the server's answer. March gets 31 entries, one for
    // each day, all 68.
    game.Backend().Rewrite("CONNECT_CHALLENGE_DAYS", [](QJsonObject& response) {
        QJsonObject calendar = response["scriptData"].toObject();
        calendar["stats_202603"] = QJsonArray::fromVariantList(QVariantList(31, 68));
        // QJsonObject is a value, so the changed copy must be put back into the response.
        response["scriptData"] = calendar;
    });
    game.Open(game.Root().dayChallengeMenu);
    game.Wait(1);
    gallery.Shoot(game, "modes-calendar");
    game.Click("btPreviousMonth");
    gallery.Shoot(game, "modes-calendar-earlier");
}

GALLERY_PAGE(modes_daily_dialogs) {
    test::SignedInGame game(gallery.setup);
    // All 28 days of February 2026, as the dialog is for a complete month.
    test::ServerProbe::InGame().WinDays({2026, 2, 1}, {2026, 2, 28});
    game.Open(game.Root().dayChallengeMenu);
    game.Wait(1);
    gallery.Shoot(game, "modes-month-complete");
    game.Click("popUpMontComplete/btOk", 4);

    // The canned answer must be in place before btPlay asks for the day's deal.
    game.Backend().Answer("SEND_SEQUENCE_DAY_TO_CLIENT", {{"locked", true}, {"utcNow", 0}, {"countdown", 2537}});
    game.Click("DayChallengeMenu/btPlay", 1);
    gallery.Shoot(game, "modes-locked");
    game.Click("PopUpCountdown/btNo");
    // Opened directly, which spares the page from waiting for a countdown to end.
    game.Root().CreatePopUp(UI_Root::TemplatePopUpLockDay, "", DataPopUpLockDay(DataPopUpLockDay::TYPE::UNLOCK, {}));
    game.Wait(1);
    gallery.Shoot(game, "modes-unlocked");
}

GALLERY_PAGE(modes_statistics) {
    test::SignedInGame game(gallery.setup);
    // globalStats has no MULTI entry, so the matches tab is drawn with one comparison absent.
    game.Backend().Answer("GET_STATS", QJsonDocument::fromJson(R"({"stats": {
        "playerStats": {"time": 293784, "1": {"highScore": 2315, "complPerc": 72, "games": 412},
                        "MULTI": {"highScore": 1840, "wonPerc": 58, "games": 96, "opps": 31}},
        "countryStats": {"1": {"complPerc": 61}, "MULTI": {"wonPerc": 49}},
        "globalStats": {"1": {"complPerc": 57}}}})")
                                           .object());
    game.Click("btStats", 1.5);
    gallery.Shoot(game, "modes-statistics");
    game.Click("StatsMenu/btMulti");
    gallery.Shoot(game, "modes-statistics-matches");
}

GALLERY_PAGE(modes_results) {
    using enum ZR::TypeGame;
    test::SignedInGame game(gallery.setup);
    // ShowResult goes through UI_RootTableMenu::instance, so a table has to be open first.
    test::TablePlayer(game).Open();
    DataSeq::extraCoinsSingle = 1;
    CUser::PIGGY_BANK = 1240;

    // Closes the previous result under both ids, since a result may use either. The newest result
    // stays open, which the clicks on btGetCoins and btOk need.
    const auto shoot = [&](const QString& name, const DataPopUpEndGame& result, double wait) {
        Dialogs::Close("popUpEndGameSingle");
        Dialogs::Close("popUpEndGame");
        UI_RootTableMenu::instance->ShowResult(result);
        game.Wait(wait);
        gallery.Shoot(game, "modes-result-" + name);
    };
    // The parts match the total: 1034 for time and 700 for cards make 1734.
    shoot("single", {.score = 1734, .scoreTime = 1034, .scoreCards = 700, .coinsGain = 20}, 4.5);
    game.Click("btGetCoins", 0.6);
    gallery.ShootOnce(game, "modes-result-single-shower");
    shoot("match", {.typeGame = MULTIPLAYER, .score = 520, .scoreCards = 520}, 1);
    // 52 cards at 40 coins each make 2080.
    shoot("vegas-jackpot", {.typeGame = VEGAS, .score = 52, .coinsGain = 2080}, 1);
    shoot("vegas-nothing", {.typeGame = VEGAS}, 1);
    shoot("day", {.typeGame = CHALLENGE_DAY, .date = "  10  MARCH 2026", .levelStarDayChallenge = 3, .coinsGain = 30},
          1);
    game.Click("PopUpEndGame/btOk", 4);
    gallery.Shoot(game, "modes-result-day-question");
}
