/*
 * Tells error replies from good ones and unwraps the script's response for the typed readers.
 */
#include "backend/requests/BackendTypedResponse.h"

namespace BackendComponents {
namespace {

constexpr int kStatusOk = 200;

bool HasBadStatus(const BackendData& reply) {
    return reply.ContainsKey("status") && reply.GetNumber("status") != kStatusOk;
}

} // namespace

bool IsErrorReply(const BackendData& reply) {
    return reply.ContainsKey("error") || HasBadStatus(reply);
}

BackendTypedResponse::BackendTypedResponse(const BackendDataPtr& reply) : response(reply) {
    // `failed` keeps its initial true, so a null reply counts as an error.
    if (!reply)
        return;
    // Without this wrapper the reply itself stays the record, which lets items inside a response
    // use the same class.
    if (const BackendDataPtr data = reply->GetBackendData("data"); data && data->ContainsKey("response"))
        response = data->GetBackendData("response");
    failed = !response || response->ContainsKey("error") || IsErrorReply(*reply);
}

const BackendData& BackendTypedResponse::Record() const {
    static const BackendData empty;
    return response ? *response : empty;
}

} // namespace BackendComponents
