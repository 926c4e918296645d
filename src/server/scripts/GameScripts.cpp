/*
 * Handles the game requests: dealing, settling results, the daily challenge calendar, statistics
 * and leaderboards. Handlers check and convert the client's fields, then leave the rules to the
 * games, daily, statistics and leaderboards areas. A finished game of whichever type comes in
 * through Score, which picks the area function by TYPE_GAME.
 */
#include "server/areas/Daily.h"
#include "server/areas/Games.h"
#include "server/areas/Leaderboards.h"
#include "server/areas/Players.h"
#include "server/areas/Statistics.h"
#include "server/scripts/Scripts.h"

namespace server {
namespace {

// QDate gives an invalid date when the text does not fit the format, and Require turns that into
// kInvalidRequest. Parts the format lacks take Qt's defaults, so "202403" read as yyyyMM becomes 1
// March 2024.
QDate ReadDate(const Input& input, const char* name, const QString& format) {
    const QDate date = QDate::fromString(input.Text(name), format);
    Require(date.isValid(), kInvalidRequest);
    return date;
}

Reply DealSingle(Context& context, PlayerId player, const Input& input) {
    return {games::DealSingle(context, player, input.Number("level", 1, deals::kLevelCount))};
}

// TYPE is the number of the stake, from 1 to kVegasStakes; Score reads it with the same range when
// the stake is settled.
Reply OpenVegasStake(Context& context, PlayerId player, const Input& input) {
    return {games::OpenVegasStake(context, player, input.Number("TYPE", 1, games::kVegasStakes))};
}

// LEVEL and ID_SEQ are read only when the flag is 1, so a client that made its own deal may leave
// them out. An empty result therefore means "not dealt by the server", not an error.
std::optional<Deal> ServerDeal(const Input& input) {
    if (input.Number("SEQUENCE_FROM_SERVER", 0, 1) == 0)
        return std::nullopt;
    return Deal{input.Number("LEVEL"), input.NumberText("ID_SEQ")};
}

Reply Score(Context& context, PlayerId player, const Input& input) {
    const QString type = input.Text("TYPE_GAME");
    // These three are read before the type is looked at, so they are required for each type,
    // although a Vegas result makes no use of the seconds and a daily one none of the points.
    const bool won = input.FlagText("COMPLETE");
    const int points = input.Number("POINTS");
    const int seconds = input.Number("TIME_MATCH");
    if (type == "SINGLE") {
        // OPTION_CARDS is the number of cards drawn at a time, so "1" means DrawOne and, with only
        // "3" left, anything else means DrawThree.
        const Mode mode = input.OneOf("OPTION_CARDS", {"1", "3"}) == "1" ? Mode::DrawOne : Mode::DrawThree;
        games::FinishSingle(context, player,
                            {mode, ServerDeal(input), won, points, seconds, input.OptionalText("DATETIME")});
    } else if (type == "VEGAS") {
        games::SettleVegasStake(context, player, {input.Number("TYPE", 1, games::kVegasStakes), won, points});
    } else {
        // The last branch also catches unknown types, which fail here before any result is
        // recorded.
        Require(type == "CHALLENGE_DAY");
        daily::FinishDay(context, player, ReadDate(input, "ID_DAY", "yyyyMMdd"), won, seconds);
    }
    return {};
}

Reply AnswerAdOffer(Context& context, PlayerId player, const Input& input) {
    // OPT_IN must be 0 or 1, and becomes the yes or no of the answer.
    games::AnswerAdOffer(context, player, input.Number("OPT_IN", 0, 1) == 1);
    return {};
}

Reply Calendar(Context& context, PlayerId player, const Input&) {
    return {daily::Calendar(context, player)};
}

Reply DealDay(Context& context, PlayerId player, const Input& input) {
    // Here the date comes as three separate numbers in text form, not as one string for ReadDate.
    // Months count from 1, so 2024, 3 and 5 mean 5 March 2024.
    return {daily::DealDay(context, player,
                           QDate(input.NumberText("YEAR"), input.NumberText("MONTH"), input.NumberText("DAY")))};
}

Reply ClearDayLock(Context& context, PlayerId player, const Input&) {
    daily::ClearLock(context, player);
    return {};
}

Reply RewardMonth(Context& context, PlayerId player, const Input& input) {
    // The month is passed on as the date of its first day.
    daily::RewardMonth(context, player, ReadDate(input, "ID_MONTH", "yyyyMM"));
    return {};
}

Reply OwnStatistics(Context& context, PlayerId player, const Input&) {
    return {{{"stats", statistics::Overview(context, player)}}};
}

Reply OpponentStatistics(Context& context, PlayerId player, const Input& input) {
    const PlayerId opponent = players::Named(context, input.Text("oppPlayerId"));
    return {{{"opponentStats", statistics::OfOpponent(context, player, opponent)}}};
}

Reply Leaderboards(Context& context, PlayerId player, const Input&) {
    return {leaderboards::Standings(context, player)};
}

} // namespace

// The names are what clients send, so changing one breaks the clients that use it; the handlers
// behind them can be renamed freely.
ScriptTable GameScripts() {
    return {
        {"events/SEND_SEQUENCE_TO_CLIENT", DealSingle},
        {"events/CHECK_COINS_VEGAS", OpenVegasStake},
        {"events/SCORE", Score},
        {"events/AD_PROMPT", AnswerAdOffer},
        {"events/CONNECT_CHALLENGE_DAYS", Calendar},
        {"events/SEND_SEQUENCE_DAY_TO_CLIENT", DealDay},
        {"events/RESET_TIMER_DAY_CHALLENGE", ClearDayLock},
        {"events/REWARD_COMPLETE_MONTH", RewardMonth},
        {"events/GET_STATS", OwnStatistics},
        {"events/GET_OPPONENT_STATS", OpponentStatistics},
        {"events/GET_ALL_LDRBRD", Leaderboards},
    };
}

} // namespace server
