/*
 * Handles two streams of server news. A push goes through ManageMessages, which looks up its class
 * in a table and calls a static action that raises badges or fires events. The inbox arrives
 * through HandleLogin::OnLoadMessages, waits half a second and is filtered by IsWanted into
 * listDataMessage. Initialize has to run before any inbox can arrive, and a sign-in under a
 * different user id empties the list. Showing a popup marks it as read locally, then announces the
 * new unread count and tells the server.
 */
#include "backend/services/HandleMessages.h"

#include "backend/CswRequests.h"
#include "backend/connection/BackendInstance.h"
#include "backend/login/HandleLogin.h"
#include "foundation/CUser.h"
#include "foundation/Constants.h"
#include "foundation/Sound.h"
#include "foundation/UserLocalData.h"
#include "foundation/records/DataMessage.h"
#include "foundation/records/DataRequestFriends.h"
#include "modes/start/GameSelectMenu.h"
#include "social/friends/FriendsPlayerMenu.h"
#include "social/matches/MultiSelectionMenu.h"

namespace {

// The wait between the arrival of an inbox and its parsing. A change of account during it cancels
// the parsing, see OnSignedIn.
constexpr double kParseDelaySeconds = 0.5;

/// Of two facts about the platforms, the one about this platform.
bool OnThisPlatform(bool android, bool ios) {
    // Any platform value other than "AND" takes the iOS fact.
    return HandleLogin::PlatformValue() == u"AND" ? android : ios;
}

// The flag lives twice, in memory and in the saved user data, so both are set together.
void RaiseChallengeBadge() {
    GameSelectMenu::HAS_MULTI_NOTIF = true;
    UserLocalData::SaveNotifMulti("true");
}

// The flags are set before the event fires, so a subscriber that reads them already sees the new
// result.
void AnnounceChallengeResult() {
    MultiSelectionMenu::HAS_NEW_GAME_COMPLETED_MULTI = true;
    UserLocalData::SaveNewGameCompleteMulti("true");
    HandleMessages::OnNotifCompleteChallenge();
}

// One row of the dispatch table: a push whose "@class" equals the name goes to the action.
struct PushedClass {
    QStringView name;
    void (*action)(const QString& message);
    /// The member of the content that the action is given; without one it gets the whole content.
    const char* member = nullptr;
};

// Names are compared whole, so a class that has no row here is ignored. Accepted and started share
// one action, since both hand over the challenge itself.
constexpr PushedClass kPushedClasses[] = {
    {u".ChallengeIssuedMessage", HandleMessages::ActionChallengeIssuedMessage},
    {u".ChallengeChangedMessage", HandleMessages::ActionChallengeChangedMessage},
    {u".ChallengeAcceptedMessage", HandleMessages::ActionChallengeStartedMessage, "challenge"},
    {u".ChallengeStartedMessage", HandleMessages::ActionChallengeStartedMessage, "challenge"},
    {u".ChallengeWonMessage", HandleMessages::ActionChallengeWonMessage},
    {u".ChallengeLostMessage", HandleMessages::ActionChallengeLostMessage},
    {u".ChallengeDrawnMessage", HandleMessages::ActionChallengeDrawnMessage},
    {u".ScriptMessage", HandleMessages::ActionScriptMessage},
};

} // namespace

void HandleMessages::ManageMessages(const CswData& responseData, const QString& /*operation*/) {
    // A push without "message" or "content" yields an empty object here, hence an empty name that
    // matches no row.
    const CswData content = responseData.OrEmpty().ObjectOrEmpty("message").ObjectOrEmpty("content");
    const QString name = content.StringOr("@class", {});
    const auto* pushed = std::ranges::find(kPushedClasses, QStringView(name), &PushedClass::name);
    if (pushed == std::end(kPushedClasses))
        return;
    const CswData message = pushed->member ? content.GetCswData(pushed->member) : content;
    // If the named member is absent, the action gets an empty string, which
    // ActionChallengeStartedMessage checks for.
    pushed->action(message.HasData() ? message.JSON() : QString());
}

void HandleMessages::ActionChallengeIssuedMessage(const QString& /*message*/) {
    RaiseChallengeBadge();
    OnRefreshListRunnininMatch();
}

void HandleMessages::ActionChallengeChangedMessage(const QString& /*message*/) {
    OnRefreshListRunnininMatch();
    RaiseChallengeBadge();
}

void HandleMessages::ActionChallengeStartedMessage(const QString& message) {
    // Without a challenge there is nothing to start, but the list of running matches is still
    // refreshed.
    if (!message.isEmpty())
        OnStartChallenge(message);
    OnRefreshListRunnininMatch();
}

void HandleMessages::ActionChallengeWonMessage(const QString& /*message*/) {
    AnnounceChallengeResult();
}

void HandleMessages::ActionChallengeLostMessage(const QString& /*message*/) {
    AnnounceChallengeResult();
}

void HandleMessages::ActionChallengeDrawnMessage(const QString& /*message*/) {
    AnnounceChallengeResult();
}

void HandleMessages::ActionScriptMessage(const QString& message) {
    // The content arrives as JSON text and is parsed again here. Script messages with any other
    // code, or none, end at the check below without touching the badge.
    const QString code = CswData(message).StringOr("ExtCode", {});
    if (code != DataRequestFriends::FRIEND_REQUEST && code != DataRequestFriends::FRIEND_REQUEST_CONFIRMED)
        return;
    FriendsPlayerMenu::HAS_NOTIFICATIONS = true;
    UserLocalData::SaveNotifFriends("True");
    OnCheckNotifFriends(code);
}

void HandleMessages::Initialize() {
    HandleLogin::OnLoadMessages.Add(this, &HandleMessages::OnLoadMessages);
    BackendInstance::Instance()->BackendAuthenticated.Add(this, &HandleMessages::OnSignedIn);
}

void HandleMessages::DestroyAllListener() {
    HandleLogin::OnLoadMessages.Remove(this);
}

// Compares the new id with the previous one and stores it in the same step. Signing in again as
// the same user keeps the inbox, so messages already read stay read.
void HandleMessages::OnSignedIn(const QString& userId) {
    if (std::exchange(inboxOwner, userId) == userId)
        return;
    // Drops a parse that is still waiting, or the previous account's messages would land in the
    // new account's inbox.
    StopAllCoroutines();
    if (listDataMessage.isEmpty())
        return;
    // The list is swapped for an empty one first, so it holds no pointer to a message that is
    // being destroyed.
    for (DataMessage* message : std::exchange(listDataMessage, {}))
        message->Destroy();
    OnChangeReadMessages(0);
}

void HandleMessages::OnLoadMessages(const QList<BackendDataPtr>& messages) {
    StartCoroutine(DelayParseMessages(kParseDelaySeconds, messages));
}

// The list is taken by value because the routine outlives its caller; a reference could dangle
// after the wait.
engine::Routine HandleMessages::DelayParseMessages(double delay, QList<BackendDataPtr> messages) {
    co_await engine::Seconds{delay};
    ParseMessages(messages);
}

void HandleMessages::ParseMessages(const QList<BackendDataPtr>& messages) {
    // A BackendError ends the loop, so the records after the bad one are skipped while the
    // messages added earlier stay. OnReadyMessages fires either way, also when nothing was added.
    try {
        for (const BackendDataPtr& record : messages) {
            const CswData message(record);
            if (!IsWanted(message))
                continue;
            listDataMessage.append(engine::Create<DataMessage>(message.GetString("id"), this));
            listDataMessage.last()->Initialize(message);
        }
    } catch (const BackendError&) {
        engine::LogWarning("ERROR PARSE MESSAGES");
    }
    OnReadyMessages();
}

bool HandleMessages::IsWanted(const CswData& message) const {
    const CswData outer = message.GetCswData("data");
    const CswData inner = outer.GetCswData("data");
    // The fields may sit one level deeper, in a "data" within "data"; that inner one wins when it
    // has content.
    const CswData& data = inner.HasData() ? inner : outer;
    const QString type = data.StringOr("type", "NOTAVAILABLE");

    // A missing platform flag counts as true, so a message that names no platform is shown on
    // both.
    const bool forThisPlatform = OnThisPlatform(data.BooleanOr("android", true), data.BooleanOr("ios", true));
    // ParseMessages appends as it goes, so this also drops an id that is repeated within one
    // batch.
    const bool known = std::ranges::count(listDataMessage, message.GetString("id"), &DataMessage::id) > 0;
    // A request for a rating is pointless once the player has rated on this platform.
    const bool asksAgain =
        type == DataMessage::RATE_US && OnThisPlatform(CUser::HAS_RATED_ANDROID, CUser::HAS_RATED_IOS);
    return SupportCallToCtionMessage(type) && forThisPlatform && !known && !asksAgain;
}

bool HandleMessages::SupportCallToCtionMessage(const QString& value) {
    using M = DataMessage;
    // Built once, at the first call. A new message type has to be added here, or IsWanted keeps it
    // out of the inbox.
    static const QStringList codes{M::INFO,
                                   M::RATE_US,
                                   M::LINK_TO,
                                   M::TO_WEEK_WINNERS,
                                   M::WEEK_WINNERS_TO_ALL,
                                   M::THEMES_MENU,
                                   M::MATCH_COMPLETE_MENU,
                                   M::DAY_CHALLENGE_MENU,
                                   M::OPTIONS_MENU,
                                   M::OTHER_GAMES_MENU,
                                   M::VEGAS_MENU,
                                   M::MULTIPLAYER_MENU,
                                   M::PROFILE_MENU,
                                   M::STORE_MENU,
                                   M::STATS_MENU,
                                   M::FRIENDS_MENU,
                                   M::PRODUCTS_COINS,
                                   M::PRODUCTS_AVATARS,
                                   M::PRODUCTS_REMOVE_ADS};
    return codes.contains(value);
}

int HandleMessages::TotMessageNotRead() const {
    return static_cast<int>(std::ranges::count(listDataMessage, 0, &DataMessage::read));
}

// Searches from the back, because new messages are appended. With two unread popups, the first
// call returns the later one and announces one fewer unread, and the next call returns the earlier
// one.
DataMessage* HandleMessages::GetDataLastPopUpMessageNoRead() {
    const auto newest = std::find_if(listDataMessage.crbegin(), listDataMessage.crend(), [](const DataMessage* each) {
        return each->popup && each->read == 0 && OnThisPlatform(each->android, each->ios);
    });
    if (newest == listDataMessage.crend())
        return nullptr;
    DataMessage* message = *newest;
    // Has to come before the report, which counts the messages that are still unread.
    message->read = 1;
    CallServerReadMessage(message->id);
    return message;
}

void HandleMessages::CallServerReadMessage(const QString& idMessage) {
    // The count comes from the local list, so badges change at once and do not wait for the
    // server.
    OnChangeReadMessages(TotMessageNotRead());
    CswLogEventRequest()
        .SetEventKey(Constants::SHORTCODE_READ_MESSAGE)
        .SetEventAttribute("messageId", idMessage)
        .Send();
}

void HandleMessages::UpdateGlobalVolume(float step) {
    // The sum is clamped: from 0.9, a step of 0.25 gives 1, not 1.15.
    Sound::CORRECTION_VOLUME_GLOBAL = std::clamp(Sound::CORRECTION_VOLUME_GLOBAL + step, 0.0F, 1.0F);
    engine::LogInfo("CORRECTION_VOLUME_GLOBAL: " + QString::number(Sound::CORRECTION_VOLUME_GLOBAL));
}
