/*
 * Opens the curtain with a short caption and destroys it once its closing motion has ended.
 */
#include "table/vegas/ScreenLoadingVegas.h"

#include "foundation/Lang.h"

namespace {

constexpr double kSecondsOpen = 0.45;
constexpr double kDestroyDelay = 0.1;

} // namespace

void ScreenLoadingVegas::Start() {
    // Keeps only the first word: "Loading video" would become "Loading...".
    textLoading.SetText(Lang::_L("LOADING_VIDEO").section(' ', 0, 0) + "...");
    motion->OnCloseEnd.Add(this, &ScreenLoadingVegas::OnCloseEnd);
    motion->SetAutoCloseDelay(kSecondsOpen);
    motion->Open();
}

void ScreenLoadingVegas::OnCloseEnd() {
    Destroy(kDestroyDelay);
}
