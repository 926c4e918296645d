/*
 * Works on the front call of the queue only, with an Attempt marking it as under way. Its answer
 * or its time-out, whichever comes first, reaches FinishFirst, which removes the call, starts the
 * next and then runs the callback.
 */
#include "platform/backend/CallQueue.h"

#include "engine/Clock.h"
#include "platform/Agenda.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

namespace platform {
namespace {

constexpr double kTimeout = 15;
/// What a call still gets when it has spent its time behind one that was never answered.
constexpr double kShortestTimeout = 2;
constexpr std::size_t kMaxWaiting = 128;
constexpr int kFlushMillis = 1000;

} // namespace

void CallQueue::Send(Transport::Call call, Transport::OnReply onReply) {
    if (waiting.size() == kMaxWaiting)
        return Later(this, [onReply] { onReply({}); });
    waiting.push_back({std::move(call), std::move(onReply), engine::Time() + kTimeout});
    if (!attempt)
        SendFirst();
}

void CallQueue::SendFirst() {
    attempt = std::make_unique<Attempt>();
    const Waiting& first = waiting.front();
    // The deadline runs from Send: a call that waited 10 seconds has 5 left, and one that waited
    // 14 gets 2 instead of 1.
    Later(
        attempt.get(), [this] { FinishFirst({}); }, std::max(first.deadline - engine::Time(), kShortestTimeout));
    attempt->line = transport.Post(first.call, [this](const Transport::Reply& reply) {
        attempt->isAnswered = true;
        // Put off because a transport may answer inside Post, as the embedded one does; finishing
        // there would destroy the attempt before its line is assigned.
        Later(attempt.get(), [this, reply] { FinishFirst(reply); });
    });
}

void CallQueue::FinishFirst(const Transport::Reply& reply) {
    const Transport::OnReply onReply = std::move(waiting.front().onReply);
    MoveOn(); // first, so that a callback that throws cannot stall the queue
    onReply(reply);
}

void CallQueue::MoveOn() {
    waiting.pop_front();
    attempt.reset();
    if (!waiting.empty())
        SendFirst();
}

void CallQueue::Flush() {
    const QDeadlineTimer patience(kFlushMillis);
    while (attempt && !patience.hasExpired()) {
        // The put-off answer needs a frame that no longer comes, so the flag is read directly and
        // MoveOn drops the call without its callback.
        if (attempt->isAnswered) {
            MoveOn();
        } else {
            QThread::msleep(1);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
}

} // namespace platform
