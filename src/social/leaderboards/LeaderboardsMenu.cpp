/*
 * Fetches the three boards in one request and keeps them by tab, so that changing tab only redraws
 * from memory. OnEnable shows a placeholder row, picks the first tab, starts a guard timer and
 * sends the request; OnReply then parses, sets ready, draws the chosen tab and starts the
 * countdown. A missing connection, no answer, an answer with errors and one that cannot be read
 * all end in the same error dialog, whose button leads back. OnDisable drops the request, the
 * timers and the boards, so the next showing loads afresh.
 */
#include "social/leaderboards/LeaderboardsMenu.h"

#include "backend/CswRequests.h"
#include "backend/requests/BackendRequest.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/Util.h"
#include "foundation/menus/UI_Root.h"
#include "themes/navigation/TopMenu.h"

#include <cmath>

namespace {

constexpr auto kTimerCall = "FormatTimer";
constexpr auto kGuardCall = "DeferredClosePopUpLoading";
/// From the showing. The request layer's own time-out comes earlier and is left to this.
constexpr double kLoadingGuardSeconds = 22;
constexpr auto kErrorId = "PopUpErrorConnectionLeaderboards";
// Stands for a missing PREV_RANK, so it must be a value that no real rank takes.
constexpr int kNoPreviousRank = -1000;

int NumberOf(const CswData& entry, const QString& key, int fallback = 0) {
    return static_cast<int>(entry.LongOr(key, fallback));
}

/// A newcomer counts as rising.
int TrendOf(const CswData& entry) {
    const int rank = NumberOf(entry, "rank");
    const int previous = NumberOf(entry, "PREV_RANK", kNoPreviousRank);
    // The lower number is the better place: rank 3 after 5 gives 1, 5 after 3 gives -1, and 3
    // after 3 gives 0.
    if (previous == kNoPreviousRank || rank < previous)
        return 1;
    return rank == previous ? 0 : -1;
}

DataRowLeaderboards Unranked(const QString& name, const QString& country) {
    return {.position = "0", .username = name, .country = country, .points = "0"};
}

// The points come from POINTS, or from score when that key is absent, and are 0 without either.
DataRowLeaderboards Ranked(const CswData& entry, const QString& name, const QString& country) {
    return {.position = QString::number(NumberOf(entry, "rank")),
            .username = name,
            .country = country,
            .points = QString::number(NumberOf(entry, "POINTS", NumberOf(entry, "score"))),
            .trand = TrendOf(entry)};
}

DataRowLeaderboards CountryRow(const CswData& entry) {
    // An entry without a country stands for the player's own country without a place, so its
    // position and points read 0.
    const QString code = entry.StringOr("country", CUser::COUNTRY);
    DataRowLeaderboards row = entry.ContainsKey("country") ? Ranked(entry, code, code) : Unranked(code, code);
    row.isCountryLeaderboard = true;
    return row;
}

} // namespace

void LeaderboardsMenu::OnEnable() {
    uiRoot->topMenu->ShowBackButton(true);
    uiRoot->topMenu->ShowMenuButton(true);
    InitLabelsLangauge();
    textTimer.SetText(Util::FormatTimer(0));
    myRow->Initialize(Unranked(CUser::DISPLAY_NAME, CUser::COUNTRY));
    // While ready is false this only sets the toggles and activeList, which OnReply draws from
    // later.
    PressBtSelect(SINGLE_1);
    // The guard is set before the request, because LoadAllLeaderboards cancels it when there is no
    // connection.
    Invoke(kGuardCall, kLoadingGuardSeconds, &LeaderboardsMenu::DeferredClosePopUpLoading);
    LoadAllLeaderboards();
}

void LeaderboardsMenu::OnDisable() {
    request.reset();
    CancelInvoke(kGuardCall);
    CancelInvoke(kTimerCall);
    fillList.DestroyAllContentList();
    // Parsing appends to the boards, so rows left here would appear twice after the next showing.
    boards.clear();
    ready = false;
}

void LeaderboardsMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("LEADERBOARDS"));
    labelEndTimer.SetText(Lang::_L("END_TIME_LEADERBOARDS"));
    labelDays.SetText(Lang::_L("DAYS"));
    labelHours.SetText(Lang::_L("HOURS"));
    labelMinutes.SetText(Lang::_L("MINUTES"));
    labelSeconds.SetText(Lang::_L("SECONDS"));
    btOneCard.SetText(Lang::_L("1_CARD"));
    btThreeCard.SetText(Lang::_L("3_CARDS"));
    btCountry.SetText(Lang::_L("COUNTRIES"));
}

void LeaderboardsMenu::LoadAllLeaderboards() {
    if (!CS::Online()) {
        CancelInvoke(kGuardCall);
        return ShowConnectionError();
    }
    request = std::make_unique<PendingRequest>(this, Waiting::LoadingDialog);
    CswLogEventRequest()
        .SetEventKey(Constants::SHORTCODE_EVENT_GET_ALL_LDRBRD)
        .SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST)
        .SendOrFail(request.get(), [this](const LogEventResponse& response) { OnReply(response); });
}

void LeaderboardsMenu::OnReply(const LogEventResponse& response) {
    // A missing reply is not handled here: the loading dialog stays, and the guard, still running,
    // reports it 22 seconds after the showing.
    if (ErrorsOf(response).ContainsKey(BackendComponents::kNoReplyCode))
        return;
    CancelInvoke(kGuardCall);
    request.reset();
    if (response.HasErrors())
        return ShowConnectionError();
    // ready is still false here, so boards filled in part before a failure are not drawn.
    try {
        ParseResponse(ScriptDataOf(response));
    } catch (const BackendError& error) {
        engine::LogWarning(QString("Unreadable leaderboards: ") + error.what());
        return ShowConnectionError();
    }
    ready = true;
    ShowLeaderBoards(activeList);
    // Called once directly, because the repeating call first comes a second later.
    FormatTimer();
    InvokeRepeating(kTimerCall, 1, 1, &LeaderboardsMenu::FormatTimer);
}

/// No answer at all. An empty screen would say nothing of why, so the player is told as for a failed answer.
void LeaderboardsMenu::DeferredClosePopUpLoading() {
    request.reset();
    ShowConnectionError();
}

void LeaderboardsMenu::ParseResponse(const CswData& reply) {
    // In single precision, as the server's figure has always been read; a half goes to the even neighbour.
    constexpr float kSecondsPerMilli = 0.001F;
    // For example, 90400 milliseconds give 90 seconds, and 2500 give 2.
    endSeconds =
        static_cast<int>(std::nearbyint(static_cast<float>(NumberOf(reply, "weekEndsInMillis")) * kSecondsPerMilli));
    const CswData all = reply.GetCswData("leaderboards");
    CreateDataLeaderboardSingle(all.GetCswData("1"), SINGLE_1);
    CreateDataLeaderboardSingle(all.GetCswData("3"), SINGLE_3);
    CreateDataLeaderboardCountry(all.GetCswData("countryLdrbrd"));
}

void LeaderboardsMenu::CreateDataLeaderboardSingle(const CswData& board, const QString& typeSingle) {
    auto& [rows, own] = boards[typeSingle];
    for (const CswData& entry : board.GetCswDataList("singleLdrbrd"))
        rows.append(Ranked(entry, entry.GetString("userName"), entry.GetString("customCountry")));

    // A player without a place is recognised by the missing playerId and gets a row of zeros.
    const CswData playerRank = board.GetCswData("playerRank");
    own = playerRank.ContainsKey("playerId") ? Ranked(playerRank, CUser::DISPLAY_NAME, CUser::COUNTRY)
                                             : Unranked(CUser::DISPLAY_NAME, CUser::COUNTRY);
}

void LeaderboardsMenu::CreateDataLeaderboardCountry(const CswData& board) {
    auto& [rows, own] = boards[COUNTRY];
    if (board.ContainsKey("countryLdrbrd"))
        for (const CswData& entry : board.GetCswDataList("countryLdrbrd"))
            rows.append(CountryRow(entry));
    if (board.ContainsKey("playerCountry"))
        own = CountryRow(board.GetCswData("playerCountry"));
}

void LeaderboardsMenu::PressBtSelect(const QString& typeList) {
    // An unknown tab name leaves the current choice as it is.
    if (typeList != SINGLE_1 && typeList != SINGLE_3 && typeList != COUNTRY)
        return;
    btOneCard.SetOn(typeList == SINGLE_1);
    btThreeCard.SetOn(typeList == SINGLE_3);
    btCountry.SetOn(typeList == COUNTRY);
    activeList = typeList;
    if (ready)
        ShowLeaderBoards(typeList);
}

void LeaderboardsMenu::ShowLeaderBoards(const QString& idLeaderboard) const {
    // For a tab that has no board, value() gives an empty one without adding it to the hash.
    const Board board = boards.value(idLeaderboard);
    fillList.DestroyAllContentList();
    for (const DataRowLeaderboards& row : board.rows)
        fillList.AddElement(row);
    // Set after the clearing, which also forgets the empty text.
    fillList.SetEmptyText(Lang::_L("NO_LEADERBOARD_ROWS"));

    if (board.own)
        myRow->Initialize(*board.own);
    else
        engine::LogWarning("ERROR IN ShowLeaderBoards()");
}

void LeaderboardsMenu::FormatTimer() {
    // Shows the value and then lowers it, so 0 is shown once, and at -1 the text stops changing
    // although the calls go on.
    if (endSeconds >= 0)
        textTimer.SetText(Util::FormatTimer(endSeconds--));
}

void LeaderboardsMenu::ShowConnectionError() {
    CreatePopUpGeneric({Lang::_L("ERROR_NETWORK_LEADERBOARDS"), Lang::_L("ATTENTION"), Lang::_L("OK"),
                        [this] { CallbackPopUpNotConnection(); }},
                       kErrorId);
}

/// Going back comes first, because it is ignored while the dialog closes.
void LeaderboardsMenu::CallbackPopUpNotConnection() const {
    uiRoot->PressBackButton();
    Dialogs::Close(kErrorId);
}
