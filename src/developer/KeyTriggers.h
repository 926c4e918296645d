// Keys that open a screen or a dialog of the main menu directly, for trying it by hand.
#pragma once

#include "engine/Object.h"

class UI_Root;

/// Acts on its key while it is active and the main menu shows no dialog.
class KeyTrigger : public engine::Object {
public:
    explicit KeyTrigger(Qt::Key key) : key(key) {}

    /// Triggers that share a key take turns: this one hands over to `next` when it has acted.
    engine::Ref<KeyTrigger> next;

protected:
    virtual void Test(UI_Root& root) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKey(Qt::Key pressed);

    Qt::Key key;
};

class TestChatMenu : public KeyTrigger {
public:
    TestChatMenu() : KeyTrigger(Qt::Key_Z) {}
    void Test(UI_Root& root) override;
};

/// Shows the statistics of the player whom the setting `developerPlayerId` names.
class TestOtherPlayerStats : public KeyTrigger {
public:
    TestOtherPlayerStats() : KeyTrigger(Qt::Key_P) {}
    void Test(UI_Root& root) override;
};

class TestPopUpNewMagnetPurchase : public KeyTrigger {
public:
    TestPopUpNewMagnetPurchase() : KeyTrigger(Qt::Key_T) {}
    void Test(UI_Root& root) override;
};

class TestPopUpNewShufflePurchase : public KeyTrigger {
public:
    TestPopUpNewShufflePurchase() : KeyTrigger(Qt::Key_T) {}
    void Test(UI_Root& root) override;
};

class TestPopUpSpecialOffer : public KeyTrigger {
public:
    TestPopUpSpecialOffer() : KeyTrigger(Qt::Key_T) {}
    void Test(UI_Root& root) override;
};

class TestDealTools : public KeyTrigger {
public:
    TestDealTools() : KeyTrigger(Qt::Key_D) {}
    void Test(UI_Root& root) override;
};

/// Puts all of them in place for the rest of the run.
void StartDeveloperTools();
