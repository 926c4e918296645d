// Sends calls one at a time and in order, since an account request closely follows the result that it must show. Each
// call is answered exactly once, on a later frame, and none is ever sent twice.
#pragma once

#include "platform/backend/Transport.h"

#include <QObject>

#include <deque>

namespace platform {

class CallQueue : public QObject {
public:
    explicit CallQueue(Transport& transport) : transport(transport) {}

    /// The answer is "unreachable" after 15 seconds without one, and at once when too many calls are waiting.
    void Send(Transport::Call call, Transport::OnReply onReply);

    /// For the end of the program, when no more frames run: gives the waiting calls a moment to reach the server.
    /// None of them is answered.
    void Flush();

    [[nodiscard]] bool IsIdle() const { return waiting.empty(); }

private:
    struct Waiting {
        Transport::Call call;
        Transport::OnReply onReply;
        double deadline;
    };

    /// The first waiting call while it is under way. It owns its time-out and its queued answer.
    struct Attempt : QObject {
        std::unique_ptr<Transport::Line> line;
        bool isAnswered = false;
    };

    void SendFirst();
    void MoveOn();
    void FinishFirst(const Transport::Reply& reply);

    Transport& transport;
    std::deque<Waiting> waiting;
    std::unique_ptr<Attempt> attempt;
};

} // namespace platform
