// The three panels of the developer's view of the prepared deals. They read statistics and check input; deals are
// written only by the generator in tools/.
#pragma once

#include "developer/deals/FillListStatsSeqs.h"

class StartSeqsMenu : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void PressInitButton() { GiveWayTo(GO_initMenu); }
    Q_INVOKABLE void PressUpdateButton() { GiveWayTo(GO_updateMenu); }

private:
    void GiveWayTo(const ui::Widget& panel);

    ui::Widget GO_initMenu{this, "initMenu"};
    ui::Widget GO_updateMenu{this, "updateMenu"};
};

/// A panel that the key B leaves for the start panel.
class SeqsPanel : public ui::Element {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Q_INVOKABLE void GoBack();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ui::Widget GO_PrecMenu{this, "startMenu"};
};

class InitSeqs : public SeqsPanel {
    Q_OBJECT
    QML_ELEMENT
};

class UpdateSeqs : public SeqsPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void LoadStats(int level);
    // Both say in the log what is wrong with their form.
    Q_INVOKABLE void PressBtSwap();
    Q_INVOKABLE void PressBtInsertChange();

private:
    FillListStatsSeqs fillList{this, "fillList"};
    ui::InputField inputSwapID_1{this, "inputSwapID_1"};
    ui::InputField inputSwapID_2{this, "inputSwapID_2"};
    ui::InputField inputSwapLEV_1{this, "inputSwapLEV_1"};
    ui::InputField inputSwapLEV_2{this, "inputSwapLEV_2"};
    ui::InputField inputChangeID{this, "inputChangeID"};
    ui::InputField inputChangeLEV{this, "inputChangeLEV"};
    ui::InputField inputChangeCards{this, "inputChangeCards"};
};
