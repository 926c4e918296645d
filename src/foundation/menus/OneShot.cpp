/*
 * Gives a wait the lifetime of a child object of its owner: the constructor puts up the waiting
 * display, the destructor takes it down, and Identify replaces an earlier wait for the same event.
 */
#include "foundation/menus/OneShot.h"

#include "foundation/menus/UI_Root.h"

PendingRequest::PendingRequest(QObject* owner, Waiting waiting) : QObject(owner), waiting(waiting) {
    if (waiting == Waiting::Spinner)
        UI_Root::Current()->CreatePopUpMinimalLoading();
    else if (waiting == Waiting::LoadingDialog)
        UI_Root::Current()->OpenPopUpConnection();
}

PendingRequest::~PendingRequest() {
    // A request may be destroyed after the root or together with it, and then it leaves the
    // dialogs alone.
    const engine::Ref<UI_Root> root = UI_Root::Current();
    if (!root || root->IsBeingDestroyed())
        return;
    if (waiting == Waiting::Spinner)
        root->ClosePopUpMinimalLoading();
    else if (waiting == Waiting::LoadingDialog)
        root->ClosePopUpLoading();
}

void PendingRequest::CancelAll(const QObject& owner) {
    qDeleteAll(owner.findChildren<PendingRequest*>(Qt::FindDirectChildrenOnly));
}

bool PendingRequest::IsWaiting(const QObject& owner) {
    return owner.findChild<PendingRequest*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

void PendingRequest::Identify(const void* event) {
    if (firstEvent)
        return;
    // The list includes this request, whose firstEvent is still null and so does not match.
    for (PendingRequest* earlier : parent()->findChildren<PendingRequest*>(Qt::FindDirectChildrenOnly)) {
        if (earlier->firstEvent != event)
            continue;
        // The spinner that both share stays up for this request.
        if (earlier->waiting == waiting)
            earlier->waiting = Waiting::Silently;
        delete earlier;
    }
    firstEvent = event;
}
