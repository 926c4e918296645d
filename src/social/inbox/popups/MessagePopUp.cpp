/*
 * Looks for a message in the dialog's runtime data once the base is set up, and hands it to the
 * subclass.
 */
#include "social/inbox/popups/MessagePopUp.h"

namespace {

constexpr double kLandscapeScale = 0.85;

} // namespace

void MessagePopUp::Initialize() {
    PopUp::Initialize();
    if (const auto* data = DataRuntime<engine::Ref<DataMessage>>(); data && *data)
        HandleDataRuntime(**data);
}

void MessagePopUp::UpdateLayout(ORIENTATION orientation) {
    transContent.SetScale(orientation == ORIENTATION::LANDSCAPE ? kLandscapeScale : 1);
}
