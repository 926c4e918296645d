// Calls one callback over and over, for as long as this object lives.
#pragma once

#include "engine/Callback.h"
#include "engine/Object.h"

namespace BackendComponents {

class invoker : public engine::Object {
public:
    /// The first call comes after one interval, in seconds.
    void setup(engine::Callback<> repeated, double interval) {
        callback = std::move(repeated);
        InvokeRepeating("invoked", interval, interval, &invoker::invoked);
    }

    void invoked() const { callback(); }

private:
    engine::Callback<> callback;
};

} // namespace BackendComponents
