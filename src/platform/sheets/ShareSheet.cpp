/*
 * Shows a text to share and answers once, with Shared and "clipboard" after a copy or NotShared
 * and no target after a cancel.
 */
#include "platform/sheets/ShareSheet.h"

#include "platform/Agenda.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

QString ToString(ShareResult result) {
    // Indexed by the enum's value, so the order must match ShareResult: NotShared is 2 and picks
    // the third name.
    constexpr const char* kNames[] = {"Unknown", "Shared", "NotShared"};
    return kNames[static_cast<int>(result)];
}

void ShareSheet::Open(const QString& text, OnResult onResult) {
    ui::Instantiate<ShareSheet>("ShareSheetLayout", nullptr, {{"text", text}})->onResult = std::move(onResult);
}

void ShareSheet::Copy() {
    QGuiApplication::clipboard()->setText(text);
    Finish(ShareResult::Shared, "clipboard");
}

void ShareSheet::Finish(ShareResult result, const QString& target) {
    AnswerLater(std::exchange(onResult, {}), result, target);
    Close();
}

} // namespace platform
