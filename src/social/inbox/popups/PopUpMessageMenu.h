// One message on its own. A call to action can be taken or dismissed; any other message has one button, which closes.
#pragma once

#include "social/inbox/MessageView.h"
#include "social/inbox/popups/MessagePopUp.h"

class PopUpMessageMenu : public MessagePopUp, private MessageView {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void PressBtOk();
    Q_INVOKABLE void Close();

private:
    void HandleDataRuntime(DataMessage& data) override;
    void SendToAnalytics(const QString& result) const override;
    Menu* BackTarget() const override;
    void OnActionDone() override { ClosePopUp(); }

    ui::Widget dialog{this, "transContent"};
    ui::Text title{this, "title"};
    ui::Widget emblem{this, "emblem"};
    ui::Image image{this, "image"};
    ui::Text messageYesImage{this, "messageYesImage"};
    ui::Text messageNoImage{this, "messageNoImage"};
    ui::Button btOk{this, "btOk"};
};
