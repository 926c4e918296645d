// The standard dialogs, one line each, on the root of the active scene. A dialog is found and closed by its id.
#pragma once

#include "engine/Callback.h"
#include "foundation/records/DataPopUpGeneric.h"

namespace Dialogs {

enum class Look { Plain, Vegas };

void Show(const QString& id, const DataPopUpGeneric& data, Look look = Look::Plain);

/// "Attention", the text of `messageKey`, and "OK". The connection's error, while the embedded server cannot save,
/// is the one message that says so (CannotSave).
void ShowError(const QString& id, const QString& messageKey = "NETWORK_ERROR", Look look = Look::Plain);

/// A title and a text, both ready to show, and "OK", which closes the dialog and then calls `onOk`.
void ShowNotice(const QString& id, const QString& title, const QString& message, const engine::Callback<>& onOk = {},
                Look look = Look::Plain);

/// A question with "Yes" and "No". Either answer closes the dialog and then calls its handler:
/// `Dialogs::Confirm("buy", Lang::_L("ATTENTION"), Lang::_L("CONFIRM_BUY"), {this, &Store::Buy})`.
void Confirm(const QString& id, const QString& title, const QString& message, const engine::Callback<>& onYes,
             const engine::Callback<>& onNo = {}, Look look = Look::Plain);

[[nodiscard]] bool IsShown(const QString& id);

/// Closes the dialog with that id, if there is one.
void Close(const QString& id);

/// A short notice near the bottom of the screen.
void Toast(const QString& text);

} // namespace Dialogs
