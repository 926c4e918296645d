// The body of an ordinary message in the inbox, with a button if it has a call to action.
#pragma once

#include "social/inbox/MessageView.h"

class ViewGenericMessage : public ui::Element, private MessageView {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(DataMessage& data);

private:
    void SendToAnalytics(const QString& result) const override;
    Menu* BackTarget() const override;

    ui::Widget emblem{this, "emblem"};
    ui::Image imageMsg{this, "imageMsg"};
    ui::Text textMsgImageYes{this, "textMsgImageYes"};
    ui::Text textMsgImageNo{this, "textMsgImageNo"};
    ui::Button buttonAction{this, "buttonAction"};
};
