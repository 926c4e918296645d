/*
 * Logs each use of script data on a log event, then lets the base attach it.
 */
#include "backend/requests/Requests.h"

namespace BackendComponents {

LogEventRequest& LogEventRequest::SetScriptData(const BackendRequestData& data) {
    engine::LogInfo("BackendRequests: LogEventRequest: SetScriptData:");
    return BackendTypedRequest::SetScriptData(data);
}

} // namespace BackendComponents
