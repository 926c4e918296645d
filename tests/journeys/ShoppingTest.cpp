/*
 * Buys coin packs, avatars and advert removals through the game's screens, pays in a simulated
 * store, and checks the dialogs and the balance that follow. Buy is the path that succeeds, while
 * FailToBuy walks through three failures and leaves store and server working again. Tests that
 * span a restart use an Installation and carry figures from one run to the next with Remember and
 * Recall; the others start from a SignedInGame. Since server faults last until Restore(), each has
 * to be lifted before a purchase that is meant to succeed.
 */
#include "support/Shopping.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "monetisation/adverts/HandleAds.h"
#include "monetisation/store/ProductDetailsMenu.h"
#include "monetisation/store/cards/Products_RemoveAds.h"
#include "platform/Services.h"
#include "support/Installation.h"
#include "support/TablePlayer.h"

#include <gmock/gmock.h>

namespace {

using test::Dismiss;
using test::ExpectBalance;
using test::Game;
using testing::ElementsAre;

constexpr qint64 kDay = 24 * 60 * 60;

platform::Store& Store() {
    return platform::Services::Current().store;
}

// The double tap must lead to a single purchase: one payment is made, and the balances checked by
// the callers would reveal a second.
void Buy(Game& game, const QString& button) {
    test::DoubleTap(game, button);
    test::Pay(game);
}

/// Cancels the purchase, then has the store decline it, then the server.
void FailToBuy(Game& game, const std::function<void()>& start) {
    // The callback has to take the game from its resting state to the payment, as it is called
    // three times. A cancelled payment must end quietly, with neither a dialog nor a spinner left
    // over.
    start();
    test::CancelPayment(game);
    EXPECT_FALSE(game.Shows("PopUpGenericMenu"));
    EXPECT_FALSE(test::ShowsSpinner(game));

    Store().simulatesDeclinedPayment = true;
    start();
    test::Pay(game);
    Dismiss(game, "PurchaseCoinsFail");
    // The flag belongs to the store and would go on declining later payments if left set.
    Store().simulatesDeclinedPayment = false;

    // Here the store takes the payment and the server turns the purchase down, which must look the
    // same to the player.
    game.Backend().Refuse("SimulatedPurchaseRequest");
    start();
    test::Pay(game);
    Dismiss(game, "PurchaseCoinsFail");
    game.Backend().Restore();
}

// Expected sums come from the labels on the packs, so the test ties what is shown to what is
// credited. From 250 coins, the packs of 500, 1500, 5000 and 15000 lead to 22250.
TEST(Shopping, EveryCoinPackAddsWhatItShows) {
    test::Installation device;
    device.Run([&](Game& game) {
        test::ReachStartMenu(game);
        test::OpenStoreSection(game, "btCoins");
        EXPECT_FALSE(game.IsEnabled("btPurchaseCoins"));
        FailToBuy(game, [&] { game.Click("small"); });
        int coins = 250;
        ExpectBalance(game, {coins, 0});

        for (const QString pack : {"small", "medium", "big", "huge"}) {
            // Labels group thousands with a dot and the dialog does not: "1.500" on the pack
            // becomes "1500" in the message.
            const QString amount = game.Text(pack + "/coins").remove('.');
            Buy(game, pack);
            EXPECT_EQ(Dismiss(game, "PurchaseCoinsSuccess"), amount + " coins have been added to your balance.");
            ExpectBalance(game, {coins += amount.toInt(), 0});
        }
        EXPECT_EQ(coins, 22250);

        Buy(game, "mistery");
        // The size of this pack is not known beforehand, so it is read from the first word of the
        // success message.
        const int surprise = Dismiss(game, "PurchaseCoinsSuccess").section(' ', 0, 0).toInt();
        EXPECT_GE(surprise, 500);
        ExpectBalance(game, {coins + surprise, 0});
        device.Remember("coins", QString::number(coins + surprise));
    });
    device.Run([&](Game& game) {
        test::ReachStartMenu(game);
        ExpectBalance(game, {device.Recall("coins").toInt(), 0});
    });
}

TEST(Shopping, TheCoinsDialogSellsTheSamePacks) {
    test::SignedInGame game;
    // Opens the dialog anew on each call, because FailToBuy needs a callback that starts from the
    // closed state.
    const auto pickPack = [&] {
        game.Click("btPurchaseCoins");
        EXPECT_EQ(game.Text("medium/coins"), "1.500");
        game.Click("medium");
    };
    FailToBuy(game, pickPack);
    pickPack();
    test::Pay(game);
    Dismiss(game, "PurchaseCoinsSuccess");

    // The starting 250 and the pack's 1500; the three failed attempts have added nothing.
    ExpectBalance(game, {1750, 0});
    // The dialog was opened four times, yet the list of goods is fetched once.
    EXPECT_EQ(game.Backend().Sent("ListVirtualGoodsRequest").size(), 1);
    // The first result on record is that of the cancelled payment, the first step of FailToBuy.
    EXPECT_EQ(test::EngineAnalytics().filter("MEDIUM_COINS_PACK_RESULT").first(),
              R"(MEDIUM_COINS_PACK_RESULT {"reason":"NONE","result":"UserCancelled"})");
}

TEST(Shopping, AnAvatarIsPaidForOnceAndKept) {
    test::Installation device;
    device.Run([&](Game& game) {
        test::ReachStartMenu(game);
        test::OpenStoreSection(game, "btAvatars");
        EXPECT_EQ(game.FindAll("ThumbAvatarPremium").size(), 12);
        const int price = game.Text("premium_Amarel/priceText").remove('.').toInt();
        // 15250 is the starting 250 plus the 15000 of the huge pack bought below. The next run
        // needs the remainder for its check.
        device.Remember("left", QString::number(15250 - price));

        game.Click("premium_Amarel");
        Dismiss(game, "FailNotCoinsEnoughPurchase", "btNo");
        game.Click("premium_Amarel");
        // Yes leads straight to the coins dialog, where the missing coins are bought.
        Dismiss(game, "FailNotCoinsEnoughPurchase", "btYes");
        Buy(game, "PopUpCoinsMenu/huge");
        Dismiss(game, "PurchaseCoinsSuccess");

        game.Backend().Refuse("BuyVirtualGoodsRequest");
        game.Click("premium_Amarel");
        Dismiss(game, "FailPurchase");
        game.Backend().Restore();
        EXPECT_FALSE(CUser::HAS_AVATAR_AMAREL);

        // A second charge for the second tap would show in the balance checked below.
        test::DoubleTap(game, "premium_Amarel");
        Dismiss(game, "PurchaseSuccess", "btYes");
        EXPECT_EQ(test::CurrentMenuId(), "ProfileMenu");
        ExpectBalance(game, {15250 - price, 0});
    });
    device.Run([&](Game& game) {
        test::ReachStartMenu(game);
        test::OpenStoreSection(game, "btAvatars");
        EXPECT_EQ(game.FindAll("markOwned").size(), 1);
        game.Click("premium_Amarel");
        // Tapping an avatar that is already owned gives a notice and must not cost anything.
        Dismiss(game, "FailJustPurchase");
        ExpectBalance(game, {device.Recall("left").toInt(), 0});
    });
}

// In the menus the success dialog leads on to the profile. At the table it has its own text, and
// the player stays on the product page.
TEST(Shopping, AnAvatarBoughtAtTheTableIsOnlyConfirmed) {
    test::SignedInGame game;
    test::SetBalance(game, {5000, 0});
    test::TablePlayer player(game);
    player.Open();
    test::OpenStoreSection(game, "btAvatars");
    const int price = game.Text("premium_Grevane/priceText").remove('.').toInt();
    game.Click("premium_Grevane");
    EXPECT_EQ(Dismiss(game, "PurchaseSuccess"), Lang::_L("PURCHASE_SUCCESS_AVATAR_SCENE_TABLE"));
    EXPECT_TRUE(CUser::HAS_AVATAR_GREVANE);
    EXPECT_EQ(test::CurrentMenuId(), "ProductDetailsMenu");
    ExpectBalance(game, {5000 - price, 0});
}

TEST(Shopping, ARemovalCoversTheShorterOnesAndGivesWayToTheLonger) {
    // The order is that of rank: each entry outdoes those before it, and the loop below relies on
    // this.
    const std::vector<std::pair<QString, QString>> removals{{"btCoins", "REMOVE_ADS_TEMP_COINS"},
                                                            {"btSubscription", "REMOVE_ADS_SUBS"},
                                                            {"btTemporary", "REMOVE_ADS_TEMP"},
                                                            {"btPermanent", "REMOVE_ADS_PERM"}};
    test::Installation device;
    device.Run([&](Game& game) {
        test::ReachStartMenu(game);
        test::OpenStoreSection(game, "btRemoveAds");
        game.Click("btCoins");
        Dismiss(game, "FailNotCoinsEnoughPurchase", "btNo");
        FailToBuy(game, [&] { game.Click("btPermanent"); });
        EXPECT_TRUE(HandleAds::SHOW_ADS_NO_PURCHASE);
        test::SetBalance(game, {5100, 0});

        QStringList covered;
        for (const auto& [button, code] : removals) {
            // The first removal is paid for in coins, so no payment sheet follows the tap; the
            // other three go through the store.
            if (button == "btCoins")
                test::DoubleTap(game, button);
            else
                Buy(game, button);
            EXPECT_EQ(Dismiss(game, "PurchaseRemoveAdsSuccess"), Lang::_L("SUCCESS_" + code));
            EXPECT_FALSE(HandleAds::SHOW_ADS_NO_PURCHASE);
            // Appends the new removal to the list and then walks the whole list once. After the
            // third purchase that is btCoins, btSubscription and btTemporary, and all three must
            // name btTemporary's removal as the active one.
            for (const QString& pointless : covered << button) {
                game.Click(pointless);
                EXPECT_EQ(Dismiss(game, "alertPurchaseRemoveAds"), Lang::_L("ALERT_" + code));
            }
        }
        // 5100 less the 5000 of the coin removal; the other three were paid for with money.
        ExpectBalance(game, {100, 0});
    });
    // A permanent removal must still hold 1000 days on, when the next run starts.
    device.setup.date = device.setup.date.addDays(1000);
    device.Run([](Game& game) {
        test::ReachStartMenu(game);
        EXPECT_FALSE(HandleAds::SHOW_ADS_NO_PURCHASE);
        ExpectBalance(game, {100, 0});
    });
}

TEST(Shopping, ARemovalThatHasRunOutCanBeBoughtAgain) {
    test::SignedInGame game;
    test::SetBalance(game, {10000, 0});
    test::OpenStoreSection(game, "btRemoveAds");
    game.Click("btCoins");
    Dismiss(game, "PurchaseRemoveAdsSuccess");

    // Eight days are enough for the coin removal to lapse, so adverts are due again.
    game.SkipCalendar(8 * kDay);
    test::SetBalance(game, {5000, 0});
    EXPECT_TRUE(HandleAds::SHOW_ADS_NO_PURCHASE);
    game.Click("btCoins");
    Dismiss(game, "PurchaseRemoveAdsSuccess");
    // The 5000 coins match the price exactly, so zero shows one full charge for the renewed
    // removal.
    ExpectBalance(game, {0, 0});
}

TEST(Shopping, TheSpecialOfferSellsThePermanentRemoval) {
    test::SignedInGame game;
    game.Root().CreatePopUpSpecialOffer();
    game.Wait(1);
    EXPECT_EQ(game.Text("PopUpSpecialOffer/textPrice"), "€6.99");
    // The failures and the purchase below are all played through after the turn, so the offer must
    // keep working in the changed layout.
    game.Turn();
    FailToBuy(game, [&] { game.Click("btBuy"); });
    EXPECT_TRUE(HandleAds::SHOW_ADS_NO_PURCHASE);
    Buy(game, "btBuy");
    Dismiss(game, "PurchaseRemoveAdsSuccess");
    EXPECT_EQ(CUser::SHORTCODE_REMOVE_ADS_ACTIVE, "REMOVE_ADS_PERM");
    EXPECT_EQ(test::EngineAnalytics().last(), R"(REMOVE_ADS_OFFER_RESULT {"result":"success"})");

    // The offer stays open after the sale, and a further tap must bring the notice instead of
    // another payment.
    game.Click("btBuy");
    Dismiss(game, "alertPurchaseRemoveAds");
    game.Click("PopUpSpecialOffer/btClose");
    EXPECT_FALSE(game.Shows("PopUpSpecialOffer"));
}

struct OfferShape {
    QSize screen;
    /// The headline's width tells which of the three upright layouts was taken.
    double headlineWidth;
};

class SpecialOfferShape : public testing::TestWithParam<OfferShape> {};

// The bounds between the layouts belong to the taller one: a screen of exactly 3:5 is laid out as a phone's.
TEST_P(SpecialOfferShape, TakesTheUprightLayoutOfItsRatio) {
    test::SignedInGame game({.screen = GetParam().screen});
    game.Root().CreatePopUpSpecialOffer();
    game.Wait(1);
    EXPECT_NEAR(game.Item("PopUpSpecialOffer/headline").width(), GetParam().headlineWidth, 0.01);
}

// Width to height runs from 2:3 through 3:5 and 9:16 to 1:2. The tolerance of 0.01 in the test
// tells even the closest widths apart, 419 and 419.375.
INSTANTIATE_TEST_SUITE_P(Shopping, SpecialOfferShape,
                         testing::Values(OfferShape{{600, 900}, 595 + 20 / 15.0}, OfferShape{{480, 800}, 419},
                                         OfferShape{{450, 800}, 420 - 0.25 * 2.5}, OfferShape{{400, 800}, 457}));

TEST(Shopping, TheSubscriptionTermsLeadOnToThePurchase) {
    test::SignedInGame game({.locale = "it_IT"});
    QStringList accepted;
    // Opened directly with a callback that merely records the product id, so the terms can be
    // accepted without starting a purchase.
    Products_RemoveAds::CreatePopUpSubscription({&game.Root(), [&](const QString& id) { accepted << id; }}, "terms");
    game.Wait(1);
    game.Click("btTerms");
    EXPECT_EQ(platform::Services::Current().links.LastOpened(), platform::Services::Current().settings.termsUrlItalian);
    EXPECT_TRUE(Dismiss(game, "terms").startsWith("Il pass mensile"));
    EXPECT_THAT(accepted, ElementsAre("remove_ads_subs"));
}

// The purchases themselves go through and just the account refresh after them fails, which has a
// dialog of its own. The game still shows the coins as spent, 5000 down to 0.
TEST(Shopping, AFailedRefreshIsToldAndLeavesNoHandlerBehind) {
    test::SignedInGame game;
    test::SetBalance(game, {5000, 0});
    test::OpenStoreSection(game, "btRemoveAds");
    game.Backend().Gone("AccountDetailsRequest");
    game.Click("btCoins");
    Dismiss(game, "PurchaseNotRefreshed");
    ExpectBalance(game, {0, 0});
    game.Click("btPurchaseCoins");
    Buy(game, "small");
    Dismiss(game, "PurchaseNotRefreshed");

    game.Backend().Restore();
    Buy(game, "btTemporary");
    // Counted while the dialog is open: a handler left over from either failed refresh would add a
    // dialog of its own.
    EXPECT_EQ(game.FindAll("PopUpGenericMenu").size(), 1);
    EXPECT_EQ(Dismiss(game, "PurchaseRemoveAdsSuccess"), Lang::_L("SUCCESS_REMOVE_ADS_TEMP"));
    // The small pack bought during the failure was credited after all, and its 500 coins appear
    // with the first refresh that works.
    ExpectBalance(game, {500, 0});
}

// The parameter chooses between a server that never answers (true) and one that cannot be reached
// (false).
class ServerDown : public testing::TestWithParam<bool> {};

TEST_P(ServerDown, TheStoreSaysSoAndLeavesNoSpinner) {
    test::SignedInGame game;
    const bool isSilent = GetParam();
    isSilent ? game.Backend().Silent() : game.Backend().Gone();
    // A silent server is given the screen's own 11 s after its list is asked for, not the request's longer time-out.
    const auto expectTheGuard = [&] {
        if (isSilent) {
            // After the 11 s spent in the click the dialog must not be there yet, but it has to
            // follow within 0.6 s. This pins the guard's time from both sides.
            EXPECT_FALSE(game.Shows("NetworkError"));
            game.WaitFor("NetworkError", 0.6);
        }
        Dismiss(game, "NetworkError");
    };
    game.Click("btStore", isSilent ? 11 : 0.5);
    expectTheGuard();

    for (const QString section : {"btAvatars", "btRemoveAds", "btCoins"}) {
        game.Click("StoreMenu/" + section, isSilent ? 11 : 0.5);
        expectTheGuard();
        for (const QQuickItem* tag : game.FindAll("ProductDetailsMenu/PriceTag"))
            EXPECT_EQ(tag->property("text").toString(), "offline");
        if (section == "btAvatars") {
            game.Click("premium_Tusker");
            Dismiss(game, "NetworkError");
        } else if (section == "btCoins") {
            // Without the list of goods a pack has no amount to show, yet it can still be tapped
            // and paid for.
            EXPECT_EQ(game.Text("big/coins"), "0");
            Buy(game, "big");
            // The purchase has no guard as short as the list's, so a silent server is given up to
            // 90 s before the failure must be reported.
            game.WaitFor("PurchaseCoinsFail", 90);
            Dismiss(game, "PurchaseCoinsFail");
        }
        game.Back();
        // The store screen asks the server again on return and meets the same failure.
        Dismiss(game, "NetworkError");
    }
    ExpectBalance(game, {250, 0});
}

INSTANTIATE_TEST_SUITE_P(Shopping, ServerDown, testing::Bool());

TEST(Shopping, AStoreThatIsNotReadyIsStartedForTheNextTry) {
    test::SignedInGame game;
    Store().SimulateDisconnection();
    game.Click("btPurchaseCoins");
    EXPECT_EQ(game.Text("small/price"), "offline");
    // The failed tap is what sets the store going again; the same tap afterwards must reach the
    // payment and succeed.
    game.Click("small");
    Dismiss(game, "NetworkError");
    Buy(game, "small");
    Dismiss(game, "PurchaseCoinsSuccess");
}

TEST(Shopping, WhatIsMissingShowsAsOfflineOrNotAtAll) {
    test::SignedInGame game;
    // Has to be in place before the store is first opened, because the list is fetched once for
    // the scene. It is cut down to a single avatar, so the others have no price.
    game.Backend().Rewrite("ListVirtualGoodsRequest", [](QJsonObject& response) {
        response["virtualGoods"] = QJsonArray{QJsonObject{{"shortCode", "premium_Tusker"}, {"currency1Cost", 10499}}};
    });
    test::OpenStoreSection(game, "btAvatars");
    EXPECT_EQ(game.Text("premium_Tusker/priceText"), "10.499");
    EXPECT_EQ(game.Text("premium_Vornal/priceText"), "offline");

    game.Back(1);
    test::OpenStoreSection(game, "btRemoveAds");
    // Calls the card's method by name with an id that no button tapped in these tests stands for,
    // to reach the branch for an unknown product.
    QMetaObject::invokeMethod(&game.Item("Products_RemoveAds"), "PressBtPurchaseWithMoney", Q_ARG(QString, "4"));
    Dismiss(game, "PurchaseCoinsFail");

    game.Back(1);
    // A section name without any product cards: the page must open empty, and without a spinner
    // that nothing would ever stop.
    game.Root().productDetailsMenu->currentProductDetails = "PRODUCT_DETAILS_NOTHING";
    game.Open(game.Root().productDetailsMenu);
    game.Wait(0.5);
    EXPECT_FALSE(test::ShowsSpinner(game));
    EXPECT_FALSE(game.Shows("ProductCardFrame"));
    EXPECT_EQ(game.Backend().Sent("ListVirtualGoodsRequest").size(), 1) << "once for the whole scene";
}

} // namespace
