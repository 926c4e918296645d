/*
 * Switches a bar button on or off and dims the whole element to 45 percent while off.
 */
#include "rules/bar/ButtonTable.h"

#include "foundation/CGlobals.h"

void ButtonTable::SetEnable(bool enable) {
    constexpr double alphaValueDisable = 0.45;
    button.SetInteractable(enable);
    setOpacity(enable ? 1 : alphaValueDisable);
}

bool ButtonTable::IsVegas() {
    return CGlobals::IsVegas();
}
