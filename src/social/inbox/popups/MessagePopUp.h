// The base of the dialogs that the root opens for a message from the server.
#pragma once

#include "foundation/menus/PopUp.h"
#include "foundation/records/DataMessage.h"

class MessagePopUp : public PopUp {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// Fills the dialog. It is not called for a dialog without a message.
    virtual void HandleDataRuntime(DataMessage& data) = 0;

    void Initialize() override;
    void UpdateLayout(ORIENTATION orientation) override;

private:
    ui::Widget transContent{this, "transContent"};
};
