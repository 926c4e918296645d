// The base of what stands in for another app's window. A sheet lies over the whole game, takes its input and its back
// key, outlives scene loads, and looks nothing like the game.
#pragma once

#include "engine/ui/Canvas.h"

namespace platform {

class Sheet : public ui::Canvas {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Sheet(QQuickItem* parent = nullptr);

    /// The interface text of a key.
    Q_INVOKABLE QString Translate(const QString& key) const;

    /// What the cancel button and the back key do.
    Q_INVOKABLE virtual void Cancel() { Close(); }

protected:
    void Awake() override;

    /// Hides the sheet at once, so that it can answer only once.
    void Close();

private:
    void OnBackKey();
};

} // namespace platform
