// The root of the main menu. The first time the scene starts it runs the login phase, which ends with the player's
// account or, failing that, offline; after a game it reopens the menu that the game was started from.
#pragma once

#include "backend/Fwd.h"
#include "foundation/menus/UI_Root.h"

#include <deque>
#include <functional>

class IntroMenu;

class UI_RootMainMenu : public UI_Root {
    Q_OBJECT
public:
    static inline engine::Ref<UI_RootMainMenu> instance;
    static UI_RootMainMenu* getInstance() { return instance; }

    /// Set by the login on a first start: the skin choice is still to be shown.
    static inline bool SHOW_SELECT_SKIN = false;

    static void SaveGenderAndAvatarOnServer(const QString& gender, const QString& avatar, const QString& styleUI);
    static void CreateGenderSelectScreen();
    static void CreateSelectThemeScreen(const QString& skin1, const QString& skin2, const QString& skin3);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StartProcess();
    void ReturnFromTable();
    void ReopenMenuOfGame();
    void Reopen(Menu* menu);

    // The login phase, in the order of its steps.
    void CheckLoginStateOnStartApp();
    void WaitForLogin();
    void InitializeSession();
    void CompleteLoginPhase(bool isAuthenticated, const AccountDetailsResponse& response, bool isNewPlayer);
    void OnNetworkErrorLogin(const QString& error);
    void StopWaitingForLogin();
    void DoLoginOffline();
    void ShowPlayerOnStartMenu();
    void EndLoginPhase();
    void DeferredCheckShowPopUpMessage();
    void CallFirebaseTokenPush();
    void OnTokenReceived(const QString& token);

    void OnCheckVersion(const QString& value, const QString& message, const QString& title);

    /// Shows a dialog that the player did not ask for once nothing else is up, after those announced before it.
    void Announce(std::function<void()> show);
    void ShowNextAnnouncement();

    engine::Ref<IntroMenu> GO_ScreenLoading;
    std::deque<std::function<void()>> announcements;
};
