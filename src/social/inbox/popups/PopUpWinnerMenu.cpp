/*
 * Splits the body at '%' into the top and bottom texts; without exactly one '%' both stay as they
 * were.
 */
#include "social/inbox/popups/PopUpWinnerMenu.h"

#include "foundation/Lang.h"

void PopUpWinnerMenu::HandleDataRuntime(DataMessage& data) {
    title.SetText(data.title);
    if (const QStringList parts = data.body.split('%'); parts.size() == 2) {
        messageTop.SetText(parts.first());
        messageBottom.SetText(parts.last());
    }
    btOk.SetText(Lang::_L("CLOSE"));
}
