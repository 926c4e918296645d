// The maker's other card games, each with a button that opens its page in the store.
#pragma once

#include "themes/navigation/SideScreen.h"

class TabOtherGame : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ZR::OtherGames otherGames MEMBER otherGames)

public:
    Q_INVOKABLE void PressBt();

private:
    void OnEnable() override;
    bool NamesAGame() const;
    QString StorePage() const;

    ZR::OtherGames otherGames = ZR::OtherGames::TAMBERLO;
    ui::Text text{this, "labelName"};
    ui::Text textButton{this, "btDownload"};
};

class OtherGamesMenu : public SideScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitLabelsLangauge() override;
};
