// The home screen: who is playing, what is new, and the way to everything else.
#pragma once

#include "foundation/menus/Menu.h"

// The setters can be const because they write through the ui handles and change no member. Each
// handle is bound by the string beside it, so renaming a member does not change its binding.
class StartMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetMyFlag(const QString& country) const;
    void SetLabelCountry(const QString& code) const;
    // Also the handler of HandleMessages::OnChangeReadMessages, so its parameter must fit what
    // that event sends.
    void UpdateNoticationMessage(int tot) const;
    void CheckNotif() const;

    void InitLabelsLangauge() override;

    // QML calls these by name, so the compiler does not notice a rename that QML has not followed.
    Q_INVOKABLE void PressBtGameSelectMenu();
    Q_INVOKABLE void PressBtOptions();
    Q_INVOKABLE void PressBtThemes();
    Q_INVOKABLE void PressBtLeaderboards();
    Q_INVOKABLE void PressBtStats();
    Q_INVOKABLE void PressBtProfile();
    Q_INVOKABLE void PressBtMessages();
    Q_INVOKABLE void PressBtStore();
    Q_INVOKABLE void PressBtFriends();

    // Open to other classes, but the next OnEnable writes the name again from CUser, and the
    // picture too if there is an avatar.
    ui::Text textDisplayName{this, "textDisplayName"};
    ui::Image userImage{this, "userImage"};

protected:
    void OnEnable() override;
    void OnDisable() override;
    void CorrectionCanvasScaler() override;
    void UpdateLayout(ORIENTATION orientation) override;

private:
    void ShowBadges();
    void ShowPlayer() const;
    void Open(const QString& section, Menu* screen);

    ui::Image imgFlag{this, "imgFlag"};
    ui::Text labelCountry{this, "labelCountry"};
    ui::Text textPlay{this, "textPlay"};
    ui::Text textStore{this, "textStore"};
    ui::Text textThemes{this, "textThemes"};
    ui::Text btLeaderboards{this, "btLeaderboards"};
    ui::Text btStats{this, "btStats"};
    ui::Text btFriends{this, "btFriends"};
    ui::Text btMessages{this, "btMessages"};
    // Holds the number of unread messages, unlike the friends badge, which is only on or off.
    ui::Text notificationMessage{this, "notificationMessage"};
    ui::Widget notificationFriends{this, "notificationFriends"};
    ui::Widget containerAutopromo{this, "containerAutopromo"};
    ui::Widget footer{this, "footer"};
};
