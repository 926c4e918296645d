/*
 * Keeps one static object, made at the first call.
 */
#include "engine/Callback.h"

namespace engine {

const QObject* ProcessOwner() {
    static const QObject owner;
    return &owner;
}

} // namespace engine
