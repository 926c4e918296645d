/*
 * Connects keys to test actions on the main menu. StartDeveloperTools creates the triggers under
 * one object that outlives scene changes; each listens to the window's keys only while it is
 * enabled, and runs its own Test when its key arrives and the menu is ready. Triggers with a
 * common key are linked through `next`, and being active is what marks whose turn it is.
 */
#include "developer/KeyTriggers.h"

#include "backend/services/OnlineServices.h"
#include "engine/Runtime.h"
#include "engine/Window.h"
#include "foundation/CGlobals.h"
#include "foundation/Lang.h"
#include "foundation/TableGate.h"
#include "foundation/menus/OneShot.h"
#include "foundation/menus/UI_RootMainMenu.h"
#include "platform/Services.h"
#include "social/chat/ChatMenu.h"

void KeyTrigger::OnEnable() {
    engine::Runtime::Current().MainWindow().OnKey.Add(this, &KeyTrigger::OnKey);
}

void KeyTrigger::OnDisable() {
    engine::Runtime::Current().MainWindow().OnKey.Remove(this);
}

void KeyTrigger::OnKey(Qt::Key pressed) {
    // The root must exist before Test is given a reference to it. The key is also ignored during a
    // first run and while a dialog holds the table gate.
    const bool isMenuReady =
        UI_RootMainMenu::instance && !CGlobals::FIRST_RUN && !TableGate::IsHeld(TableGate::Hold::Dialog);
    if (pressed != key || !isMenuReady)
        return;
    Test(*UI_RootMainMenu::instance);
    if (next) {
        // Deactivating first means that two triggers of one ring are not left active together. A
        // trigger without `next` stays active and acts on every accepted press.
        SetActive(false);
        next->SetActive(true);
    }
}

void TestChatMenu::Test(UI_Root& root) {
    constexpr auto kId = "CanvasChatMenu";
    // Nobody writes back, so the key stands in for the other player once the chat is open.
    if (auto* chat = UI_Root::GetMenu<ChatMenu>(kId))
        chat->RecevedMessage();
    else
        root.InstantiateMenu("ChatMenuLayout", kId, {}, true, false);
}

void TestOtherPlayerStats::Test(UI_Root& root) {
    const auto show = [&root](const DataOtherPlayer& player) {
        root.InstantiateMenu(UI_Root::TemplatePopUpOtherStatsPlayer, "OtherPlayerStatsMenu", player, true, false);
    };
    const auto showError = [](const QString& error) {
        Dialogs::Show("errorStatsOther", {error, Lang::_L("OK"), nullptr});
    };
    // The listeners have to be in place before the request: while offline,
    // RecoveryOtherPlayersStats raises OnError before it returns, and the message would be lost.
    OneShot(&root, Waiting::Silently)
        .On(OnlineServices::OnSuccessOtherPlayerStats, show)
        .On(OnlineServices::OnError, showError);
    OnlineServices::instance->RecoveryOtherPlayersStats(platform::Services::Current().settings.developerPlayerId);
}

void TestPopUpNewMagnetPurchase::Test(UI_Root& root) {
    root.CreatePopUpPurchaseMagnet("PopUpPurhcaseMagnet");
}

void TestPopUpNewShufflePurchase::Test(UI_Root& root) {
    root.CreatePopUpPurchaseShuffle("PopUpPurhcaseShuffle", false, true);
}

void TestPopUpSpecialOffer::Test(UI_Root& root) {
    root.CreatePopUpSpecialOffer();
}

void TestDealTools::Test(UI_Root& root) {
    root.CreatePopUp("DealToolsLayout", "DealTools");
}

void StartDeveloperTools() {
    auto* tools = engine::Create<engine::Object>("DeveloperTools");
    tools->KeepAcrossScenes();
    engine::Create<TestChatMenu>("TestChatMenu", tools);
    engine::Create<TestOtherPlayerStats>("TestOtherPlayerStats", tools);
    engine::Create<TestDealTools>("TestDealTools", tools);

    // These three share the T key, so they are linked into a ring and not left to act at once.
    const std::array<KeyTrigger*, 3> offers{engine::Create<TestPopUpNewMagnetPurchase>("TestMagnet", tools),
                                            engine::Create<TestPopUpNewShufflePurchase>("TestShuffle", tools),
                                            engine::Create<TestPopUpSpecialOffer>("TestSpecialOffer", tools)};
    // The remainder closes the ring: 0 leads to 1, 1 to 2, and 2 to 3 % 3 = 0. Only the first
    // starts active, so the first press offers the magnet, the second the shuffle, the third the
    // special offer, and the fourth the magnet again.
    for (std::size_t turn = 0; turn < offers.size(); ++turn) {
        offers.at(turn)->next = offers.at((turn + 1) % offers.size());
        offers.at(turn)->SetActive(turn == 0);
    }
}
