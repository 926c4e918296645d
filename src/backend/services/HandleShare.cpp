/*
 * Turns a press into one request for an invitation and, once it arrives, an open share sheet. The
 * handlers sit on shared events just while a request is pending, and isWaiting ignores further
 * presses until StopWaiting runs.
 */
#include "backend/services/HandleShare.h"

#include "backend/services/OnlineServices.h"
#include "foundation/menus/Dialogs.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "platform/sheets/ShareSheet.h"

void HandleShare::ClickOnShareBt() {
    if (std::exchange(isWaiting, true))
        return;
    // Subscribes before asking, since an offline request reports its failure before it returns.
    OnlineServices::OnSuccessGetInviteLink.Add(this, &HandleShare::OnSuccessGetInviteLink);
    OnlineServices::OnError.Add(this, &HandleShare::OnFailGetInviteLink);
    OnlineServices::instance->Get_Invite_Link();
}

void HandleShare::StopWaiting() {
    isWaiting = false;
    OnlineServices::OnSuccessGetInviteLink.Remove(this);
    OnlineServices::OnError.Remove(this);
}

void HandleShare::OnSuccessGetInviteLink(const QString& deepLink, const QString& textInvite) {
    StopWaiting();
    // If the element was hidden in the meantime, the link is dropped.
    if (IsActiveInHierarchy())
        StartCoroutine(GenericShare(deepLink, textInvite));
}

void HandleShare::OnFailGetInviteLink() {
    StopWaiting();
    Dialogs::ShowError("popUpErrorConnectServer");
}

engine::Routine HandleShare::GenericShare(QString deepLink, QString textInvite) {
    co_await engine::NextFrame{};
    platform::ShareSheet::Open(textInvite + "\n" + deepLink, {engine::ProcessOwner(), &ShareResult});
}

void HandleShare::ShareResult(platform::ShareResult result, const QString& shareTarget) {
    if (shareTarget.isEmpty())
        return;
    // Keeps what precedes the first slash: "app/activity" gives "app".
    const QString app = shareTarget.section(u'/', 0, 0);
    HandleAnalytics::ResultShare(platform::ToString(result), app.isEmpty() ? "NotShared" : app);
}
