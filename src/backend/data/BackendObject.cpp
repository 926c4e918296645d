/*
 * Parses JSON text into a BackendObject, answering null both for a value that is not an object and
 * for the BackendError of a broken escape.
 */
#include "backend/data/BackendObject.h"

#include "backend/data/BackendError.h"
#include "backend/data/BackendJson.h"

namespace BackendComponents {

std::shared_ptr<BackendObject> BackendObject::FromJson(const QString& json) {
    try {
        const QVariant value = BackendJson::From(json);
        const auto* object = tryCast<Dictionary>(value);
        return object ? std::make_shared<BackendObject>(*object) : nullptr;
    } catch (const BackendError&) {
        return nullptr;
    }
}

} // namespace BackendComponents
