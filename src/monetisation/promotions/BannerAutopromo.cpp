/*
 * Fills a promotional banner with the picture, colour and texts of its type, and does what a press
 * on it promises. Initialize comes first, because the texts, the reports and the press go by the
 * type and place that it stores. PressButton reports the press and then opens a web page, an offer
 * or, through OpenFeature, a menu or dialog inside the game. Vegas takes a detour: its loading
 * screen goes up at once and its menu follows after a delay.
 */
#include "monetisation/promotions/BannerAutopromo.h"

#include "engine/Resources.h"
#include "foundation/Lang.h"
#include "foundation/Links.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "monetisation/coins/CoinsBar.h"
#include "monetisation/store/ProductDetailsMenu.h"
#include "platform/Services.h"

namespace {

using Type = ZR::BannerAutopromoType;

constexpr QColor kVarenzoCream{0xF6, 0xEB, 0xD2};
/// Long enough for the Vegas loading screen to cover the change of menus.
constexpr double kVegasDelay = 0.4;

// Keys for Lang, not finished texts, so one table serves whatever language is set when the banner
// is written.
struct TextKeys {
    const char* button;
    const char* title;
    const char* description;
};

const TextKeys& KeysOf(Type type) {
    static const std::map<Type, TextKeys> keys{
        {Type::TAMBERLO, {"GRATIS", "AUTOPROMO_TAMBERLO_TITLE", "AUTOPROMO_TAMBERLO_DESCRIPTION"}},
        {Type::VINDRA, {"GRATIS", "AUTOPROMO_VINDRA_TITLE", "AUTOPROMO_VINDRA_DESCRIPTION"}},
        {Type::REMOVE_ADS, {"DISCOVERY", "TITLE_REMOVE_ADS_TAB", "SUBTITLE_REMOVE_ADS_TAB"}},
        {Type::PROFILE, {"DISCOVERY", "AUTOPROMO_PROFILE_TITLE", "AUTOPROMO_PROFILE_TEXT"}},
        {Type::PIGGY_BANK, {"GRATIS", "AUTOPROMO_PIGGYBANK_TITLE", "AUTOPROMO_PIGGYBANK_TEXT"}},
        {Type::THEMES, {"DISCOVERY", "AUTOPROMO_THEME_TITLE", "AUTOPROMO_THEME_TEXT"}},
        {Type::LEADERBOARDS, {"DISCOVERY", "AUTOPROMO_LEADERBOARDS_TITLE", "AUTOPROMO_LEADERBOARDS_TEXT"}},
        {Type::STATS, {"DISCOVERY", "AUTOPROMO_STATS_TITLE", "AUTOPROMO_STATS_TEXT"}},
        {Type::OTHER_GAMES, {"GRATIS", "AUTOPROMO_OTHERGAMES_TITLE", "AUTOPROMO_OTHERGAMES_TEXT"}},
        {Type::AVATAR, {"DISCOVERY", "AUTOPROMO_AVATAR_PREMIUM_TITLE", "AUTOPROMO_AVATAR_PREMIUM_TEXT"}},
        {Type::PURCHASE_COINS, {"DISCOVERY", "AUTOPROMO_BUY_MONEY_TITLE", "AUTOPROMO_BUY_MONEY_TEXT"}},
        {Type::MULTIPLAYER, {"PLAY", "AUTOPROMO_PLAY_MULTIPLAYER_TITLE", "AUTOPROMO_PLAY_MULTIPLAYER_TEXT"}},
        {Type::DAY_CHALLENGE, {"PLAY", "AUTOPROMO_PLAY_DAY_CHALLENGE_TITLE", "AUTOPROMO_PLAY_DAY_CHALLENGE_TEXT"}},
        {Type::VEGAS, {"PLAY", "AUTOPROMO_PLAY_VEGAS_TITLE", "AUTOPROMO_PLAY_VEGAS_TEXT"}},
        {Type::REMOVE_ADS_OFFER, {"DISCOVERY", "AUTOPROMO_REMOVE_ADS_OFFER_TITLE", "AUTOPROMO_REMOVE_ADS_OFFER_TEXT"}},
        {Type::VARENZO, {"DISCOVERY", "AUTOPROMO_VARENZO_TITLE_MAINMENU", "AUTOPROMO_VARENZO_DESCRIPTION_MAINMENU"}},
    };
    // Throws std::out_of_range for a type without an entry, so a new type needs its line above
    // before a banner can show it.
    return keys.at(type);
}

/// Opens `target` in place of the current menu, to which its back button then returns.
void Visit(UI_Root& root, Menu* target) {
    // Noted before the transition starts, while root.currentMenu is still the menu being left.
    target->SetShowDirect(root.currentMenu);
    root.handleTransitions->OpenCloseTransitions(target, root.currentMenu);
}

void VisitProduct(UI_Root& root, const QString& key) {
    // The two products share one details menu, so the key has to be set before it opens to tell it
    // which to show.
    root.productDetailsMenu->currentProductDetails = key;
    Visit(root, root.productDetailsMenu);
}

/// What the banners do that have to wait for a running transition.
void OpenFeature(UI_Root& root, Type type) {
    // The press is dropped, not queued: the player has to tap again once the transition is over.
    if (root.handleTransitions->isTransitioning)
        return;
    switch (type) {
    case Type::REMOVE_ADS:
        return VisitProduct(root, ProductDetailsMenu::PRODUCT_DETAILS_REMOVE_ADS);
    case Type::PROFILE:
        return Visit(root, root.profileMenu);
    case Type::PIGGY_BANK:
        // If the bank cannot be broken, the press opens nothing.
        if (CoinsBar::CanBreakPiggy())
            root.CreatePopUpPiggy("popUpPiggy");
        return;
    case Type::THEMES:
        return Visit(root, root.themesMenu);
    case Type::LEADERBOARDS:
        return Visit(root, root.leaderboardsMenu);
    case Type::STATS:
        return Visit(root, root.statsMenu);
    case Type::OTHER_GAMES:
        root.GO_Background->SetActive(true);
        return Visit(root, root.otherGamesMenu);
    case Type::AVATAR:
        HandleAnalytics::ClickBannerAvatarPremium();
        return VisitProduct(root, ProductDetailsMenu::PRODUCT_DETAILS_AVATAR_PREIMUM);
    case Type::PURCHASE_COINS:
        // No power-up offer sent the player here, so the coins dialog has none to return to when
        // it closes.
        return root.OpenPopUpCoins(PrecState::PREC_STATE_NULL);
    case Type::MULTIPLAYER:
        HandleAnalytics::PressBtMultiPlayer();
        root.UpdateAndParseUserDetails(false);
        return Visit(root, root.multiSelectionMenu);
    case Type::DAY_CHALLENGE:
        return Visit(root, root.dayChallengeMenu);
    case Type::VEGAS:
        return Visit(root, root.vegasOptionsMenu);
    // Types that PressButton handles itself, such as TAMBERLO or VARENZO, would end here without
    // effect.
    default:
        return;
    }
}

} // namespace

void BannerAutopromo::Initialize(ZR::BannerAutopromoType type, BANNER_POSITION place) {
    typeBanner = type;
    position = place;
    // Pictures are found by the type's name in lower case: one named VEGAS loads Promotions/vegas.
    // A new type therefore needs a picture under its own name.
    picture.SetSprite(engine::LoadSprite("Promotions/" + ZR::ToString(type).toLower()));
    if (type == Type::VARENZO)
        button.SetColor(kVarenzoCream);
    WriteTexts();
}

// Depends only on the stored type and the current language, so it can run again after a change of
// language without touching the picture or the place.
void BannerAutopromo::WriteTexts() {
    const TextKeys& keys = KeysOf(typeBanner);
    textButton.SetText(Lang::_L(keys.button));
    title.SetText(Lang::_L(keys.title));
    description.SetText(Lang::_L(keys.description));
}

void BannerAutopromo::PressButton() {
    const platform::Settings& settings = platform::Services::Current().settings;
    // Reported before anything is opened, so the figures also count presses that lead nowhere,
    // such as one made during a transition.
    CallAnalytics();
    // The cases listed here do not wait for a running transition at the time of the press; the
    // default leaves that check to OpenFeature.
    switch (typeBanner) {
    case Type::TAMBERLO:
        return Links::Open(settings.tamberloPageUrl);
    case Type::VINDRA:
        return Links::Open(settings.vindraPageUrl);
    case Type::VARENZO:
        return Links::Open(settings.varenzoShopUrl);
    case Type::VEGAS:
        return PressBtVegas();
    case Type::REMOVE_ADS_OFFER:
        return UI_Root::Current()->CreatePopUpSpecialOffer();
    default:
        return OpenFeature(*UI_Root::Current(), typeBanner);
    }
}

// Sends two events for a press, one for the banner's place and one for both places together:
// THEMES on the home menu counts under BannerAutopromoHome and BannerAutopromo. VARENZO has a
// report of its own and skips both.
void BannerAutopromo::CallAnalytics() const {
    if (typeBanner == Type::VARENZO)
        return HandleAnalytics::AnalyticsVarenzo("HOME");
    const QString name = ZR::ToString(typeBanner);
    // A place other than HOME is counted as the game selection.
    const bool isHome = position == BANNER_POSITION::HOME;
    HandleAnalytics::SelectContent(isHome ? "BannerAutopromoHome" : "BannerAutopromoGameSelect", name);
    HandleAnalytics::SelectContent("BannerAutopromo", name);
}

void BannerAutopromo::PressBtVegas() {
    UI_Root::CreateScreenLoadingVegas();
    // The root is looked up when the delay ends, not when the button is pressed, so the menu opens
    // from whichever root is current by then. OpenFeature checks for a transition at that later
    // moment too.
    Invoke("DeferredOpenVegasMenu", kVegasDelay, [] { OpenFeature(*UI_Root::Current(), Type::VEGAS); });
}
