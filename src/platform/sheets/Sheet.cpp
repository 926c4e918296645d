/*
 * Gives the sheets their common behaviour: they lie on the system layer, block input and turn the
 * back key into Cancel.
 */
#include "platform/sheets/Sheet.h"

#include "engine/Runtime.h"
#include "engine/Window.h"
#include "engine/ui/Layer.h"
#include "platform/Services.h"

namespace platform {

Sheet::Sheet(QQuickItem* parent) : Canvas(parent) {
    setZ(ui::Layer::System);
    SetBlocksInput(true);
}

QString Sheet::Translate(const QString& key) const {
    return Services::Current().translate(key);
}

void Sheet::Awake() {
    KeepAcrossScenes();
    engine::Runtime::Current().MainWindow().OnBackKey.Add(this, &Sheet::OnBackKey);
}

void Sheet::Close() {
    SetActive(false);
    Destroy();
}

void Sheet::OnBackKey() {
    // Close deactivates the sheet before destroying it, so a press that still arrives in between
    // cannot cancel a second time.
    if (!IsActiveSelf())
        return;
    engine::Runtime::Current().SwallowBackPress();
    Cancel();
}

} // namespace platform
