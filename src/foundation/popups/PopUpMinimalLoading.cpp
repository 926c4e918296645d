/*
 * Shows the translated connection message, turns the spinner each frame and, from Start, schedules
 * its own closing after 20 seconds.
 */
#include "foundation/popups/PopUpMinimalLoading.h"

#include "foundation/Lang.h"
#include "foundation/popups/Spinners.h"

namespace {

constexpr double kSafetyCloseSeconds = 20;

} // namespace

void PopUpMinimalLoading::InitLabelsLangauge() {
    msg.SetText(Lang::_L("CONNECTION"));
}

void PopUpMinimalLoading::Start() {
    Invoke("ClosePopUp", kSafetyCloseSeconds, &PopUpMinimalLoading::ClosePopUp);
}

void PopUpMinimalLoading::Update() {
    TurnSpinner(image);
}
