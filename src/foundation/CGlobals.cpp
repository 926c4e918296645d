/*
 * Fills the global options from the stored preferences and sends the results of finished games to
 * analytics and to the server. Loading copies each preference into a static member here or in the
 * menu that shows it, and applies the rotation lock on the way. Both save methods call analytics
 * first and then pass a request to SendReport, which gives it the common timeout and marks it
 * durable.
 */
#include "foundation/CGlobals.h"

#include "backend/CswRequests.h"
#include "backend/connection/OnlineManager.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "foundation/CUser.h"
#include "foundation/Constants.h"
#include "foundation/UserLocalData.h"
#include "modes/start/GameSelectMenu.h"
#include "modes/vegas/VegasOptionsMenu.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "rules/powerups/ShuffleMode.h"
#include "social/friends/FriendsPlayerMenu.h"
#include "social/matches/MultiSelectionMenu.h"
#include "table/layout/CSetLayout.h"

namespace {

// Has to be a valid index into CSetLayout::SPEEDS, because the fallback is used without another
// check.
constexpr int kDefaultSpeedIndex = 1;
/// A single game that is left sooner was never really played.
constexpr int kShortestReportedSeconds = 20;
constexpr double kReplayDelay = 1;

void LoadAnimationSpeed() {
    int index = engine::Prefs().GetInt(UserLocalData::KEY_SPEED_ANIMATION, kDefaultSpeedIndex);
    // A stored index outside the table, such as -1, becomes 1 and is written back, so the
    // preference, the index and the speed itself agree afterwards.
    if (index < 0 || index >= std::ssize(CSetLayout::SPEEDS))
        index = kDefaultSpeedIndex;
    engine::Prefs().SetInt(UserLocalData::KEY_SPEED_ANIMATION, index);
    CGlobals::ANIMATION_SPEED_INDEX = index;
    CSetLayout::GLOBAL_ANIMATION_SPEED = CSetLayout::SPEEDS[index];
}

// A template because the two reports are of different request classes. The request is a temporary
// of the caller, which lives until this call returns.
template <class Request>
void SendReport(Request& report) {
    report.SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST).SetDurable(true).Send();
    OnlineManager::AfterDurableSend(kReplayDelay);
}

} // namespace

void CGlobals::LoadGlobalPreferences() {
    using Local = UserLocalData;
    LOCK_ROTATION = Local::GetBool(Local::KEY_LOCK_ROTATION, false);
    ORIENTATION_LOCK = engine::Prefs().GetString(Local::KEY_ORIENTATION);
    // Reads LOCK_ROTATION and ORIENTATION_LOCK, so both must be loaded before it.
    CheckRotation();
    // The draw mode is kept in two places, here and in CUser, and both are set together.
    IS_KLONDIKE_1 = CUser::IS_KLONDIKE_1 = Local::GetBool(Local::KEY_KLONDIKE_1, true);
    LoadAnimationSpeed();
    SOUNDS_ON = Local::GetBool(Local::KEY_SOUNDS_ON, true);
    SHOW_TIME = Local::GetBool(Local::KEY_SHOW_TIME, true);
    SHOW_SCORE = Local::GetBool(Local::KEY_SHOW_SCORE, true);
    SHOW_MOSSA = Local::GetBool(Local::KEY_SHOW_MOSSA, true);
    RIGHT_HAND = Local::GetBool(Local::KEY_RIGHT_HAND, true);
    MultiSelectionMenu::HAS_NEW_GAME_COMPLETED_MULTI = Local::GetBool(Local::KEY_HAS_NEW_GAME_COMPLETED_MULTI, false);
    GameSelectMenu::HAS_MULTI_NOTIF = Local::GetBool(Local::KEY_NOTIF_MULTI, false);
    FriendsPlayerMenu::HAS_NOTIFICATIONS = Local::GetBool(Local::KEY_HAS_NOTIFICATIONS_FRIENDS, false);
}

void CGlobals::CheckRotation() {
    // With the lock off the screen is not touched at all. With it on, an empty orientation means
    // automatic rotation, and an unknown text changes nothing.
    if (!LOCK_ROTATION)
        return;
    engine::Screen& screen = engine::Screen::Current();
    if (ORIENTATION_LOCK.isEmpty())
        screen.RotateAutomatically();
    else if (ORIENTATION_LOCK == "Portrait")
        screen.LockOrientation(engine::Orientation::Portrait);
    else if (ORIENTATION_LOCK == "LandscapeRight")
        screen.LockOrientation(engine::Orientation::LandscapeRight);
    else if (ORIENTATION_LOCK == "LandscapeLeft")
        screen.LockOrientation(engine::Orientation::LandscapeLeft);
}

void CGlobals::UpdateDatePromoVarenzo(const QString& jsonString) {
    const CswData days(jsonString);
    // The current value serves as the default: {"startDay": 10} sets the start to 10 and leaves
    // the end as it was.
    START_DAY_AUTOPROMO_VARENZO = days.IntOr("startDay", START_DAY_AUTOPROMO_VARENZO);
    END_DAY_AUTOPROMO_VARENZO = days.IntOr("endDay", END_DAY_AUTOPROMO_VARENZO);
}

void CGlobals::SaveGame(ZR::TypeGame typeGame, int level, const QString& idSeq, const QString& idDay, int score,
                        int timeMatch, const QString& complete) {
    // Drops the game from analytics as well as from the server: a single game of 19 seconds is
    // left out, one of 20 is reported. Other types are reported whatever their length.
    if (typeGame == ZR::TypeGame::SINGLE && timeMatch < kShortestReportedSeconds)
        return;
    // The draw mode, the Vegas level and the source of the sequence come from globals, not from
    // the arguments, so call this before they are set for another game.
    HandleAnalytics::GameEnded(typeGame, complete, IS_KLONDIKE_1, VegasOptionsMenu::currentLevel,
                               IS_SEQUENCE_FROM_SERVER, timeMatch, false);
    // The draw mode is sent as the text "1" or "3", while the flag for the sequence goes out as
    // the number 1 or 0. DATETIME is in UTC. TYPE carries the Vegas option for Vegas games and 0
    // for the rest.
    SendReport(CswLogEventRequest()
                   .SetEventKey(Constants::SHORTCODE_EVENT_SCORE)
                   .SetEventAttribute("TYPE_GAME", ZR::ToString(typeGame))
                   .SetEventAttribute("SEQUENCE_FROM_SERVER", IS_SEQUENCE_FROM_SERVER ? 1 : 0)
                   .SetEventAttribute("LEVEL", level)
                   .SetEventAttribute("ID_SEQ", idSeq)
                   .SetEventAttribute("OPTION_CARDS", QString(IS_KLONDIKE_1 ? "1" : "3"))
                   .SetEventAttribute("ID_DAY", idDay)
                   .SetEventAttribute("POINTS", score)
                   .SetEventAttribute("TIME_MATCH", timeMatch)
                   .SetEventAttribute("COMPLETE", complete)
                   .SetEventAttribute("DATETIME", engine::UtcNow().toString("yyyy-MM-ddTHH:mm:ss"))
                   .SetEventAttribute("TYPE", typeGame == ZR::TypeGame::VEGAS ? OPTION_VEGAS : 0)
                   .SetEventAttribute("SHUFFLE", ShuffleMode::SHUFFLE_ACTIVATED_IN_GAME));
}

void CGlobals::SaveGameChallenge(const QString& idChallenge, int points, int timeMatch, const QString& complete) {
    // A match is passed to analytics with fixed values where SaveGame reads globals: draw one,
    // level 0 and a sequence from the server. Whether the opponent was a bot goes to analytics
    // only, not into the request below, and no shortest time applies.
    HandleAnalytics::GameEnded(ZR::TypeGame::MULTIPLAYER, complete, true, 0, true, timeMatch, IS_BOT);
    SendReport(CswLogChallengeEventRequest()
                   .SetEventKey(Constants::SHORTCODE_EVENT_SCORE_CHALLENGE)
                   .SetEventAttribute("challengeInstanceId", idChallenge)
                   .SetEventAttribute("POINTS", points)
                   .SetEventAttribute("TIME_MATCH", timeMatch)
                   .SetEventAttribute("COMPLETE", complete));
}
