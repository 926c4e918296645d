/*
 * Fills the dialog once, when it starts, from the data it was opened with. The type in that data
 * picks the pictures, the texts and the buttons, and SetUpButton wires each button that is shown.
 */
#include "modes/daily/PopUpLockDay.h"

#include "foundation/Lang.h"
#include "foundation/records/DataPopUpLockDay.h"

void PopUpLockDay::HandleDataRuntime() {
    const auto* data = DataRuntime<DataPopUpLockDay>();
    if (!data)
        return;
    const bool isLock = data->typePopUP == DataPopUpLockDay::TYPE::LOCK;
    goImgLock.SetActive(isLock);
    goImgUnLock.SetActive(!isLock);
    timer.SetActive(isLock);
    title.SetText(Lang::_L(isLock ? "TITLE_POP_UP_LOCK_DAY" : "TITLE_POP_UP_UNLOCK_DAY"));
    message.SetText(Lang::_L(isLock ? "MSG_POP_UP_LOCK_DAY" : "MSG_POP_UP_UNLOCK_DAY"));
    if (isLock) {
        SetUpButton(btYes, "YES", data->actionBtYes);
        SetUpButton(btNo, "NO", data->actionBtNo);
    } else {
        SetUpButton(btOk, "OK", data->actionBtOk);
    }
}

void PopUpLockDay::SetUpButton(ui::Button& button, const QString& textKey, const std::function<void()>& action) {
    button.SetText(Lang::_L(textKey));
    button.SetActive(true);
    // The action is captured by value, as the click comes long after the reference has gone. An
    // empty one makes the button just close the dialog.
    button.OnClick.Add(this, [this, action] { action ? action() : ClosePopUp(); });
}
