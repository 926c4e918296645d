/*
 * Brings up the main menu scene and settles who the player is. On a first run StartProcess
 * prepares the local state and schedules the login; an account leads to CompleteLoginPhase, while
 * an error or the give-up timer leads to OnNetworkErrorLogin, and both finish in EndLoginPhase.
 * After a game ReturnFromTable refreshes the account or logs in again, then reopens a menu
 * according to the static game state in CGlobals. Dialogs that arrive unasked go through a queue,
 * from which Update shows at most one per frame.
 */
#include "foundation/menus/UI_RootMainMenu.h"

#include "backend/CswRequests.h"
#include "backend/connection/OnlineManager.h"
#include "backend/login/HandleLogin.h"
#include "backend/services/HandleMessages.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/Links.h"
#include "foundation/TableGate.h"
#include "foundation/Tags.h"
#include "foundation/UserLocalData.h"
#include "foundation/Util.h"
#include "foundation/menus/Dialogs.h"
#include "foundation/popups/PopUpLoadingMenu.h"
#include "foundation/startup/IntroMenu.h"
#include "modes/start/StartMenu.h"
#include "monetisation/adverts/HandleAds.h"
#include "monetisation/coins/CoinsBar.h"
#include "monetisation/promotions/BannerAutopromoManager.h"
#include "platform/Services.h"
#include "social/matches/MultiSelectionMenu.h"
#include "themes/picker/skins/SelectScreenTheme.h"
#include "themes/style/HandleStyleTable.h"
#include "themes/style/HandleStyleUI.h"

#include <QScopedValueRollback>

namespace {

constexpr double kFirstAttemptDelay = 1;
// Counted from the same moment as the first attempt, so the two are 16 seconds apart.
constexpr double kSecondAttemptDelay = 17;
// These two timers are named constants because StopWaitingForLogin has to cancel them by the same
// name.
constexpr auto kSecondAttempt = "LoginOffline";
constexpr auto kGiveUp = "GiveUpLogin";
constexpr double kSplashAdvertDelay = 2.2;
constexpr double kServerMessageDelay = 2;
constexpr int kLongestShownName = 17;
constexpr auto kUpdateDialogId = "PopUpUpdate";

/// Who the player is until the first login succeeds.
void TakeProvisionalProfile() {
    CUser::DISPLAY_NAME = "PLAYER_OFFLINE";
    CUser::COINS = 0;
    CUser::PIGGY_BANK = 0;
    // ShowPlayerOnStartMenu needs a country even now: this one gives the flag for "EU" and the
    // label for "eu".
    CUser::COUNTRY = "EU";
    CUser::DATA_EXPIRE_MAGNETIC = "NA";
    CUser::NUMBER_SHUFFLE = "0";
}

// The lost profile is taken when the notice is shown, not when it is queued.
void ShowLostProfile() {
    Dialogs::ShowNotice("PopUpLostProfile", Lang::_L("NEW_PROFILE_TITLE"), Lang::_L("NEW_PROFILE_STARTED"));
    HandleLogin::TakeLostProfile();
}

// A list that does not hold exactly three skins is replaced as a whole, so the indexes 0 to 2
// always exist: {4, 7} leads to 2, 1 and 5.
void OfferSkins() {
    const QList<int> standard{2, 1, 5};
    const QList<int> skins = CUser::SKINS.size() == standard.size() ? CUser::SKINS : standard;
    UI_RootMainMenu::CreateSelectThemeScreen(QString::number(skins[0]), QString::number(skins[1]),
                                             QString::number(skins[2]));
}

void CheckShowSplashInterstitial() {
    if (HandleAds::instance)
        HandleAds::instance->CheckShowSplashInterstital();
}

} // namespace

void UI_RootMainMenu::Awake() {
    Util::EnsureAspectRatio();
    if (!CGlobals::LOCK_ROTATION)
        engine::Screen::Current().RotateAutomatically();
    instance = this;
    bannerManager = engine::Create<BannerAutopromoManager>("Promotions", this);
    CreateReferences();
    MultiSelectionMenu::AttachToChannel();
    currentMenu = static_cast<Menu*>(startMenu);
    // Whether a server message may interrupt is for Start to say, once it knows where the player is going.
    const QScopedValueRollback quiet(CGlobals::SHOW_POP_MESSAGE, false);
    // Enabled while the rollback is in force, so anything that runs on enabling finds
    // SHOW_POP_MESSAGE false; the earlier value returns when Awake ends.
    startMenu->SetEnabled(true);
}

// FIRST_RUN is static and is cleared by EndLoginPhase, so it outlives the scene and tells a fresh
// start from a return.
void UI_RootMainMenu::Start() {
    if (CGlobals::FIRST_RUN)
        StartProcess();
    else
        ReturnFromTable();
}

void UI_RootMainMenu::Update() {
    UI_Root::Update();
    ShowNextAnnouncement();
}

void UI_RootMainMenu::StartProcess() {
    GO_ScreenLoading = engine::Find<IntroMenu>(Tags::ScreenPresentation);
    if (GO_ScreenLoading)
        GO_ScreenLoading->ShowLoadingBar();
    // Subscribed before any login can finish, because CompleteLoginPhase asks for the version.
    OnCheckNewVersion.AddOnce(this, &UI_RootMainMenu::OnCheckVersion);
    // Before the options are read, or their defaults would be stored in place of the first-run values.
    if (!engine::Prefs().HasKey(UserLocalData::KEY_FIRST_TIME))
        UserLocalData::CreateLocalProfile();
    CGlobals::LoadGlobalPreferences();
    // The first session attempt is only scheduled here, a second ahead, so messages, styles and
    // adverts are set up before it runs.
    CheckLoginStateOnStartApp();
    HandleMessages::instance->Initialize();
    engine::Create<HandleStyleTable>("HandleStyleTable");
    if (HandleAds::instance)
        HandleAds::instance->Initialize();
    if (HandleStyleUI::instance)
        HandleStyleUI::instance->LoadAllStyle();
}

// Online, the account is refreshed silently. With a connection but no session, the login phase
// runs again, this time with no second attempt scheduled. With neither, CUser stays as it is.
void UI_RootMainMenu::ReturnFromTable() {
    ENABLE_BACK_DEVICE = true;
    if (CS::Online()) {
        UpdateAndParseUserDetails(true);
    } else if (CS::Available()) {
        WaitForLogin();
        InitializeSession();
    }
    // Must run before the resets below, since it chooses the menu by TYPE_GAME.
    ReopenMenuOfGame();
    if (currentMenu == startMenu.Get())
        CheckShowPopUpMessage();

    CGlobals::IS_SEQUENCE_FROM_SERVER = false;
    CGlobals::IS_BOT = false;
    CGlobals::TYPE_GAME = ZR::TypeGame::SINGLE;
    // A multiplayer match forces this to true, so the player's own choice is restored here.
    CGlobals::IS_KLONDIKE_1 = CUser::IS_KLONDIKE_1;
}

void UI_RootMainMenu::ReopenMenuOfGame() {
    using enum ZR::TypeGame;
    // Day and Vegas games need both the game type and the wanted menu to match, while a
    // multiplayer game reopens its menu whatever was wanted. A Vegas game with StartMenu wanted
    // reaches the last branch: the start menu stays and messages are allowed. If no branch fits,
    // SHOW_POP_MESSAGE is left unchanged.
    const ZR::TypeGame game = CGlobals::TYPE_GAME;
    const ZR::NameMenu wanted = openMenuReturnFromTableScene;

    if (game == CHALLENGE_DAY && wanted == ZR::NameMenu::DayChallengeMenu) {
        CGlobals::SHOW_POP_MESSAGE = false;
        Reopen(dayChallengeMenu);
    } else if (game == VEGAS && wanted == ZR::NameMenu::VegasOptionsMenu) {
        CGlobals::SHOW_POP_MESSAGE = true;
        Reopen(vegasOptionsMenu);
    } else if (game == MULTIPLAYER) {
        CGlobals::SHOW_POP_MESSAGE = true;
        Reopen(multiSelectionMenu);
    } else if (game == SINGLE || (game != TOURNMENT && wanted == ZR::NameMenu::StartMenu)) {
        CGlobals::SHOW_POP_MESSAGE = true;
    }
}

// The transition is told only which menu to open, so the start menu that Awake enabled is switched
// off by hand.
void UI_RootMainMenu::Reopen(Menu* menu) {
    startMenu->SetEnabled(false);
    handleTransitions->OpenTransition(menu);
}

void UI_RootMainMenu::CheckLoginStateOnStartApp() {
    if (engine::Prefs().HasKey(UserLocalData::KEY_FIRST_TIME))
        HandleLogin::InitialStateLogin();
    WaitForLogin();
    Invoke("InitializeSession", kFirstAttemptDelay, &UI_RootMainMenu::InitializeSession);
    // Runs only if neither an account nor an error has come within 17 seconds; both cancel it.
    Invoke(kSecondAttempt, kSecondAttemptDelay, [] { HandleLogin::Initialize(false); });
}

// The timer calls the same handler as a real network error, so giving up and failing take one
// path.
void UI_RootMainMenu::WaitForLogin() {
    // Armed before the dialog's own safety close, so that the player is never left without a profile.
    Invoke(kGiveUp, PopUpLoadingMenu::kSafetyCloseSeconds,
           [this] { OnNetworkErrorLogin(HandleLogin::ERROR_SERVER_NOT_AVAILABLE); });
    OpenPopUpConnection();
}

// Both handlers are added before the session starts, so that no early result is missed.
void UI_RootMainMenu::InitializeSession() {
    HandleLogin::OnNetworkError.Add(this, &UI_RootMainMenu::OnNetworkErrorLogin);
    HandleLogin::OnEndLoginPhase.Add(this, &UI_RootMainMenu::CompleteLoginPhase);
    HandleLogin::InitializeSession();
}

void UI_RootMainMenu::CompleteLoginPhase(bool, const AccountDetailsResponse& response, bool isNewPlayer) {
    // Parsing fills CUser, which the steps below read. Details that cannot be parsed count as a
    // failed login, and the player continues offline.
    if (!CUser::ParseUserDataDetails(CswAccountDetailsResponse(response)))
        return OnNetworkErrorLogin(HandleLogin::ERROR_SERVER_NOT_ACCOUNT_DETAILS);
    // Otherwise the give-up timer could still fire and replace the account just loaded with the
    // offline copy.
    StopWaitingForLogin();
    HandleLogin::OnEndLoginPhase.Remove(this);

    // Queued in the order in which they should appear: the lost profile, then the welcome.
    if (HandleLogin::HasLostProfile())
        Announce(ShowLostProfile);
    if (isNewPlayer)
        Announce([this] { CreatePopUpWelcome("popUpWelcome"); });
    // The presence of the key is what counts, not its value: every check here uses HasKey, so
    // storing false still marks that a login has succeeded.
    UserLocalData::SaveBool(UserLocalData::KEY_FIRST_TIME, false);
    ShowPlayerOnStartMenu();
    SetAvatarImage(CUser::AVATAR_NAME, true);
    GetConfigCoins();
    CheckNewVersion();
    EndLoginPhase();
    CallFirebaseTokenPush();
    // The flag is cleared as it is read, so a later login does not offer the skins again.
    if (std::exchange(SHOW_SELECT_SKIN, false))
        OfferSkins();
}

/// A login that succeeds later still completes the phase: that subscription stays.
void UI_RootMainMenu::OnNetworkErrorLogin(const QString& error) {
    StopWaitingForLogin();
    if (error == HandleLogin::ERROR_LOGIN_AUTOMATIC_FB)
        engine::LogWarning("ERRORE LOGIN AUTOMATICO FACEBOOK");
    else if (error == HandleLogin::ERROR_LOGIN_APPLE)
        engine::LogWarning("ERRORE LOGIN AUTOMATICO APPLE");

    // A player who has logged in before gets the saved copy; on a device without the key there is
    // only the provisional profile.
    if (engine::Prefs().HasKey(UserLocalData::KEY_FIRST_TIME))
        DoLoginOffline();
    else
        TakeProvisionalProfile();
    ShowPlayerOnStartMenu();
    EndLoginPhase();
}

// Both outcomes call this first, so a late attempt, timer or further error cannot change a result
// already reached.
void UI_RootMainMenu::StopWaitingForLogin() {
    CancelInvoke(kSecondAttempt);
    CancelInvoke(kGiveUp);
    HandleLogin::OnNetworkError.Remove(this);
}

void UI_RootMainMenu::DoLoginOffline() {
    CUser::LoadOfflineCopy();
    SetAvatarImage(UserLocalData::OfflineAvatarName(), true);
}

// Takes everything from CUser, which must be filled beforehand by the account, the offline copy or
// the provisional profile.
void UI_RootMainMenu::ShowPlayerOnStartMenu() {
    startMenu->SetMyFlag(CUser::COUNTRY);
    startMenu->SetLabelCountry(CUser::COUNTRY.toLower());
    startMenu->textDisplayName.SetText(Util::CutOffString(CUser::DISPLAY_NAME, kLongestShownName));
    if (auto* coinsBar = startMenu->findChild<CoinsBar*>())
        coinsBar->SetTextCoinsAndPiggy(CUser::COINS, CUser::PIGGY_BANK);
}

// Can run twice in one session: first for the offline outcome, then again when a login succeeds
// later.
void UI_RootMainMenu::EndLoginPhase() {
    if (GO_ScreenLoading)
        GO_ScreenLoading->Finish();
    // From now on Start takes the route for a return from the table.
    CGlobals::FIRST_RUN = false;
    ClosePopUpLoading();
    Invoke("CheckShowSplashInterstitial", kSplashAdvertDelay, CheckShowSplashInterstitial);
    // Allowed before the check below is due, two seconds later.
    CGlobals::SHOW_POP_MESSAGE = true;
    Invoke("DeferredCheckShowPopUpMessage", kServerMessageDelay, &UI_RootMainMenu::DeferredCheckShowPopUpMessage);
}

// The unread count is updated at once, but the message itself waits its turn among the
// announcements.
void UI_RootMainMenu::DeferredCheckShowPopUpMessage() {
    startMenu->UpdateNoticationMessage(HandleMessages::instance->TotMessageNotRead());
    Announce([this] { CheckShowPopUpMessage(); });
}

// KEY_PUSH_TOKEN is stored only after the server has accepted a token, so a failed registration is
// tried again at the next completed login.
void UI_RootMainMenu::CallFirebaseTokenPush() {
    if (Constants::FIREBASE_READY && !engine::Prefs().HasKey(UserLocalData::KEY_PUSH_TOKEN))
        platform::Services::Current().push.RequestToken({this, &UI_RootMainMenu::OnTokenReceived});
}

void UI_RootMainMenu::OnTokenReceived(const QString& token) {
    CswPushRegistrationRequest().SetPushId(token).SetDeviceOS("fcm").Send(
        this, [](const BackendTypedResponse& response) {
            if (!response.HasErrors())
                UserLocalData::SaveBool(UserLocalData::KEY_PUSH_TOKEN, true);
        });
}

// "true" lets the player decline, "force" offers a single button, and any other value, such as the
// "false" sent on an error, shows nothing.
void UI_RootMainMenu::OnCheckVersion(const QString& value, const QString& message, const QString& title) {
    if (value == "true")
        Announce([=, this] { Dialogs::Confirm(kUpdateDialogId, title, message, {this, &Links::OpenStorePage}); });
    else if (value == "force")
        Announce([=] { Dialogs::Show(kUpdateDialogId, {message, title, Lang::_L("OK"), Links::OpenStorePage}); });
}

void UI_RootMainMenu::Announce(std::function<void()> show) {
    announcements.push_back(std::move(show));
}

void UI_RootMainMenu::ShowNextAnnouncement() {
    // A gift, an update and the server's news arrive within moments of each other; stacked, they would hide one
    // another.
    if (announcements.empty() || TableGate::IsHeld(TableGate::Hold::Dialog) ||
        TableGate::IsHeld(TableGate::Hold::Advert) || handleTransitions->isTransitioning)
        return;
    // Taken out of the queue before it runs, so that show may itself announce something without
    // disturbing the entry being shown.
    const std::function<void()> show = std::move(announcements.front());
    announcements.pop_front();
    show();
}

void UI_RootMainMenu::SaveGenderAndAvatarOnServer(const QString& gender, const QString& avatar,
                                                  const QString& styleUI) {
    CswChangeUserDetailsRequest()
        .SetScriptData({{"gender", gender}, {"avatar", avatar}, {"styleUI", styleUI}})
        .SetDurable(true)
        .Send();
    OnlineManager::AfterDurableSend();
}

void UI_RootMainMenu::CreateGenderSelectScreen() {
    ui::Instantiate("SelectGenderScreenLayout");
}

void UI_RootMainMenu::CreateSelectThemeScreen(const QString& skin1, const QString& skin2, const QString& skin3) {
    auto* screen = ui::Instantiate<SelectScreenTheme>("SelectScreenThemeLayout");
    // Held as a dialog, so that ShowNextAnnouncement waits while the skins are on screen.
    TableGate::Take(screen, TableGate::Hold::Dialog);
    screen->Init(skin1, skin2, skin3);
}
