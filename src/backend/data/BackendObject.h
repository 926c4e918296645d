// A record that names its type in "scriptName": the body of a request, or a reply.
#pragma once

#include "backend/data/BackendRequestData.h"

namespace BackendComponents {

class BackendObject : public BackendRequestData {
public:
    BackendObject() = default;
    explicit BackendObject(Dictionary dictionary) : BackendRequestData(std::move(dictionary)) {}
    explicit BackendObject(const QString& type) { AddString("scriptName", type); }
    explicit BackendObject(const BackendData& record) : BackendRequestData(record) {}

    /// Null when the text is not a JSON object.
    static std::shared_ptr<BackendObject> FromJson(const QString& json);

    [[nodiscard]] QString Type() const { return GetString("scriptName"); }
};

} // namespace BackendComponents
