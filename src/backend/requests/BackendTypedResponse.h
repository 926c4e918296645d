// The base of every typed reply, and of the items inside one: it unwraps "data"."response" once and reads from there.
#pragma once

#include "backend/data/BackendData.h"

namespace BackendComponents {

/// Whether the record has an "error" member, or a "status" other than 200.
bool IsErrorReply(const BackendData& reply);

class BackendTypedResponse {
public:
    explicit BackendTypedResponse(const BackendDataPtr& reply = nullptr);

    /// Null when the script returned no object.
    [[nodiscard]] BackendDataPtr BaseData() const { return response; }
    [[nodiscard]] Dictionary JSONData() const { return Record().BaseData(); }
    [[nodiscard]] QString JSONString() const { return response ? response->JSON() : "null"; }
    [[nodiscard]] QString ToString() const { return JSONString(); }

    /// The test to make before reading anything else.
    [[nodiscard]] bool HasErrors() const { return failed; }
    // Null when missing; ErrorsOf() and ScriptDataOf() give views that are empty instead.
    [[nodiscard]] BackendDataPtr Errors() const { return Record().GetBackendData("error"); }
    [[nodiscard]] BackendDataPtr ScriptData() const { return Record().GetBackendData("scriptData"); }
    [[nodiscard]] QString RequestId() const { return Record().GetString("requestId"); }

protected:
    /// The response, or an empty record in place of an absent one.
    [[nodiscard]] const BackendData& Record() const;

private:
    BackendDataPtr response;
    bool failed = true;
};

} // namespace BackendComponents
