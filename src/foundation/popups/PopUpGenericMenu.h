// The dialog behind every error, notice and question. A DataPopUpGeneric says what it shows and what its buttons do.
#pragma once

#include "foundation/menus/PopUp.h"

class PopUpGenericMenu : public PopUp {
    Q_OBJECT
    QML_ELEMENT
public:
    void ClosePopUp() override;

protected:
    void Initialize() override;
    void UpdateLayout(ORIENTATION orientation) override;

private:
    void HandleDataRuntime(const DataPopUpGeneric& data);
    void SetUpButton(ui::Button& button, bool isUsed, const QString& text, const std::function<void()>& action);

    ui::Widget transContent{this, "transContent"};
    ui::Text title{this, "title"};
    ui::Image image{this, "image"};
    ui::Text message{this, "message"};
    ui::Button btOk{this, "btOk"};
    ui::Button btYes{this, "btYes"};
    ui::Button btNo{this, "btNo"};
};
