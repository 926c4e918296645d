// What the dialogs at the end of a game share: they clear the table's bars away and show a DataPopUpEndGame.
#pragma once

#include "foundation/menus/PopUp.h"
#include "foundation/records/DataPopUpEndGame.h"

class Sound;
class UI_RootTableMenu;

class ResultPopUp : public PopUp {
    Q_OBJECT

public:
    using PopUp::PopUp;

    /// Where its panel lies on the screen; nothing while it is closing.
    std::optional<QRectF> Cover() const;

protected:
    /// Fills the dialog from `data`.
    virtual void HandleDataRuntime() = 0;

    void Initialize() override;
    void Start() override;
    void OnDestroy() override;

    UI_RootTableMenu& TableRoot() const;
    /// Fades the soundtrack out, and stops the animated background until the dialog is gone.
    void QuietenTable();
    static void PlayChime();

    DataPopUpEndGame data;
    /// For the counting bonus and the coins.
    engine::Ref<Sound> sound;

private:
    bool hasStoppedBackground = false;
    ui::Widget frame{this, "frame"};
};
