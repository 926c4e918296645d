// Says that the daily challenge is locked, for how long, and that a video unlocks it; or that it has been unlocked.
#pragma once

#include "foundation/menus/PopUp.h"

class PopUpLockDay : public PopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    using PopUp::PopUp;

    /// The calendar writes the countdown here.
    ui::Text timer{this, "timer"};

protected:
    void Start() override { HandleDataRuntime(); }

private:
    void HandleDataRuntime();
    void SetUpButton(ui::Button& button, const QString& textKey, const std::function<void()>& action);

    ui::Text title{this, "title"};
    ui::Text message{this, "message"};
    ui::Widget goImgLock{this, "goImgLock"};
    ui::Widget goImgUnLock{this, "goImgUnLock"};
    ui::Button btYes{this, "btYes"};
    ui::Button btNo{this, "btNo"};
    ui::Button btOk{this, "btOk"};
};
