// The operations of OnlineServices that concern the player's own account: coins, mails, the rating and records.
#include "backend/connection/BackendInstance.h"
#include "backend/connection/OnlineManager.h"
#include "backend/login/HandleLogin.h"
#include "backend/services/OnlineServices.h"
#include "backend/services/ServiceRequest.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/Window.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/menus/UI_Root.h"
#include "platform/Services.h"

namespace {

// "AND" becomes "[ANDROID]"; any other value is bracketed as it is.
QString PlatformTag() {
    const QString platform = HandleLogin::PlatformValue();
    return "[" + (platform == u"AND" ? "ANDROID" : platform) + "]";
}

// The leading line breaks set the block apart from the player's own text, which comes right before
// it.
QString PlayerBlock() {
    return "\n\n\nVERSION GAME: " + Constants::VERSION + "\nUSER ID: " + CUser::USERID;
}

// Each line starts with its own line break, so the block can be appended directly to any text. The
// graphics version is asked of the main window at the time of the call.
QString DeviceBlock() {
    const platform::Device& device = platform::Services::Current().device;
    const std::pair<QString, QString> lines[] = {
        {"DEVICE MODEL", device.model},
        {"DEVICE NAME", device.name},
        {"DEVICE OS", device.operatingSystem},
        {"DEVICE TYPE", device.type},
        {"GRAPHICS DEVICE NAME", device.graphicsName},
        {"GRAPHICS DEVICE VENDOR", device.graphicsVendor},
        {"GRAPHICS DEVICE VERSION", platform::Device::GraphicsVersion(engine::Runtime::Current().MainWindow())},
        {"GRAPHICS MEMORY SIZE", QString::number(device.graphicsMemoryMegabytes)},
        {"PROCESSOR TYPE", device.processor},
    };
    QString block;
    for (const auto& [label, value] : lines)
        block += "\n" + label + ": " + value;
    return block;
}

/// An empty sender stands for the game's own address.
CswLogEventRequest Mail(const QString& sender, const QString& subjectTags, const QString& text) {
    return CswLogEventRequest()
        .SetEventKey(Constants::SHORTCODE_SEND_MAIL)
        .SetEventAttribute("MAIL_FROM", sender.isEmpty() ? platform::Services::Current().settings.supportMail : sender)
        .SetEventAttribute("SUBJECT", subjectTags + " Rendello: from " + CUser::DISPLAY_NAME)
        .SetEventAttribute("TEXT_MAIL", text)
        .SetEventAttribute("USERNAME", CUser::DISPLAY_NAME);
}

// Both events are captured by reference and used when the reply comes, so they must outlive the
// request; the callers pass static members. Offline, nothing is sent and onFail fires before this
// returns.
void SendMail(CswLogEventRequest mail, engine::Event<>& onSuccess, engine::Event<>& onFail) {
    if (!CS::Online())
        return onFail();
    mail.SendOrFail(OnlineServices::instance.Get(), [&onSuccess, &onFail](const LogEventResponse& response) {
        (response.HasErrors() ? onFail : onSuccess)();
    });
}

} // namespace

// Spending needs a connection: it is refused while offline, whereas EventAddCoins marks its
// request as durable and has no such check.
void OnlineServices::EventUseCoins(int quantity, const QString& reason) {
    if (!CS::Online())
        return OnError(ERROR_CONNECT);
    TimedEvent(SHORTCODE_USE_COINS)
        .SetEventAttribute("qty", quantity)
        .SetEventAttribute("reason", reason)
        .SendOrFail(this, [](const LogEventResponse& response) {
            constexpr KnownError kErrors[] = {{"INSUFFICIENT_FUNDS", ERROR_INSUFFICIENT_FUNDS}};
            const CswData scriptData = ScriptDataOf(response);
            const std::optional<int> coins = scriptData.GetInt("newValue");
            // A reply without errors still fails when "newValue" is missing or is not an integer,
            // so subscribers never store a made-up balance.
            if (response.HasErrors() || !scriptData.ContainsKey("newValue") || !coins)
                OnError(ErrorIn(response, kErrors, ERROR_CONNECT));
            else
                OnSuccessGetCoins(*coins);
        });
}

void OnlineServices::Awake() {
    // An object that does not become the instance does not subscribe, so a duplicate would not
    // refresh the bar a second time.
    if (engine::BecomeInstance(instance, this))
        BackendInstance::Instance()->CoinMovesAnswered.Add(this, &OnlineServices::OnCoinMovesAnswered);
}

void OnlineServices::OnCoinMovesAnswered() {
    // The answer may come while there is no UI root, and then there is no bar to refresh.
    if (UI_Root::Current())
        UI_Root::Current()->UpdateAndParseUserDetails(false);
}

void OnlineServices::EventAddCoins(int coins) {
    // A durable request can be left to the queue, hence no online check. In this class
    // AfterDurableSend follows every durable send, so a new one should call it too.
    TimedEvent(SHORTCODE_ADD_COINS).SetEventAttribute("COINS", coins).SetDurable(true).Send();
    OnlineManager::AfterDurableSend();
}

void OnlineServices::SendMailContact(const QString& mail, const QString& message) {
    // The order makes up the mail: the player's message, version and user id, language, then the
    // device.
    const QString text = message + PlayerBlock() + "\nLANG: " + Lang::LanguagePrefix + DeviceBlock();
    SendMail(Mail(mail, PlatformTag(), text), OnSuccessSendMailSupport, OnFailSendMailSupport);
}

void OnlineServices::SendMailRating(int value, const QString& feedback) {
    const QString text =
        "RATE: " + QString::number(value) + "\n\nFEEDBACK: " + feedback + PlayerBlock() + DeviceBlock();
    // Offline, the feedback is dropped and not queued. The empty sender selects the support
    // address from the settings.
    if (CS::Online())
        Mail({}, "[RATING]" + PlatformTag(), text).Send();
}

void OnlineServices::SendReportChat(const QString& message) {
    // Unlike the other mails, this one gets no version or device block; the message is sent as
    // given. The player's name still travels in the subject and in USERNAME.
    SendMail(Mail({}, "[CHAT]", message), OnSuccessSendChatReport, OnFailSendChatReport);
}

void OnlineServices::SaveRatingOnServer(int value) {
    CswChangeUserDetailsRequest()
        .SetScriptData({{"ratedAndroid", QString::number(value)}})
        .Send(this, [](const BackendTypedResponse& response) {
            if (!response.HasErrors())
                CUser::HAS_RATED_ANDROID = true;
        });
}

namespace {

// Shared by both overloads of Event_Get_Prompt, so that they send the same attributes and are both
// durable. The flag is sent as a number of cards: true gives 1, false gives 3.
CswLogEventRequest AdPrompt(const QString& typeGame, bool isKlondike_1, int optIn) {
    return TimedEvent(OnlineServices::SHORTCODE_AD_PROMPT)
        .SetEventAttribute("TYPE_GAME", typeGame)
        .SetEventAttribute("OPTION_CARDS", isKlondike_1 ? 1 : 3)
        .SetEventAttribute("OPT_IN", optIn)
        .SetDurable(true);
}

} // namespace

void OnlineServices::Event_Get_Prompt(const QString& typeGame, bool isKlondike_1, int optIn) {
    AdPrompt(typeGame, isKlondike_1, optIn).Send();
    OnlineManager::AfterDurableSend();
}

void OnlineServices::Event_Get_Prompt(const QString& typeGame, bool isKlondike_1, int optIn,
                                      const engine::Callback<const LogEventResponse&>& onReply) {
    // The callback is copied into the lambda because the caller's reference may be gone when the
    // reply comes. Its owner is passed as the request's owner, not this object.
    AdPrompt(typeGame, isKlondike_1, optIn).SendOrFail(onReply.OwnerObject(), [onReply](const LogEventResponse& reply) {
        onReply(reply);
    });
    OnlineManager::AfterDurableSend();
}

void OnlineServices::Event_Profile_Migration(int migration) {
    TimedEvent(SHORTCODE_PROFILE_MIGRATION)
        .SetEventAttribute("pendingMigration", migration)
        .Send(this, [](const LogEventResponse& response) {
            // The stored marker is cleared after the server has accepted the migration; after an
            // error it keeps its value.
            if (!response.HasErrors())
                engine::Prefs().SetInt("pendingMigration", 0);
        });
}

void OnlineServices::SendLogToServer(const QString& datetime, const QString& message) {
    // No reply handler is attached, so a failed log goes unnoticed here.
    TimedEvent(SHORTCODE_CLIENT_LOG).SetEventAttribute("datetime", datetime).SetEventAttribute("log", message).Send();
}
