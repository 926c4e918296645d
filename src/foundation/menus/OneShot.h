// Waits for the outcome of one request to a service. It shows the spinner, and the first of its events to be raised
// ends all its subscriptions, closes the spinner and runs that event's handler:
//
//     OneShot(this).On(OnlineServices::OnSuccessFriendRequest, &Row::OnSent).OrShowError(OnlineServices::OnError,
//     "id"); OnlineServices::instance->EventFriendRequest(idUser);
//
// The wait ends with its owner. Asking again before the answer has come replaces the earlier wait.
#pragma once

#include "engine/Event.h"
#include "foundation/menus/Dialogs.h"

/// What the player sees meanwhile.
enum class Waiting { Spinner, LoadingDialog, Silently };

/// The owner of a OneShot's subscriptions: destroying it ends them all, and closes the spinner.
class PendingRequest : public QObject {
    Q_OBJECT
public:
    PendingRequest(QObject* owner, Waiting waiting);
    ~PendingRequest() override;

    /// Ends every wait of `owner` without an outcome, for a screen that is left before its answer has come.
    static void CancelAll(const QObject& owner);
    /// Whether `owner` waits for an answer.
    static bool IsWaiting(const QObject& owner);

    /// A request is known by the first event it listens to.
    void Identify(const void* event);

private:
    Waiting waiting;
    const void* firstEvent = nullptr;
};

template <class Owner>
class OneShot {
public:
    explicit OneShot(Owner* owner, Waiting waiting = Waiting::Spinner)
        : owner(owner), pending(new PendingRequest(owner, waiting)) {}

    /// `handler` is a member of the owner or any callable; it takes all the event's arguments, or none.
    template <class... Args, class Handler>
    OneShot& On(engine::Event<Args...>& event, Handler handler) {
        pending->Identify(&event);
        event.Add(pending, [request = pending, outcome = engine::Callback<Args...>(owner, handler)](Args... args) {
            delete request;
            outcome(args...);
        });
        return *this;
    }

    /// An outcome that only ends the wait.
    template <class... Args>
    OneShot& On(engine::Event<Args...>& event) {
        return On(event, [] {});
    }

    /// An outcome that shows the standard error dialog.
    template <class... Args>
    OneShot& OrShowError(engine::Event<Args...>& event, const QString& idPopUp,
                         const QString& messageKey = "NETWORK_ERROR") {
        return On(event, [idPopUp, messageKey] { Dialogs::ShowError(idPopUp, messageKey); });
    }

private:
    Owner* owner;
    PendingRequest* pending;
};
