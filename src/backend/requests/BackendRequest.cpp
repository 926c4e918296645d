/*
 * Sends a request through BackendInstance and sorts what comes back. The one-callback form hands
 * on the whole reply, while the two-callback form lets Route choose between success and error.
 * When no reply comes, NoReplyHandler either stays silent or reports an error, as the sender
 * chose.
 */
#include "backend/requests/BackendRequest.h"

#include "backend/connection/BackendInstance.h"
#include "backend/requests/BackendTypedResponse.h"

namespace BackendComponents {
namespace {

using Callback = BackendRequest::Callback;

std::function<void()> NoReplyHandler(NoReply noReply, Callback error) {
    return [noReply, error = std::move(error)] {
        if (noReply == NoReply::AsError)
            error(std::make_shared<BackendData>(Dictionary{{"error", Dictionary{{kNoReplyCode, kNoReplyCode}}}}));
    };
}

/// False when the reply is neither a success nor an error.
bool Route(const BackendDataPtr& reply, const Callback& success, const Callback& error) {
    if (IsErrorReply(*reply)) {
        error(reply);
        return true;
    }
    const BackendDataPtr data = reply->GetObject("data");
    // A reply such as {"status": 200} with no "data" is no error, yet holds nothing to deliver.
    // False makes Send treat it as if no reply had come, so a Silent sender hears nothing.
    if (!reply->ContainsKey("status") || !data || !data->ContainsKey("response"))
        return false;
    success(data->GetForceObject("response"));
    return true;
}

} // namespace

QString BackendRequest::ScriptName() const {
    return Type() == u"LogEventRequest" ? "events/" + GetString("eventKey") : "ootb/" + Type();
}

void BackendRequest::Send(const Callback& callback, NoReply noReply) const {
    BackendInstance::Instance()->SendScriptRequest(DeepCopy(), callback, NoReplyHandler(noReply, callback));
}

void BackendRequest::Send(const Callback& success, const Callback& error, NoReply noReply) const {
    const auto onNoReply = NoReplyHandler(noReply, error);
    const auto onReply = [=](const BackendDataPtr& reply) {
        if (!Route(reply, success, error))
            onNoReply();
    };
    BackendInstance::Instance()->SendScriptRequest(DeepCopy(), onReply, onNoReply);
}

} // namespace BackendComponents
