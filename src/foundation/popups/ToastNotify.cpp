/*
 * Places the toast, sets its text and opens it, with the handler that destroys it after closing
 * attached before the motion starts.
 */
#include "foundation/popups/ToastNotify.h"

namespace {

constexpr double kDestroyDelay = 0.1;

} // namespace

void ToastNotify::Initialize(AnchorPresets anchor, int offsetY, float autoCloseTime, const QString& text) {
    RectTransformExtensions::SetAnchor(GO_Anchors, anchor, 0, offsetY);
    testo.SetText(text);
    openCloseMotion->SetAutoCloseDelay(autoCloseTime);
    openCloseMotion->OnCloseEnd.Add(this, [this] { Destroy(kDestroyDelay); });
    openCloseMotion->Open();
}
