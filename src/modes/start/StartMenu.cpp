/*
 * Drives the home screen. OnEnable fills in the badges, labels, player and banner and subscribes
 * to the notification events, and OnDisable removes those subscriptions, so the two must stay
 * paired. The menu buttons all go through Open, which drops presses during a transition, reports
 * the section and moves to its screen.
 */
#include "modes/start/StartMenu.h"

#include "backend/services/HandleMessages.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/Util.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "monetisation/promotions/BannerAutopromo.h"
#include "monetisation/promotions/BannerAutopromoManager.h"
#include "social/friends/FriendsPlayerMenu.h"
#include "themes/navigation/TopMenu.h"

namespace {

constexpr int kLongestName = 17;
constexpr double kEvenMatch = 0.5;

} // namespace

void StartMenu::OnEnable() {
    ShowBadges();
    uiRoot->CheckShowPopUpMessage();
    // Repeated on each showing, so that a language or country changed on another screen appears
    // here.
    InitLabelsLangauge();
    uiRoot->topMenu->ShowMenuButton(true);
    ShowPlayer();
    if (uiRoot->bannerManager)
        uiRoot->bannerManager->CreateBannerAutopromo(BannerAutopromo::VALUE_REMOTE_SETTINGS, containerAutopromo,
                                                     BannerAutopromo::BANNER_POSITION::HOME);
}

void StartMenu::OnDisable() {
    // One removal for each event that ShowBadges adds to. Without it the handler would go on
    // running for a hidden screen.
    CUser::OnCheckNotifFriends.Remove(this);
    HandleMessages::OnCheckNotifFriends.Remove(this);
    HandleMessages::OnChangeReadMessages.Remove(this);
}

void StartMenu::InitLabelsLangauge() {
    SetLabelCountry(CUser::COUNTRY);
    textPlay.SetText(Lang::_L("PLAY"));
    textStore.SetText(Lang::_L("STORE"));
    textThemes.SetText(Lang::_L("THEME"));
    btLeaderboards.SetText(Lang::_L("HOME_RANKING"));
    btStats.SetText(Lang::_L("HOME_STATS"));
    btFriends.SetText(Lang::_L("HOME_FRIENDS"));
    btMessages.SetText(Lang::_L("HOME_INBOX"));
}

void StartMenu::ShowBadges() {
    // The present state is read directly, without waiting for an event to bring it.
    CheckNotif();
    if (HandleMessages::instance)
        UpdateNoticationMessage(HandleMessages::instance->TotMessageNotRead());
    CUser::OnCheckNotifFriends.Add(this, &StartMenu::CheckNotif);
    // Lights the badge whatever FriendsPlayerMenu::HAS_NOTIFICATIONS says. The next CheckNotif
    // sets it from that flag again.
    HandleMessages::OnCheckNotifFriends.Add(this, [this](const QString&) { notificationFriends.SetActive(true); });
    HandleMessages::OnChangeReadMessages.Add(this, &StartMenu::UpdateNoticationMessage);
}

void StartMenu::ShowPlayer() const {
    SetMyFlag(CUser::COUNTRY);
    textDisplayName.SetText(Util::CutOffString(CUser::DISPLAY_NAME, kLongestName));
    // Without an avatar the picture that was there stays.
    if (CUser::AVATAR)
        userImage.SetSprite(CUser::AVATAR);
}

void StartMenu::SetMyFlag(const QString& country) const {
    // A flag that is already loaded wins, and `country` is used only when there is none.
    if (CGlobals::SPR_MY_FLAG)
        imgFlag.SetSprite(CGlobals::SPR_MY_FLAG);
    else
        UI_Root::SetTextureFlags(country, imgFlag);
}

void StartMenu::SetLabelCountry(const QString& code) const {
    // A country without a name keeps the text that was there.
    if (const QString country = Lang::_Country(code.toLower()); !country.isEmpty())
        labelCountry.SetText(country.toUpper());
}

void StartMenu::UpdateNoticationMessage(int tot) const {
    // The number is written even when it is 0, but the badge is then hidden.
    notificationMessage.SetText(QString::number(tot));
    notificationMessage.SetActive(tot > 0);
}

void StartMenu::CheckNotif() const {
    notificationFriends.SetActive(FriendsPlayerMenu::HAS_NOTIFICATIONS);
}

void StartMenu::UpdateLayout(ORIENTATION orientation) {
    footer.SetActive(orientation == ORIENTATION::PORTRAIT);
}

// Squat screens get a canvas that is a little larger, so that the row of three buttons has room.
void StartMenu::CorrectionCanvasScaler() {
    const double ratio = Constants::RATIO_SCREEN_LANDSCAPE;
    // Upright, a landscape ratio up to 1.65 lowers the match: a portrait ratio of 0.75 gives 0.5 -
    // 0.6 * 0.25 = 0.35. In landscape a ratio of 1.5 gets 0.2, while 1.6 gets canvasMatchScaler if
    // changeCanvasMatchScaler is set. The remaining cases get 0.5. The band from 1.38 to 1.5 has
    // to be tested first, since it also lies below 1.62.
    if (!IsLandscape())
        SetMatch(ratio <= 1.65 ? kEvenMatch - 0.6 * (Constants::RATIO_SCREEN_PORTRAIT - 0.5) : kEvenMatch);
    else if (ratio > 1.38 && ratio <= 1.5)
        SetMatch(0.2);
    else
        SetMatch(ratio < 1.62 && changeCanvasMatchScaler ? canvasMatchScaler : kEvenMatch);
}

// `section` serves the report alone and `screen` decides where to go, so each caller must pass a
// pair that belongs together.
void StartMenu::Open(const QString& section, Menu* screen) {
    if (IsTransitioning())
        return;
    HandleAnalytics::SelectContent("Menu", section);
    GoTo(screen);
}

void StartMenu::PressBtGameSelectMenu() {
    // Open makes the same check, but only after this report, which would otherwise count presses
    // that lead nowhere.
    if (!IsTransitioning())
        HandleAnalytics::PressButtonPlay();
    Open("gameSelect", uiRoot->gameSelectMenu);
}

void StartMenu::PressBtOptions() {
    Open("options", uiRoot->optionsMenu);
}

void StartMenu::PressBtThemes() {
    Open("themes", uiRoot->themesMenu);
}

void StartMenu::PressBtLeaderboards() {
    Open("leaderboards", uiRoot->leaderboardsMenu);
}

void StartMenu::PressBtStats() {
    Open("stats", uiRoot->statsMenu);
}

void StartMenu::PressBtProfile() {
    Open("profile", uiRoot->profileMenu);
}

void StartMenu::PressBtMessages() {
    Open("messages", uiRoot->messagesMenu);
}

void StartMenu::PressBtStore() {
    Open("store", uiRoot->storeMenu);
}

void StartMenu::PressBtFriends() {
    Open("friends", uiRoot->friendsPlayerMenu);
}
