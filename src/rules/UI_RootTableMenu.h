#pragma once

#include "backend/Fwd.h"
#include "engine/Callback.h"
#include "foundation/menus/UI_Root.h"

class GameManagerSolitaire;
class PopUpEndGameSingle;
struct DataPopUpEndGame;

/// The root of the table's interface. It owns the ways out of a game, the answers to the end-of-game dialogs, and the
/// videos and purchases that grant a power-up or double a prize.
class UI_RootTableMenu : public UI_Root {
    Q_OBJECT

public:
    static inline engine::Ref<UI_RootTableMenu> instance;
    static UI_RootTableMenu* getInstance() { return instance; }

    static constexpr const char* kExitQuestion = "PopUpExitTable";
    static constexpr const char* kRestartQuestion = "popUpRestartGame";
    static constexpr const char* kNewGameQuestion = "popUpNewGame";

    /// Asks a yes-or-no question in the look of this table, given the keys of its texts.
    static void Ask(const QString& id, const QString& messageKey, const QString& titleKey,
                    const engine::Callback<>& onYes, const engine::Callback<>& onNo = {});
    /// Takes back the questions that make no sense once the game is over.
    static void CloseQuestions();
    /// A game was ended or left: banners may show again, and it may be time for an interstitial.
    static void CountGameForAdverts();

    void ShowBars();
    /// Opens the end-of-game dialog of that kind of game.
    void ShowResult(const DataPopUpEndGame& result);
    /// Where the open end-of-game dialog hides the table, on the screen.
    std::optional<QRectF> ResultCover() const;
    void OpenPopUpExitGame() override;
    static void BackSceneMainMenu();

    // The answers to the end-of-game dialogs.
    void CallbackPopUpEndGameYesSingle();
    void CallbackPopUpEndGameNoSingle() { OnExitNormalGame(); }
    void CallbackPopUpEndGameYesDayChallenge() { ExitTo(ZR::NameMenu::DayChallengeMenu); }
    void CallbackPopUpEndGameNoDayChallenge() { ExitTo(ZR::NameMenu::StartMenu); }
    void CallbackPopUpEndGameMultiplayer() { OnExitNormalGame(); }
    void CallbackPopUpEndGameYesVegas() { ExitTo(ZR::NameMenu::VegasOptionsMenu); }
    void CallbackPopUpEndGameNoVegas() { ExitTo(ZR::NameMenu::StartMenu); }

    /// Plays the video for "Magnetic", "Shuffle" or "Double", and grants that when it was watched to its end.
    void PrepareVideoReward(const QString& type);
    /// Grants the "Magnetic" or the "Shuffle" that was just paid for with coins.
    void OnPurchase(const QString& type);

    engine::Ref<GameManagerSolitaire> gameManager;
    /// The reward or purchase in progress.
    QString typeReward;

protected:
    void Awake() override;
    void Start() override;

private:
    void ClosePopUpExitGame();
    void ConfirmYesExitFromPopUp();
    void OnExitNormalGame();
    void ExitTo(ZR::NameMenu returnMenu);
    void OnDealRefused();
    static PopUpEndGameSingle* SingleEndPopUp();

    void OnFailVideoReward(const QString& result);
    void OnCloseVideoReward();
    void OnUserEarnedVideoreward();
    void ReportVideoResult(const QString& result) const;
    void CreatePopUpError();
    void EnableButtonPopUpSingle(bool active);
    void CallEventAdPrompt();
    void OnAdPromptReply(const LogEventResponse& reply);
    void StartAnimWinCoin();

    void CallServer();
    void OnPowerUpReply(const BackendTypedResponse& reply, const QString& shortCode);
    void CallbackPopUpMagneticSuccess();
    void ShowNetworkError();

    bool wasVideoEarned = false;
};
