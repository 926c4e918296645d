#pragma once

#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Handles.h"

/// The strip that shows the player's coins and piggy bank. It opens the dialogs of both, and breaks the piggy bank.
class CoinsBar : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Showings with a full piggy bank that pass between two wiggles, counted across all bars.
    static constexpr int RATE_COUNTER_ANIM = 3;
    static inline int counterAnim = RATE_COUNTER_ANIM;

    /// The bar of the scene's current menu, if it has one.
    static CoinsBar* OfCurrentMenu();
    /// Every bar on screen shows the player's balances.
    static void UpdateAllTextCoins();
    /// Whether there is something in the piggy bank that is not already on its way out.
    static bool CanBreakPiggy();

    void SetTextCoinsAndPiggy(int coins, int piggy);
    void SetTextCoins(int coins);
    void SetTextPiggy(int piggy);
    /// Stops the periodic refresh of both texts, until the bar is shown again.
    void DisableUpdateCoins();

    Q_INVOKABLE void PressBtPurchaseCoins();
    Q_INVOKABLE void PressBtPurchasePiggy();

    void DisableAllButton();
    void DisableCoinsButton();
    void EnableCoinsButton();
    void HideAllButton();
    void HideCoinsButton();
    void ShowCoinsButton();

    // The three ways to break the piggy bank. Each closes the small spinner when it no longer has to wait.
    void PrepareVideoReward();
    void BreakPiggyWithoutADS();
    /// The caller has doubled CUser::PIGGY_BANK already.
    void BreakPiggyDouble();

    /// For a coin rain: lets one coin fly from the middle of `from` into the piggy bank.
    void ThrowCoinIntoPiggy(const QQuickItem& from);
    /// Where a shower of coins lands.
    QQuickItem* PiggyItem() const { return imgPiggy.Item(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InvokeUpdateCoins();
    void CheckPlayAnim();

    void OnFailVideoReward(const QString& result);
    void BreakPiggy(bool isDoubled);
    void StartAnimWinCoin();
    void StartUpdateCoinAnim();
    void CheckCoinsAfterAnim();
    void DestroyCoins();
    void ThrowCoin(const QQuickItem& from, const QQuickItem& to);
    void CallServer();

    /// The bar whose break the server has not been told of yet.
    static inline engine::Ref<CoinsBar> breakingBar;

    bool isBreakDoubled = false;
    int NEW_COINS_VALUE = 0;
    int stepCoins = 0;

    ui::Text textCoins{this, "textCoins"};
    ui::Text textPiggyCoins{this, "textPiggyCoins"};
    ui::Button btPurchaseCoins{this, "btPurchaseCoins"};
    ui::Button btPurchasePiggy{this, "btPurchasePiggy"};
    ui::Widget imgBtCoins{this, "imgBtCoins"};
    ui::Widget imgBtPiggyCoins{this, "imgBtPiggyCoins"};
    ui::Widget imgCoin{this, "imgCoin"};
    ui::Widget imgPiggy{this, "imgPiggy"};
    ui::Animator animatorPiggy{this, "animatorPiggy"};
    ui::Widget containerAnimCoins{this, "containerAnimCoins"};
};
