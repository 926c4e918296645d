/*
 * Builds each standard dialog as a DataPopUpGeneric and hands it to Show, which creates it on the
 * current UI_Root. Notices and questions wrap their handlers in CloseThen, so an answer closes the
 * dialog by its id before the handler runs.
 */
#include "foundation/menus/Dialogs.h"

#include "foundation/Lang.h"
#include "foundation/menus/CannotSave.h"
#include "foundation/menus/PopUp.h"
#include "foundation/menus/UI_Root.h"

namespace {

constexpr int kToastOffset = 80;
constexpr float kToastSeconds = 0.5F;

// The action runs after the caller has returned, so it captures `id` and `handler` by value.
DataPopUpGeneric::Action CloseThen(const QString& id, const engine::Callback<>& handler) {
    return [id, handler] {
        Dialogs::Close(id);
        handler();
    };
}

} // namespace

void Dialogs::Show(const QString& id, const DataPopUpGeneric& data, Look look) {
    // Without a root the request is dropped, not queued, and its handlers are not called.
    // CannotSave therefore waits for a root before it asks for its notice.
    if (!UI_Root::Current())
        return engine::LogWarning("ERROR CREATE POP UP");
    const char* layout =
        look == Look::Vegas ? UI_Root::TemplatePopUpGenericMenuVegas : UI_Root::TemplatePopUpGenericMenu;
    UI_Root::Current()->CreatePopUp(layout, id, data);
}

void Dialogs::ShowError(const QString& id, const QString& messageKey, Look look) {
    // The order matters: TakesTheErrorOfACall may show its own message, so it is asked only for a
    // connection error. When it does, no dialog is created under `id`.
    if (messageKey == "NETWORK_ERROR" && CannotSave::TakesTheErrorOfACall())
        return;
    Show(id, {Lang::_L(messageKey), Lang::_L("ATTENTION"), Lang::_L("OK"), nullptr}, look);
}

void Dialogs::ShowNotice(const QString& id, const QString& title, const QString& message,
                         const engine::Callback<>& onOk, Look look) {
    Show(id, {message, title, Lang::_L("OK"), CloseThen(id, onOk)}, look);
}

void Dialogs::Confirm(const QString& id, const QString& title, const QString& message, const engine::Callback<>& onYes,
                      const engine::Callback<>& onNo, Look look) {
    Show(id, {message, title, Lang::_L("YES"), Lang::_L("NO"), CloseThen(id, onYes), CloseThen(id, onNo)}, look);
}

// CannotSave asks this at each update, so that it does not create its notice again while one is
// up.
bool Dialogs::IsShown(const QString& id) {
    return UI_Root::GetMenu<PopUp>(id) != nullptr;
}

void Dialogs::Close(const QString& id) {
    if (auto* dialog = UI_Root::GetMenu<PopUp>(id))
        dialog->ClosePopUp();
}

void Dialogs::Toast(const QString& text) {
    UI_Root::CreateToastNotify(AnchorPresets::BottonCenter, kToastOffset, kToastSeconds, text);
}
