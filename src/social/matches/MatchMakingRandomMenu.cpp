#include "social/matches/MatchMakingRandomMenu.h"

#include "backend/CswRequests.h"
#include "backend/services/HandleMessages.h"
#include "backend/services/OnlineServicesMulti.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "foundation/Avatars.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/Sound.h"
#include "foundation/menus/UI_Root.h"
#include "social/lists/PlayerPictures.h"
#include "table/DataSeq.h"
#include "themes/navigation/TopMenu.h"

#include <QQmlEngine>

namespace {

constexpr auto kPlayAnim = "playAnim";
constexpr auto kTimeOut = "ErrorMatchMaking";

// Seconds from the screen's opening.
constexpr double kCarouselDelay = 0.5;
constexpr double kSearchSoundDelay = 0.7;
constexpr double kSearchDelay = 2;
// From the request.
constexpr double kLongestSearch = 40;
// From the announcement of the match.
constexpr double kAvatarDelay = 3;
// From the moment the opponent's picture is ready.
constexpr double kRevealDelay = 1;
constexpr double kNameDelay = 1.1;
constexpr double kFoundTextDelay = 1.8;
constexpr double kTableDelay = 5;

constexpr auto kSearchSound = "Sounds/ricerca-avversario";
constexpr float volumeSpin = 0.05F;
constexpr float volumeMatchMaking = 0.2F;

void PlaySoundSpin() {
    Sound::Main().Play(engine::LoadClip(kSearchSound), true, volumeSpin);
}

void PlaySoundMatchmaking() {
    Sound::Main().Play(engine::LoadClip("Sounds/sfida-iniziata"), false, volumeMatchMaking);
}

void StopSound() {
    Sound::Main().Stop();
    Sound::Main().audioSource->SetLoop(false);
}

} // namespace

void MatchMakingRandomMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("RANDOM_OPPONENT"));
    textInfo.SetText(Lang::_L("TEXT_WAITING_MATCHMAKING"));
    closeButton.SetText(Lang::_L("CLOSE"));
}

void MatchMakingRandomMenu::OnEnable() {
    Menu::OnEnable();
    labelUser.SetText(CUser::DISPLAY_NAME);
    PlayerPictures::ShowOwn(imgUser, imgFlagUser);
    uiRoot->topMenu->ShowBackButton(true);
    uiRoot->topMenu->ShowMenuButton(true);
    Invoke("StartCarousel", kCarouselDelay, &MatchMakingRandomMenu::StartCarousel);
    Invoke("PlaySoundSpin", kSearchSoundDelay, PlaySoundSpin);
}

void MatchMakingRandomMenu::Start() {
    Invoke("StartMatchMaking", kSearchDelay, &MatchMakingRandomMenu::StartMatchMaking);
}

void MatchMakingRandomMenu::StartCarousel() {
    carouselAvatar->Play("spin");
}

/// The reply says nothing that matters: a match is announced on the channel, and every failure ends in the time-out.
void MatchMakingRandomMenu::StartMatchMaking() {
    if (!CS::Online())
        return ErrorMatchMaking();
    Invoke(kTimeOut, kLongestSearch, &MatchMakingRandomMenu::ErrorMatchMaking);
    HandleMessages::OnStartChallenge.Add(this, &MatchMakingRandomMenu::OnStartChallenge);
    OnlineServicesMulti::instance->MatchMakingRequest(Constants::SHORTCODE_MULTI_RANDOM);
}

/// A match that is announced after this still starts.
void MatchMakingRandomMenu::ErrorMatchMaking() {
    closeButton.SetActive(true);
    textInfo.SetText(Lang::_L("TEXT_MATCH_ERROR"));
    imgOpponent.SetSprite(Avatars::Placeholder());
    imgOpponent.SetActive(true);
    animatorAvatarAlpha->SetBool(kPlayAnim, true);
    StopSound();
}

void MatchMakingRandomMenu::OnStartChallenge(const QString& challengeMessage) {
    const std::optional<RandomMatch> match = RandomMatch::Parse(challengeMessage, CUser::USERID);
    if (!match)
        return;
    HandleMessages::OnStartChallenge.Remove(this);
    if (!match->cards)
        return;

    announced = *match;
    CancelInvoke(kTimeOut);
    closeButton.SetActive(false);
    textInfo.SetText(Lang::_L("TEXT_WAITING_MATCHMAKING"));
    Invoke("DelayLoadAvatar", kAvatarDelay, &MatchMakingRandomMenu::DelayLoadAvatar);
}

void MatchMakingRandomMenu::DelayLoadAvatar() {
    UI_Root::OnLoadAvatar.AddOnce(this, &MatchMakingRandomMenu::OnLoadAvatar);
    uiRoot->SetAvatarImage(announced.opponent.avatar, false, &imgOpponent);
}

/// The opponent is seen from here on; the carousel gives way to them a second later, with the VS.
void MatchMakingRandomMenu::OnLoadAvatar() {
    engine::LogInfo("Challange START!");
    imgOpponent.SetActive(true);
    Invoke("PlaySoundMatchmaking", kRevealDelay, PlaySoundMatchmaking);
    Invoke("StartAnimVS", kRevealDelay, &MatchMakingRandomMenu::StartAnimVS);
    Invoke("ShowFlagOpponent", kNameDelay, &MatchMakingRandomMenu::ShowFlagOpponent);
    Invoke("UpdateTextMatch", kFoundTextDelay, &MatchMakingRandomMenu::UpdateTextMatch);
    Invoke("GoTableScene", kTableDelay, &MatchMakingRandomMenu::GoTableScene);
}

void MatchMakingRandomMenu::StartAnimVS() {
    animatorVS->SetBool(kPlayAnim, true);
    animatorAvatarAlpha->SetBool(kPlayAnim, true);
}

void MatchMakingRandomMenu::ShowFlagOpponent() {
    labelOpponent.SetText(announced.opponent.displayName);
    UI_Root::SetTextureFlags(announced.opponent.country.toLower(), imgFlagOpponent);
    imgFlagOpponent.SetActive(true);
}

void MatchMakingRandomMenu::UpdateTextMatch() {
    textInfo.SetText(Lang::_L("TEXT_MATCH_FOUND", LMarker{"[%duration]", announced.duration}));
}

/// The game is set up only now, so that a player who leaves before this does not carry the match into another game.
void MatchMakingRandomMenu::GoTableScene() {
    CGlobals::dataOpponent = announced.opponent;
    CGlobals::IS_KLONDIKE_1 = true;
    CGlobals::TYPE_GAME = ZR::TypeGame::MULTIPLAYER;
    DataSeq::deckOfCardsString = announced.cards.value();
    DataSeq::idSeq = QString::number(announced.idSeq);
    DataSeq::levelSeq = announced.level;
    DataSeq::idDay = DataSeq::kNone;
    // The table is the heaviest scene; what the search left behind goes first.
    engine::Runtime::Current().Qml().collectGarbage();
    engine::LoadScene(Constants::TABLE_SCENE);
}

void MatchMakingRandomMenu::Close() {
    uiRoot->handleTransitions->OpenCloseTransitions(uiRoot->multiSelectionMenu, this);
}

void MatchMakingRandomMenu::OnCloseStart() {
    Menu::OnCloseStart();
    CancelInvoke();
    HandleMessages::OnStartChallenge.Remove(this);
    UI_Root::OnLoadAvatar.Remove(this);
    StopSound();
    // Where the player is going is known only once the transition has been set up.
    Invoke("HandOverToLobby", 0, &MatchMakingRandomMenu::HandOverToLobby);
}

/// The lobby is still open underneath. If the player has gone elsewhere, it closes too, and is where they come back to.
void MatchMakingRandomMenu::HandOverToLobby() {
    Menu* lobby = uiRoot->multiSelectionMenu;
    Menu& next = *uiRoot->currentMenu;
    if (&next == lobby)
        return;
    if (lobby->IsShown())
        lobby->menuMotion->Close();
    for (engine::Ref<Menu>* wayBack : {&next.lastMenu, &uiRoot->lastMenu})
        if (*wayBack == this)
            *wayBack = lobby;
}
