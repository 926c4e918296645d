// Lets the player invite someone: fetches the invitation from the server and opens the share sheet with it. It has no
// looks; a layout holds one and binds a button to ClickOnShareBt.
#pragma once

#include "engine/ui/Element.h"

namespace platform {
enum class ShareResult;
}

class HandleShare : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ClickOnShareBt();

    /// Reports to analytics which app the player chose, if any.
    static void ShareResult(platform::ShareResult result, const QString& shareTarget);

private:
    void OnSuccessGetInviteLink(const QString& deepLink, const QString& textInvite);
    void OnFailGetInviteLink();
    void StopWaiting();
    static engine::Routine GenericShare(QString deepLink, QString textInvite);

    bool isWaiting = false;
};
