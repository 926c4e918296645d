// The lobby's side of the real-time channel: it passes pushed messages on, and tells the server how a search ended.
#include "social/matches/MultiSelectionMenu.h"

#include "backend/connection/RealTimeManager.h"
#include "backend/services/HandleMessages.h"
#include "backend/services/OnlineServicesMulti.h"
#include "backend/services/ServiceRequest.h"
#include "foundation/CUser.h"

namespace {

/// Both players hear of a match. Only the one whose opponent is in this team reports it, so it is made once.
constexpr auto kReportedTeam = "tm_1";
// Compared with the code in the reason of a DISBANDED message. A message without a code reads as 0
// and reports nothing.
constexpr int kReasonNobodyFound = 80100;

// Returns the request unsent, so that a caller can add attributes; each caller must call Send
// itself. It reads lobbyId at once, so that has to be set beforehand.
auto MatchEvent(const QString& type) {
    auto request = TimedEvent(OnlineServicesMulti::SHORTCODE_MATCH_EVENT_HANDLER);
    request.SetEventAttribute("type", type).SetEventAttribute("lobbyId", MultiSelectionMenu::lobbyId);
    return request;
}

void ReportMatchFound(const CswData& lobby) {
    if (!lobby.GetDataList("members"))
        return;
    const QList<CswData> members = lobby.GetCswDataList("members");
    // Takes the first member whose profile is not the player's own. With player A in tm_1 and B in
    // tm_2, B finds A and reports the match, while A finds B and sends nothing. If nobody else is
    // listed the search gives end(), which is tested before the team is read.
    const auto opponent = std::ranges::find_if(
        members, [](const CswData& member) { return member.StringOr("profileId", {}) != CUser::USERID; });
    if (opponent != members.end() && opponent->StringOr("team", {}) == kReportedTeam)
        MatchEvent("MatchFound").SetEventAttribute("opponentId", opponent->StringOr("profileId", {})).Send();
}

} // namespace

void MultiSelectionMenu::AttachToChannel() {
    RealTimeManager::ResetRTTCallback();
    RealTimeManager::OnLobbyCallback.Add(engine::ProcessOwner(), &OnLobbyCallback);
    RealTimeManager::OnEventCallback.Add(engine::ProcessOwner(), &OnEventCallback);
}

void MultiSelectionMenu::OnLobbyCallback(const QString& json) {
    // Other operations, and messages without a lobbyId, leave the stored lobby as it is.
    // STATUS_UPDATE and MEMBER_JOIN only store the id; the other two can also lead to a report.
    static const QStringList kOperations{"STATUS_UPDATE", "MEMBER_JOIN", "STARTING", "DISBANDED"};
    const CswData message(json);
    const QString operation = message.StringOr("operation", {});
    const CswData data = message.ObjectOrEmpty("data");
    if (!kOperations.contains(operation) || !data.ContainsKey("lobbyId"))
        return;

    // Stored before the branches below, because MatchEvent puts it into the report.
    lobbyId = data.StringOr("lobbyId", {});
    if (operation == u"STARTING")
        ReportMatchFound(data.ObjectOrEmpty("lobby"));
    else if (operation == u"DISBANDED" && data.ObjectOrEmpty("reason").IntOr("code", 0) == kReasonNobodyFound)
        MatchEvent(OnlineServicesMulti::SHORTCODE_MATCH_NOT_FOUND).Send();
}

// Sorts pushed messages by service: messaging goes to HandleMessages with its data and operation,
// rtt is only logged, and anything else is dropped.
void MultiSelectionMenu::OnEventCallback(const QString& json) {
    const CswData message(json);
    const QString service = message.StringOr("service", {});
    if (service == u"messaging")
        HandleMessages::instance->ManageMessages(message.GetCswData("data"), message.StringOr("operation", {}));
    else if (service == u"rtt")
        engine::LogInfo(json);
}
