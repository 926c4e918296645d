// The root of an interactive scene's interface. It holds the scene's menus, makes the dialogs, routes the back key, and
// does for all screens what they share: avatars and flags, the account refresh, starting a match.
#pragma once

#include "engine/Event.h"
#include "engine/Sprite.h"
#include "foundation/Constants.h"
#include "foundation/RectTransformExtensions.h"
#include "foundation/menus/HandleTransitionsMenu.h"
#include "foundation/menus/SceneMenu.h"

#include <any>

class AntartideMenu;
class BannerAutopromoManager;
class BottomMenu;
class BurgerMenu;
class ContactUsMenu;
class ContinentsMenu;
class CountriesMenu;
class DayChallengeMenu;
class DetailsMatchMenu;
class FaqMenu;
class FriendsPlayerMenu;
class GameSelectMenu;
class HandleFacebook;
class HelpMenu;
class InfoMenu;
class LeaderboardsMenu;
class MatchCompleteMenu;
class MessagesMenu;
class MultiSelectionMenu;
class OptionsMenu;
class OtherGamesMenu;
class PopUpCoinsMenu;
class PopUpLoadingMenu;
class ProductDetailsMenu;
class ProfileMenu;
class StartMenu;
class StatsMenu;
class StoreMenu;
class ThemesMenu;
class TopMenu;
class VegasOptionsMenu;
struct DataChallenge;
struct DataPopUpLoading;
enum class PrecState;

namespace ui {
class Element;
class Image;
} // namespace ui

class UI_Root : public engine::Object {
    Q_OBJECT
public:
    /// The root of the active scene; null in the start-up scenes.
    static engine::Ref<UI_Root> Current() { return current; }
    static bool IsMainMenuScene();

    // Making and finding menus.

    /// Makes a menu from a layout and opens it: over what is shown when `onlyOpen` or `isPopUp`, else in place of the
    /// current menu.
    Menu* InstantiateMenu(const QString& layout, const QString& idMenu, std::any data, bool onlyOpen, bool isPopUp);
    /// InstantiateMenu for a dialog.
    Menu* CreatePopUp(const QString& layout, const QString& id, std::any data = {});
    /// The active menu with that id, or null. One that is closing is found only when there is no other.
    static Menu* GetMenu(const QString& idMenu);
    template <class T>
    static T* GetMenu(const QString& idMenu) {
        return dynamic_cast<T*>(GetMenu(idMenu));
    }

    // Dialogs. The generic ones are in Dialogs.h.

    void CreatePopUpPiggy(const QString& id) { CreatePopUp(TemplatePopUpPiggy, id); }
    void CreatePopUpReport(const QString& id) { CreatePopUp(TemplatePopUpReport, id); }
    void CreatePopUpPurchaseMagnet(const QString& id) { CreatePopUp(TemplatePopUpPurchaseMagnet, id); }
    void CreatePopUpPurchaseShuffle(const QString& id, bool isAutomatic, bool isMultiPurchase);
    void CreatePopUpWelcome(const QString& id) { CreatePopUp(TemplatePopUpWelcome, id); }
    void CreatePopUpMonthComplete(const QString& id) { CreatePopUp(TemplatePopUpMonthComplete, id); }
    void CreatePopUpSpecialOffer() { CreatePopUp(TemplatePopUpSpecialOffer, "PopUpSpecialOffer"); }
    static void CreateScreenLoadingVegas();
    static void CreateToastNotify(AnchorPresets anchor, int offsetY, float autoCloseTime, const QString& text);

    /// The small spinner. There is at most one, and it closes a moment after it is asked to.
    void CreatePopUpMinimalLoading();
    void ClosePopUpMinimalLoading();

    /// The loading dialog. With `launchException` it closes by itself when it has been up for too long.
    void OpenPopUpLoading(const DataPopUpLoading& data, bool launchException);
    /// The loading dialog as nearly everyone wants it: "Connecting", and closing by itself at the latest.
    void OpenPopUpConnection();
    void ClosePopUpLoading();

    void OpenPopUpCoins(PrecState precState);
    void ClosePopUpCoins();

    /// Shows the newest unread popup message from the server, if such messages may be shown now.
    void CheckShowPopUpMessage();
    /// Fetches another player's statistics and shows them.
    void CreateOtherPlayerStatsMenu(const QString& idUser);

    // The back key and the top bar's back button.

    void PressBackButton();
    /// What going back means when no menu is open, which happens only on the table.
    virtual void OpenPopUpExitGame() {}
    /// Asks whether to quit.
    void ExitFromApplication();

    // The account.

    /// Asks for the account again and takes the reply into CUser.
    void UpdateAndParseUserDetails(bool checkMessages);
    static void GetConfigCoins();
    /// Raises OnCheckNewVersion with the server's answer. Does nothing offline.
    void CheckNewVersion();
    /// Starts the match on the table.
    static void OnPressPlayChallengeMulti(const DataChallenge& challenge);

    // Avatars and flags.

    static void SetTextureFlags(const QString& countryCode, const ui::Image& image);
    /// Sets the player's own avatar (`isUser`, which needs no image), or shows another player's in `image`.
    void SetAvatarImage(const QString& avatarName, bool isUser, const ui::Image* image = nullptr);
    /// Shows the player's avatar on the start menu and keeps a copy for offline starts.
    void UpdateMenuImages();
    /// Sends the avatar chosen in the profile to the server, if it is a new one.
    void SaveChangeAvatar();

    /// The answer ("true", "force" or anything else), then the server's message and title.
    static inline engine::Event<const QString&, const QString&, const QString&> OnCheckNewVersion;
    static inline engine::Event<> OnLoadAvatar;
    /// The game's switch for the back key. TableGate has the last word.
    static inline bool ENABLE_BACK_DEVICE = true;
    /// The menu that the main menu reopens after a game.
    static inline ZR::NameMenu openMenuReturnFromTableScene = ZR::NameMenu::StartMenu;

    engine::Ref<HandleTransitionsMenu> handleTransitions;
    engine::Ref<HandleFacebook> handleFacebook;
    engine::Ref<BannerAutopromoManager> bannerManager;
    /// The menus' ground. On the table it shows only behind the screens that the side menu opens.
    engine::Ref<ui::Element> GO_Background;

    /// The menu shown now and the one before it. There is no longer history.
    engine::Ref<Menu> currentMenu;
    engine::Ref<Menu> lastMenu;

    SceneMenu<TopMenu> topMenu{ZR::NameMenu::TopMenu};
    SceneMenu<BurgerMenu> burgerMenu{ZR::NameMenu::BurgerMenu};
    SceneMenu<PopUpLoadingMenu> popUpLoadingMenu{ZR::NameMenu::PopUpLoadingMenu};
    SceneMenu<PopUpCoinsMenu> popUpCoinsMenu{ZR::NameMenu::PopUpCoinsMenu};
    SceneMenu<OptionsMenu> optionsMenu{ZR::NameMenu::OptionsMenu};
    SceneMenu<OtherGamesMenu> otherGamesMenu{ZR::NameMenu::OtherGamesMenu};
    SceneMenu<ThemesMenu> themesMenu{ZR::NameMenu::ThemesMenu};
    SceneMenu<ContactUsMenu> contactUsMenu{ZR::NameMenu::ContactUsMenu};
    SceneMenu<StoreMenu> storeMenu{ZR::NameMenu::StoreMenu};
    SceneMenu<ProductDetailsMenu> productDetailsMenu{ZR::NameMenu::ProductDetailsMenu};
    SceneMenu<HelpMenu> helpMenu{ZR::NameMenu::HelpMenu};
    SceneMenu<FaqMenu> faqMenu{ZR::NameMenu::FaqMenu};
    SceneMenu<InfoMenu> infoMenu{ZR::NameMenu::InfoMenu};

    SceneMenu<StartMenu> startMenu{ZR::NameMenu::StartMenu, Constants::MAIN_MENU_SCENE};
    SceneMenu<DayChallengeMenu> dayChallengeMenu{ZR::NameMenu::DayChallengeMenu, Constants::MAIN_MENU_SCENE};
    SceneMenu<GameSelectMenu> gameSelectMenu{ZR::NameMenu::GameSelectMenu, Constants::MAIN_MENU_SCENE};
    SceneMenu<VegasOptionsMenu> vegasOptionsMenu{ZR::NameMenu::VegasOptionsMenu, Constants::MAIN_MENU_SCENE};
    SceneMenu<MultiSelectionMenu> multiSelectionMenu{ZR::NameMenu::MultiSelectionMenu, Constants::MAIN_MENU_SCENE};
    SceneMenu<ProfileMenu> profileMenu{ZR::NameMenu::ProfileMenu, Constants::MAIN_MENU_SCENE};
    SceneMenu<MatchCompleteMenu> matchCompleteMenu{ZR::NameMenu::MatchCompleteMenu, Constants::MAIN_MENU_SCENE};
    SceneMenu<DetailsMatchMenu> detailsMatchMenu{ZR::NameMenu::DetailsMatchMenu, Constants::MAIN_MENU_SCENE};
    SceneMenu<LeaderboardsMenu> leaderboardsMenu{ZR::NameMenu::LeaderboardsMenu, Constants::MAIN_MENU_SCENE};
    SceneMenu<MessagesMenu> messagesMenu{ZR::NameMenu::MessagesMenu, Constants::MAIN_MENU_SCENE};
    SceneMenu<ContinentsMenu> continentsMenu{ZR::NameMenu::ContinentsMenu, Constants::MAIN_MENU_SCENE};
    SceneMenu<CountriesMenu> countriesMenu{ZR::NameMenu::CountriesMenu, Constants::MAIN_MENU_SCENE};
    SceneMenu<AntartideMenu> antartideMenu{ZR::NameMenu::AntartideMenu, Constants::MAIN_MENU_SCENE};
    SceneMenu<StatsMenu> statsMenu{ZR::NameMenu::StatsMenu, Constants::MAIN_MENU_SCENE};
    SceneMenu<FriendsPlayerMenu> friendsPlayerMenu{ZR::NameMenu::FriendsPlayerMenu, Constants::MAIN_MENU_SCENE};

    SceneMenu<BottomMenu> bottomMenu{ZR::NameMenu::BottomMenu, Constants::TABLE_SCENE};

    // The layouts of what is made at run time.
    static constexpr const char* TemplatePopUpGenericMenu = "PopUpGenericMenuLayout";
    static constexpr const char* TemplatePopUpGenericMenuVegas = "PopUpGenericMenuVegasLayout";
    static constexpr const char* TemplatePopUpLockDay = "PopUpLockDayLayout";
    static constexpr const char* TemplatePopUpPiggy = "PopUpPiggyLayout";
    static constexpr const char* Template_MatchMakingRandomMenu = "MatchMakingRandomMenuLayout";
    static constexpr const char* templatePopUpEndGameSingle = "PopUpEndGameSingleLayout";
    static constexpr const char* TemplatePopUpEndGame = "PopUpEndGameLayout";
    static constexpr const char* TemplatePopUpEndGameVegas = "PopUpEndGameVegasLayout";
    static constexpr const char* TemplatePopUpWelcome = "PopUpWelcomeLayout";
    static constexpr const char* TemplatePopUpMonthComplete = "PopUpMonthCompleteLayout";
    static constexpr const char* TemplatePopUpMessageGeneric = "PopUpMessageMenuLayout";
    static constexpr const char* TemplatePopUpWinnerMenu = "PopUpWinnerMenuLayout";
    static constexpr const char* TemplatePopUpRating = "PopUpRatingLayout";
    static constexpr const char* TemplatePopUpPurchaseMagnet = "PopUpPurchaseMagnetLayout";
    static constexpr const char* TemplatePopUpPurchaseShuffle = "PopUpPurchaseShuffleLayout";
    static constexpr const char* TemplatePopUpShuffleMultipurchase = "PopUpShuffleMultipurchaseLayout";
    static constexpr const char* TemplatePopUpMinimalLoading = "PopUpMinimalLoadingLayout";
    static constexpr const char* TemplatePopUpReport = "PopUpGenericReportMenuLayout";
    static constexpr const char* TemplatePopUpOtherStatsPlayer = "PopUpStatsOtherPlayerLayout";
    static constexpr const char* TemplatePopUpSpecialOffer = "PopUpSpecialOfferLayout";
    static constexpr const char* TemplateToastNotify = "ToastNotifyLayout";
    static constexpr const char* TemplateScreenLoadingVegas = "ScreenLoadingVegasLayout";

protected:
    /// For a subclass's Awake: makes this the current root and puts up the scene's bars.
    void CreateReferences();
    /// The request layer could not keep a request for a later try.
    void OnDurableQueueFull();
    void Update() override { HandleBackButtonDevice(); }
    void HandleBackButtonDevice();

private:
    friend class SceneMenuBase;

    Menu* MakeHiddenMenu(const QString& layout, const QString& idMenu);

    /// Leaves the current menu for the one it leads back to, or opens what stands in for that.
    void GoBack();
    /// The step that some menus take before they are left; false when the player stays.
    bool PrepareToLeave(Menu& menu);
    Menu* TakeBackTarget(Menu& menu);
    Menu* ParentOf(ZR::NameMenu kind) const;
    void DoExitFromAppication();

    void SetOwnAvatar(const QString& avatarName);
    void ShowOtherAvatar(const QString& avatarName, const ui::Image& image);
    void LoadSocialPicture(bool isUser, const QString& socialId, const ui::Image* image);
    void OnLoadedImageFacebook(const engine::Sprite& picture, bool isUser);
    void ShowOwnAvatar(const engine::Sprite& picture);

    static inline engine::Ref<UI_Root> current;
};
