/*
 * Listens for the two ways a login can end, starts it, and collects what comes in a list that
 * Outcome waits on. The game has to be stepped for the login to get on, which Outcome does through
 * WaitUntil.
 */
#include "support/Login.h"

#include "backend/login/HandleLogin.h"
#include "backend/requests/Responses.h"
#include "backend/services/DeepLinkManager.h"
#include "backend/services/HandleMessages.h"
#include "engine/Preferences.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"

#include <gtest/gtest.h>

namespace test {

Login::Login(Game& game) : game(game) {
    // The handlers are added before the login starts, so that no end is missed. The user's details
    // are stored before the outcome is appended, so whoever sees an outcome finds them set.
    HandleLogin::OnEndLoginPhase.Add(this, [this](bool, const AccountDetailsResponse& account, bool isNew) {
        CUser::USERID = account.UserId();
        CUser::DISPLAY_NAME = account.DisplayName();
        engine::Prefs().SetString("firstTime", "false");
        isNewPlayer = isNew;
        outcomes.append("");
    });
    HandleLogin::OnNetworkError.Add(this, [this](const QString& error) { outcomes.append(error); });

    Lang::Init();
    DeepLinkManager::AddEventDynamicLink();
    game.Step();
    HandleMessages::instance->Initialize();
    HandleLogin::InitialStateLogin();
    HandleLogin::InitializeSession();
}

QString Login::Outcome() {
    game.WaitUntil(
        "the end of the login", [this] { return !outcomes.isEmpty(); }, 40);
    // Gives a second outcome time to turn up, since a login must end exactly once.
    game.Wait(1);
    EXPECT_EQ(outcomes.size(), 1);
    return outcomes.first();
}

QString LogIn(Game& game) {
    // The temporary Login lasts until this statement ends; the user id it stored stays.
    EXPECT_EQ(Login(game).Outcome(), "");
    return CUser::USERID;
}

void FillSignInSheet(Driver& game, const QString& name, const QString& passphrase) {
    game.WaitFor("SignInSheet");
    game.Type("SignInSheet/inputName", name);
    game.Type("SignInSheet/inputPassphrase", passphrase);
    game.Click("SignInSheet/btConfirm");
}

} // namespace test
