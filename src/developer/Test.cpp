/*
 * Starts a Facebook login and, if it succeeds, passes the profile and token on to be added to the
 * account. Both steps register their one-shot handlers before the call that leads to an answer, so
 * an answer that comes at once is not missed.
 */
#include "developer/Test.h"

#include "backend/CS.h"
#include "backend/login/HandleFacebook.h"
#include "backend/login/HandleLogin.h"
#include "engine/Log.h"
#include "foundation/CGlobals.h"
#include "foundation/menus/OneShot.h"

void Test::AddFacebook() {
    engine::LogInfo("ADD FACEBOOK");
    OneShot(this, Waiting::Silently)
        .On(HandleFacebook::OnSuccessAuthFacebookLogin, &Test::Link)
        .On(HandleFacebook::OnFailAuthFacebookLogin)
        .On(HandleFacebook::OnCanceledAuthFacebookLogin);
    if (CS::Online() && !CGlobals::LOGGEDFB)
        HandleFacebook::instance->DoLoginFB();
}

void Test::Link(const SocialProfile& profile, const QString& token) {
    OneShot(this, Waiting::Silently)
        .On(HandleLogin::OnSuccesAddAccountFB, [] { engine::LogInfo("****** SUCCESS ADD FACEBOOK ACCOUNT ******"); })
        .On(HandleLogin::OnFailAddAccountFB, [] { engine::LogInfo("****** FAIL ADD FACEBOOK ACCOUNT ******"); });
    HandleLogin::FB_OnlineAuthentication(profile, token, false, false);
}
