/*
 * Shows what is bought, offered or advertised in the game. The store and coins pages act like a
 * shopper through the Shopping helpers and shoot between the steps. The other pages open popups,
 * banners and adverts directly, and close one before the next where both would cover the screen.
 * Passing animations are shot with ShootOnce or short turns, because Shoot lets two seconds go by.
 */
#include "gallery/Gallery.h"
#include "monetisation/adverts/HandleAds.h"
#include "monetisation/adverts/Interstitial.h"
#include "monetisation/promotions/BannerAutopromo.h"
#include "monetisation/store/cards/Products_RemoveAds.h"
#include "support/Shopping.h"
#include "support/TablePlayer.h"

namespace {

// Shared by the store and coins pages, so that both show the same amounts.
constexpr test::Balance kBalance{12480, 365};

} // namespace

GALLERY_PAGE(store) {
    test::SignedInGame game(gallery.setup);
    test::SetBalance(game, kBalance);

    // Without the server first, so that the store asks again once it is back.
    game.Backend().Gone();
    // Both the store and the avatar page report the missing server, and each error is dismissed
    // before the next click.
    game.Click("StartMenu/btStore", 1);
    test::Dismiss(game, "NetworkError");
    game.Click("StoreMenu/btAvatars", 1);
    test::Dismiss(game, "NetworkError");
    gallery.Shoot(game, "store-offline");
    game.Backend().Restore();
    game.Back(1.5);
    gallery.Shoot(game, "store");

    game.Click("StoreMenu/btRemoveAds", 1);
    gallery.Shoot(game, "store-remove-ads");
    game.Back(1);

    game.Click("StoreMenu/btCoins", 1);
    gallery.Shoot(game, "store-coins");
    game.Back(1);

    game.Click("StoreMenu/btAvatars", 1);
    game.Click("premium_Tusker", 1);
    // Answers btNo, so the purchase is confirmed but the offer in the dialog is declined.
    test::Dismiss(game, "PurchaseSuccess", "btNo");
    gallery.Shoot(game, "store-avatars");
}

GALLERY_PAGE(coins) {
    test::SignedInGame game(gallery.setup);
    test::SetBalance(game, kBalance);
    game.Click("btPurchaseCoins");
    gallery.Shoot(game, "coins-packs");
    game.Click("PopUpCoinsMenu/medium");
    gallery.Shoot(game, "coins-purchase");
    // The payment is called off, so the piggy bank opens with the balance unchanged.
    test::CancelPayment(game);

    game.Click("btPurchasePiggy");
    gallery.Shoot(game, "coins-piggy");
    game.Click("btBreakWithVideo");
    gallery.Shoot(game, "coins-video");
    test::WatchVideo(game);
    // Counted from the end of the video to catch the break in motion; a longer wait would show a
    // later step.
    game.Wait(1.3);
    gallery.ShootOnce(game, "coins-break");
    // Both ways up after the last step, while the remainder still shows in the piggy bank.
    game.Wait(1.1);
    // The second picture follows after 0.3 seconds instead of the full second that Shoot would
    // take.
    for (int side = 0; side < 2; ++side) {
        gallery.ShootOnce(game, "coins-broken");
        game.Turn(0.3);
    }
}

GALLERY_PAGE(remove_ads) {
    test::SignedInGame game(gallery.setup);
    game.Root().CreatePopUpSpecialOffer();
    game.Wait(1);
    gallery.Shoot(game, "remove-ads-offer");
    game.Click("PopUpSpecialOffer/btClose");

    Products_RemoveAds::CreatePopUpSubscription({}, "subscription");
    game.Wait(1);
    gallery.Shoot(game, "remove-ads-subscription");

    // The advert must be loaded before it can be shown, and the wait gives the loading time to
    // finish.
    HandleAds::instance->interstitial->LoadInterstitial(true);
    game.Wait(1);
    HandleAds::instance->ShowInterstitial();
    game.Wait(1);
    gallery.Shoot(game, "remove-ads-interstitial");
}

GALLERY_PAGE(promotions) {
    test::SignedInGame game(gallery.setup);
    ui::Instantiate("PromotionShowcase");
    // Each place takes the next enum value, starting at TAMBERLO. PromotionShowcase must therefore
    // not have more places than there are types from there on.
    int type = static_cast<int>(ZR::BannerAutopromoType::TAMBERLO);
    for (QQuickItem* place : game.FindAll("promotionPlace"))
        ui::Instantiate<BannerAutopromo>("BannerAutopromoLayout", place)
            ->Initialize(static_cast<ZR::BannerAutopromoType>(type++), BannerAutopromo::BANNER_POSITION::HOME);
    // Pages start in portrait, so this single picture is a landscape one and the portrait cells of
    // its sheet stay blank.
    game.Turn();
    gallery.ShootOnce(game, "promotions");
}

GALLERY_PAGE(offers) {
    // Replaces the whole settings object, and must come before the game that reads it is built.
    gallery.setup.settings = {{"remoteConfig", QJsonObject{{"THRESHOLD_OLD_PLAYER", 0}}}};
    test::SignedInGame game(gallery.setup);
    test::TablePlayer player(game);
    // BuildLongestPile makes fixed moves, so it needs exactly this deal.
    player.Open({.deal = test::kLongestPileDeal});
    player.BuildLongestPile();
    gallery.Shoot(game, "offers-banner");

    // btNo closes the panel, so that the next offer opens alone.
    const auto shoot = [&](const QString& name) {
        game.Wait(1);
        gallery.Shoot(game, name);
        game.Click("OfferPanel/btNo");
    };
    game.Root().CreatePopUpPurchaseMagnet("magnet");
    shoot("offers-magnet");
    game.Root().CreatePopUpPurchaseShuffle("shuffle", false, true);
    shoot("offers-shuffle");
    game.Root().CreatePopUpPurchaseShuffle("shuffle", true, false);
    shoot("offers-shuffle-owned");
}
