/*
 * Flips a switch on touch and ignores touches while a named call is pending.
 */
#include "themes/settings/OnPressSlider.h"

namespace {

constexpr double kRestSeconds = 0.3;
constexpr auto kRestCall = "Enable";

} // namespace

void OnPressSlider::SetOn(bool value) {
    on = value;
    emit flipped();
}

void OnPressSlider::OnPointerDown() {
    if (IsInvoking(kRestCall))
        return;
    Rest();
    SetOn(!on);
    OnValueChanged(on);
}

void OnPressSlider::OnEnable() {
    Rest();
}

void OnPressSlider::Rest() {
    // The empty call serves as a timer that IsInvoking can see.
    Invoke(kRestCall, kRestSeconds, [] {});
}
