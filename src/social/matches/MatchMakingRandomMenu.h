// The search for a random opponent, shown over the lobby. When the server announces the match it presents the opponent
// and loads the table. It is made for one search, and leaving it by any way ends that search.
#pragma once

#include "engine/ui/ClipPlayer.h"
#include "foundation/menus/Menu.h"
#include "social/matches/RandomMatch.h"

class MatchMakingRandomMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void Close();

    void InitLabelsLangauge() override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnCloseStart() override;

private:
    // The search.
    void StartCarousel();
    void StartMatchMaking();
    void ErrorMatchMaking();
    void OnStartChallenge(const QString& challengeMessage);

    // Presenting the opponent.
    void DelayLoadAvatar();
    void OnLoadAvatar();
    void StartAnimVS();
    void ShowFlagOpponent();
    void UpdateTextMatch();
    void GoTableScene();

    void HandOverToLobby();

    RandomMatch announced;

    ui::Text title{this, "title"};
    ui::Image imgUser{this, "imgUser"};
    ui::Image imgFlagUser{this, "imgFlagUser"};
    ui::Text labelUser{this, "labelUser"};
    ui::Image imgOpponent{this, "imgOpponent"};
    ui::Image imgFlagOpponent{this, "imgFlagOpponent"};
    ui::Text labelOpponent{this, "labelOpponent"};
    ui::Animator carouselAvatar{this, "carouselAvatar"};
    ui::Animator animatorVS{this, "animatorVS"};
    ui::Animator animatorAvatarAlpha{this, "animatorAvatarAlpha"};
    ui::Text textInfo{this, "textInfo"};
    ui::Button closeButton{this, "closeButton"};
};
