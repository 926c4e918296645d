// The screen on which the player picks what to play, and the draw mode of a single game.
#pragma once

#include "foundation/menus/Menu.h"

class GameSelectMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT

public:
    /// There is news about the player's matches.
    static inline bool HAS_MULTI_NOTIF = false;

    using Menu::Menu;

    Q_INVOKABLE void PressBtSinglePlayer();
    Q_INVOKABLE void PressBtDayChallenge();
    Q_INVOKABLE void PressBtVegas();
    Q_INVOKABLE void PressBtMultiplayer();
    Q_INVOKABLE void OnChangeSlider(const QString& nameSlider);

    void UpdateSliders();
    void InitLabelsLangauge() override;

protected:
    void OnEnable() override;
    void CorrectionCanvasScaler() override;
    void UpdateLayout(ORIENTATION orientation) override;

private:
    void UpdateNotifMulti();
    void DeferredOpenVegasMenu();

    ui::Text labelPlay{this, "labelPlay"};
    ui::Text labelSelect{this, "labelSelect"};
    ui::Text labelBtSingle{this, "labelBtSingle"};
    ui::Text labelBtMulti{this, "labelBtMulti"};
    ui::Text labelBtDay{this, "labelBtDay"};
    ui::Text labelBtTorneo{this, "labelBtTorneo"};
    ui::Text labelBtVegas{this, "labelBtVegas"};
    ui::Text labelOneCard{this, "labelOneCard"};
    ui::Text labelThreeCards{this, "labelThreeCards"};
    /// On means draw three.
    ui::Toggle sliderCards{this, "sliderCards"};
    ui::Widget GO_NotifMulti{this, "notifMulti"};
    ui::Widget containerAutopromo{this, "containerAutopromo"};
    ui::Widget footer{this, "footer"};
    ui::Widget rowImage{this, "rowImage"};
};
