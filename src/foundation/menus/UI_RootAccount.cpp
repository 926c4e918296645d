// The root's dealings with the player's account: refreshing it, the server's configuration, avatars, and matches.
#include "foundation/menus/UI_Root.h"

#include "backend/CswRequests.h"
#include "backend/connection/OnlineManager.h"
#include "backend/login/HandleFacebook.h"
#include "backend/login/HandleLogin.h"
#include "backend/services/OnlineServicesMulti.h"
#include "engine/Scenes.h"
#include "foundation/Avatars.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/CoinConfiguration.h"
#include "foundation/Lang.h"
#include "foundation/UserLocalData.h"
#include "foundation/Util.h"
#include "foundation/menus/OneShot.h"
#include "foundation/records/DataChallenge.h"
#include "modes/start/StartMenu.h"
#include "social/profile/ProfileMenu.h"
#include "table/DataSeq.h"
#include "table/layout/CSetLayoutSolitaire.h"

namespace {

// Used by GetConfigCoins alone; SaveGenderAndAvatarOnServer makes the same call without a delay of
// its own.
constexpr double kConfigurationReplayDelay = 2;

// A name that IsSafeName rejects is never looked up on disk. That case, a file that yields no data
// and data that does not decode all end as an empty sprite, which the placeholder replaces.
engine::Sprite LoadOfflineAvatar(const QString& avatarName) {
    const auto jpeg = Avatars::IsSafeName(avatarName) ? Util::LoadImageFromFile(avatarName) : std::nullopt;
    const engine::Sprite picture = jpeg ? engine::Sprite::Decode(*jpeg) : engine::Sprite();
    return picture ? picture : Avatars::Placeholder();
}

void ShowAvatarError() {
    Dialogs::ShowError("errorSaveAvatarNoConnection", "ERROR_SAVE_PROFILE_CHANGE");
}

} // namespace

// The handler reads CUser::ACCOUNT_DETAILS rather than an argument. A failure has no handler, so
// nothing is parsed and the player is told nothing.
void UI_Root::UpdateAndParseUserDetails(bool checkMessages) {
    OneShot(this, Waiting::Silently)
        .On(HandleLogin::OnSuccessAccountDetail, [] { CUser::ParseUserDataDetails(*CUser::ACCOUNT_DETAILS); })
        .On(HandleLogin::OnFailAccountDetail);
    // Sent after the handlers are in place, so that even an immediate answer finds them.
    HandleLogin::DoAccountDetailsRequest(false, false, false, checkMessages, false);
}

void UI_Root::GetConfigCoins() {
    // The values outlive the scene, so the reply is welcome even after it.
    CswLogEventRequest()
        .SetEventKey(Constants::SHORTCODE_EVENT_GET_CONFIG_COINS)
        .SetDurable(true)
        .Send(engine::ProcessOwner(), [](const LogEventResponse& response) {
            // A reply with errors leaves the coin configuration as it was.
            if (!response.HasErrors())
                ApplyCoinConfiguration(ScriptDataOf(response));
        });
    OnlineManager::AfterDurableSend(kConfigurationReplayDelay);
}

// The answer travels through OnCheckNewVersion, which UI_RootMainMenu::OnCheckVersion listens to.
// Offline the event is not raised at all.
void UI_Root::CheckNewVersion() {
    if (!CS::Online())
        return;
    CswLogEventRequest()
        .SetEventKey(Constants::SHORTCODE_EVENT_CHECK_NEW_VERSION)
        .SetEventAttribute("platf", HandleLogin::PlatformValue())
        .SetEventAttribute("version", Constants::VERSION_INT)
        .SetEventAttribute("lang", Lang::LanguagePrefix)
        .SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST)
        .SendOrFail(this, [](const LogEventResponse& response) {
            // An error is passed on as "false", a value for which OnCheckVersion shows no dialog.
            if (response.HasErrors())
                return OnCheckNewVersion("false", {}, {});
            const CswData reply = ScriptDataOf(response);
            OnCheckNewVersion(reply.GetString("update"), reply.GetString("message"), reply.GetString("title"));
        });
}

// The match is handed over in static fields, which do not belong to the scene being left, so all
// of them are set before the table scene is loaded.
void UI_Root::OnPressPlayChallengeMulti(const DataChallenge& challenge) {
    // Overrides the player's own setting for this match; UI_RootMainMenu::ReturnFromTable puts it
    // back from CUser::IS_KLONDIKE_1.
    CGlobals::IS_KLONDIKE_1 = true;
    CGlobals::TYPE_GAME = ZR::TypeGame::MULTIPLAYER;
    // A botPlayerNum of -1 stands for a human opponent: -1 gives isBot false, while 0 or 3 gives
    // true.
    CGlobals::dataOpponent = PlayerOpponent{.isBot = challenge.botPlayerNum != -1,
                                            .playerId = challenge.idOpponent,
                                            .displayName = challenge.displayName,
                                            .playerNum = challenge.botPlayerNum,
                                            .country = challenge.idCountry,
                                            .avatar = challenge.nameAvatar,
                                            .challengeID = challenge.challengeId,
                                            .isRandom = challenge.random};
    DataSeq::deckOfCardsString =
        CUser::CHEATING_COMBO ? CSetLayoutSolitaire::COMBINATION_FOR_CHEATING : challenge.cards;
    DataSeq::idSeq = challenge.idSeq;
    DataSeq::levelSeq = challenge.levelSeq;
    // Cleared so that a day set by an earlier game does not carry over into the match.
    DataSeq::idDay = DataSeq::kNone;
    OnlineServicesMulti::instance->GameStarted(challenge.challengeId);
    engine::LoadScene(Constants::TABLE_SCENE);
}

void UI_Root::SetTextureFlags(const QString& countryCode, const ui::Image& image) {
    image.SetSprite(Avatars::LoadFlag(countryCode));
}

// The image matters for other players only. The player's own picture goes to CUser and the start
// menu, and another player's avatar without an image does nothing, not even raise OnLoadAvatar.
void UI_Root::SetAvatarImage(const QString& avatarName, bool isUser, const ui::Image* image) {
    if (isUser)
        SetOwnAvatar(avatarName);
    else if (image)
        ShowOtherAvatar(avatarName, *image);
}

void UI_Root::SetOwnAvatar(const QString& avatarName) {
    const ZR::AVATAR_TYPE type = Avatars::GetTypeAvatar(avatarName);
    // Returns before OnLoadAvatar is raised below, because OnLoadedImageFacebook raises it when
    // the picture arrives. Without a Facebook login the same name falls through to the bundled
    // avatars.
    if (type == ZR::AVATAR_TYPE::FACEBOOK && CGlobals::LOGGEDFB && handleFacebook)
        return LoadSocialPicture(true, {}, nullptr);
    if (type == ZR::AVATAR_TYPE::OFFLINE) {
        // Not saved again: the copy would lose a little at every offline start.
        ShowOwnAvatar(LoadOfflineAvatar(avatarName));
    } else {
        // Set first, since UpdateMenuImages both shows and saves whatever CUser::AVATAR holds.
        CUser::AVATAR = Avatars::LoadBundled(avatarName);
        UpdateMenuImages();
    }
    OnLoadAvatar();
}

// Unlike the player's own picture, this one does not depend on LOGGEDFB: a social id and a handler
// are enough.
void UI_Root::ShowOtherAvatar(const QString& avatarName, const ui::Image& image) {
    if (const QString socialId = Avatars::SocialId(avatarName); !socialId.isEmpty() && handleFacebook)
        return LoadSocialPicture(false, socialId, &image);
    image.SetSprite(Avatars::LoadBundled(avatarName));
    OnLoadAvatar();
}

void UI_Root::LoadSocialPicture(bool isUser, const QString& socialId, const ui::Image* image) {
    // The subscription stays: with several pictures on their way, the player's own need not be the first to arrive.
    HandleFacebook::OnLoadPictureCallback.Add(this, &UI_Root::OnLoadedImageFacebook);
    // The player's own picture comes without an image, so an empty setter is passed and
    // OnLoadedImageFacebook does the showing.
    handleFacebook->LoadImageFacebook(isUser, socialId, image ? image->SpriteSetter() : HandleFacebook::SpriteSetter());
}

// Runs for other players' pictures too. Those were given their image's setter in
// LoadSocialPicture, so only OnLoadAvatar is left to raise.
void UI_Root::OnLoadedImageFacebook(const engine::Sprite& picture, bool isUser) {
    if (isUser) {
        CUser::AVATAR = picture;
        // The first picture to arrive is kept; later ones change AVATAR but not IMAGE_FB.
        if (!CUser::IMAGE_FB)
            CUser::IMAGE_FB = picture;
        UpdateMenuImages();
    }
    OnLoadAvatar();
}

// Also writes the copy on the device, so code that must not save calls ShowOwnAvatar directly.
void UI_Root::UpdateMenuImages() {
    ShowOwnAvatar(CUser::AVATAR);
    UserLocalData::SaveAvatarImage();
}

// An empty picture stays empty in CUser::AVATAR; the placeholder is put on the start menu only.
void UI_Root::ShowOwnAvatar(const engine::Sprite& picture) {
    CUser::AVATAR = picture;
    if (startMenu)
        startMenu->userImage.SetSprite(picture ? picture : Avatars::Placeholder());
}

// The new name and picture take effect at once and are undone if the server refuses, so leaving
// the profile menu need not wait for the answer.
void UI_Root::SaveChangeAvatar() {
    const QString choice = profileMenu->newSelectedAvatar;
    // With a USER_ID_FB of 123 the social choice becomes "fb_123"; any other choice is itself the
    // name.
    const QString newName = choice == ProfileMenu::kSocialAvatar ? "fb_" + CUser::USER_ID_FB : choice;
    // The finished name is compared, so choosing the social picture again while it is in use sends
    // nothing.
    if (choice.isEmpty() || newName == CUser::AVATAR_NAME)
        return;
    // Checked before anything is changed, so there is nothing to undo here.
    if (!CS::Online())
        return ShowAvatarError();

    const QString oldName = std::exchange(CUser::AVATAR_NAME, newName);
    const engine::Sprite oldPicture = std::exchange(CUser::AVATAR, profileMenu->imgAvatar.GetSprite());
    // The player may be at the table by the time the answer comes.
    CswChangeUserDetailsRequest()
        .SetScriptData({{"avatar", newName}})
        .SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST)
        .SendOrFail(engine::ProcessOwner(), [=](const BackendTypedResponse& response) {
            if (!response.HasErrors()) {
                // An account reply that was already on its way has brought the old name back.
                CUser::AVATAR_NAME = newName;
                // Saved only once the server has accepted, so a refusal leaves the stored copy
                // alone.
                return UserLocalData::SaveAvatarImage();
            }
            CUser::AVATAR_NAME = oldName;
            // Through current and not this: the request belongs to the process, and the root that
            // sent it may be gone with its scene.
            current->ShowOwnAvatar(oldPicture);
            OnLoadAvatar();
            ShowAvatarError();
        });
}
