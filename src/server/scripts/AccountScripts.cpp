/*
 * Answers the requests about a player's account, inbox, presence and client version. A handler
 * takes its values out of the Input, passes them to the functions of an area such as account or
 * inbox, and wraps the result in a Reply, which is empty where the client needs no data. The table
 * at the end ties request names to handlers, and a name reaches a handler only through it.
 */
#include "server/Realtime.h"
#include "server/areas/Account.h"
#include "server/areas/Inbox.h"
#include "server/areas/Store.h"
#include "server/areas/Texts.h"
#include "server/scripts/Scripts.h"

namespace server {
namespace {

constexpr int kMostStars = 5;

// The order matters: the visit is noted and unused credits are granted before Details and Summary
// are read, so the reply is built after those changes. Messages are added only when getMessages is
// set.
Reply AccountDetails(Context& context, PlayerId player, const Input& input) {
    const Input options = input.OptionalObject("scriptData");
    account::NoteVisit(context, player, options.OptionalText("lang"), options.OptionalFlag("showSkins"));
    store::GrantUnusedCredits(context, player);
    QJsonObject details = account::Details(context, player);
    if (options.OptionalFlag("getMessages"))
        details["messages"] = inbox::Messages(context, player);
    return {details, account::Summary(context, player)};
}

// A member that is absent leaves its detail alone, so one request can change a single thing or
// several. The display name sits at the top level of the request, the rest in scriptData, which is
// finally handed whole to StorePreferences, including the members already handled here.
Reply ChangeUserDetails(Context& context, PlayerId player, const Input& input) {
    const Input changes = input.OptionalObject("scriptData");
    if (input.Has("displayName"))
        account::ChangeName(context, player, input.Text("displayName"));
    if (changes.Has("changeCountry"))
        account::ChangeCountry(context, player, changes.Text("changeCountry"));
    if (changes.Has("avatar"))
        account::ChangeAvatar(context, player, changes.Text("avatar"));
    if (changes.Has("gender"))
        account::ChangeGender(context, player, changes.Text("gender"));
    // The rating arrives as text holding a number, and must lie between 1 and kMostStars.
    if (changes.Has("ratedAndroid"))
        account::Rate(context, player, changes.NumberText("ratedAndroid", 1, kMostStars));
    account::StorePreferences(context, player, changes.Json());
    return {};
}

Reply CheckNewVersion(Context& context, PlayerId, const Input& input) {
    const int version = input.Number("version");
    const QString language = input.OptionalText("lang");
    // With a minimum of 10 and a latest of 12, version 9 gets "force", 11 gets "true" and 12 gets
    // "false". Being too old wins even if the latest version is configured below the minimum. The
    // answers are strings, not JSON booleans.
    const bool isTooOld = version < context.settings.minimumVersion;
    if (!isTooOld && version >= context.settings.latestVersion)
        return {{{"update", "false"}}};
    return {{{"update", isTooOld ? "force" : "true"},
             {"title", texts::kUpdateTitle.In(language)},
             {"message", (isTooOld ? texts::kUpdateRequired : texts::kUpdateAdvised).In(language)}}};
}

/// Nothing sends push notifications to devices, so there is nothing to keep.
Reply RegisterForPush(Context&, PlayerId, const Input&) {
    return {};
}

// The flag is a template argument so that connecting and disconnecting each get a plain function
// that fits the script table.
template <bool isAway>
Reply SetAway(Context& context, PlayerId player, const Input&) {
    // The callback runs after this function has returned, so it holds the player by value and a
    // reference to the realtime object itself, not to the local parameter names.
    context.db.AfterCommit([&realtime = context.realtime, player] { realtime.SetAway(player, isAway); });
    return {};
}

Reply ReadMessage(Context& context, PlayerId player, const Input& input) {
    inbox::MarkRead(context, player, input.Text("messageId"));
    return {};
}

// Only the text of the mail is required; sender, subject and user name may be left out.
Reply SendMail(Context& context, PlayerId player, const Input& input) {
    inbox::PostMail(context, player,
                    {input.OptionalText("MAIL_FROM"), input.OptionalText("SUBJECT"), input.Text("TEXT_MAIL"),
                     input.OptionalText("USERNAME")});
    return {};
}

} // namespace

ScriptTable AccountScripts() {
    return {
        {"ootb/AccountDetailsRequest", AccountDetails},
        {"ootb/ChangeUserDetailsRequest", ChangeUserDetails},
        {"ootb/PushRegistrationRequest", RegisterForPush},
        {"ootb/PLAYER_CONNECT", SetAway<false>},
        {"ootb/PLAYER_DISCONNECT", SetAway<true>},
        {"events/CHECK_NEW_VERSION", CheckNewVersion},
        {"events/READ_MESSAGE", ReadMessage},
        {"events/SEND_MAIL", SendMail},
    };
}

} // namespace server
