/*
 * Plays a signed-in player against the server's store and checks coin balances, the catalogue,
 * purchases, power-ups and ad removal. Requests that should go through use Do or Call, while
 * Refusal yields the error code to compare. Probe sets a balance directly, so a test can start
 * right at a limit, and Pass moves time on for whatever expires. Several tests use Restart to
 * change the server's settings midway and then go on with the same player.
 */
#include "server/ServerFixture.h"

namespace test {
namespace {

constexpr char kBuy[] = "ootb/BuyVirtualGoodsRequest";
constexpr char kPurchase[] = "ootb/SimulatedPurchaseRequest";

// Asks for one item with currency type 1. Such purchases are paid from the balance that the
// account shows as currency1.
QJsonObject Good(const char* shortCode) {
    return {{"shortCode", shortCode}, {"currencyType", 1}, {"quantity", 1}};
}

// The transaction id is what makes a purchase unique: repeating it must give the first reply again
// without paying twice.
QJsonObject Product(const char* product, const char* transaction) {
    return {{"productId", product}, {"transactionId", transaction}};
}

class ServerStore : public ServerFixture {
protected:
    const ServerPlayer ann = SignIn("ann");
};

TEST_F(ServerStore, TheTableThatClientsSeeIsTheOneThatPays) {
    // The setting names a single entry, yet MAGNET is still expected with its value 3, so settings
    // are laid over the defaults and do not replace the whole table.
    Restart(Json("{'coins':{'COINS_SINGLE_1':33}}"));
    const QJsonArray table = ann.Do("GET_LIST_COINS")["listConf"].toArray();
    EXPECT_TRUE(table.contains(Json("{'shortCode':'COINS_SINGLE_1','coins':33}")));
    EXPECT_TRUE(table.contains(Json("{'shortCode':'MAGNET','value':3}")));
    ann.WinSingle();
    EXPECT_EQ(ann.Piggy(), 33);
}

TEST_F(ServerStore, TheWelcomeGiftPaysOnceAndBalancesSaturate) {
    // A new account has 250 coins. With 20 in the piggy bank the accepted figure is 95, which is
    // 20 + 75; a bare 75 is refused. Afterwards 170, which is 95 + 75, is refused because the gift
    // was already taken. The transfer ends at 250 + 95 = 345, so the double flag adds nothing
    // here.
    Probe(ann).SetPiggy(20);
    EXPECT_EQ(ann.Refusal("ADD_COINS", {{"COINS", 75}}), "NOT_ALLOWED");
    ann.Do("ADD_COINS", {{"COINS", 95}});
    EXPECT_EQ(ann.Refusal("ADD_COINS", {{"COINS", 170}}), "NOT_ALLOWED");
    ann.Do("TRANSFER_COINS_FROM_PIGGY", {{"double", 1}});
    EXPECT_THAT(ann.Account(), Holds("{'currency1':345,'currency2':0}"));

    // This is 7 below the largest 32-bit signed integer. The win must stop at that maximum instead
    // of wrapping to a negative number, and so must the transfer onto the 345 coins already there.
    Probe(ann).SetPiggy(2147483640);
    ann.WinSingle();
    EXPECT_EQ(ann.Piggy(), 2147483647);
    ann.Do("TRANSFER_COINS_FROM_PIGGY");
    EXPECT_EQ(ann.Coins(), 2147483647);
}

TEST_F(ServerStore, TheCatalogueFiltersByTagAndNeverRefuses) {
    const auto list = [&](const char* request) {
        return Column(ann.Call("ootb/ListVirtualGoodsRequest", Json(request))["virtualGoods"], "shortCode");
    };
    // A good is listed if it carries either tag. ElementsAre also checks the order, and the magnet
    // comes first although its tag was asked for last.
    EXPECT_THAT(list("{'tags':['COINS','MAGNET']}"),
                testing::ElementsAre("MAGNET_PERIOD", "COINS_SMALL", "COINS_MEDIUM", "COINS_BIG", "COINS_HUGE"));
    // A filter of the wrong type is answered with goods, not an error. The count has to change
    // whenever the catalogue grows or shrinks.
    EXPECT_EQ(list("{'tags':7}").size(), 19);
}

TEST_F(ServerStore, GoodsAreBoughtOnceAndOnlyWithEnoughCoins) {
    EXPECT_EQ(ann.Refusal(kBuy, Good("premium_Tusker")), "INSUFFICIENT_FUNDS");
    // 6500 is exactly 1500 for the avatar plus 5000 for the ad removal, which is why the account
    // below shows 0.
    Probe(ann).SetCoins(6500);
    EXPECT_EQ(ann.Refusal(kBuy, Good("COINS_SMALL")), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal(kBuy, Good("premium_Nobody")), "NOT_ALLOWED");
    EXPECT_THAT(ann.Call(kBuy, Good("premium_Tusker")),
                Holds("{'boughtItems':[{'shortCode':'premium_Tusker'}],'currencyConsumed':1500}"));
    ann.Do(kBuy, Good("REMOVE_ADS_TEMP_COINS"));
    // With no coins left, the refusal still names the quantity and not the funds, so ownership is
    // checked before the balance.
    EXPECT_EQ(ann.Refusal(kBuy, Good("premium_Tusker")), "EXCEEDS_MAX_QUANTITY");
    EXPECT_EQ(ann.Refusal(kBuy, Good("REMOVE_ADS_TEMP_COINS")), "EXCEEDS_MAX_QUANTITY");
    ann.Do("ootb/ChangeUserDetailsRequest", Json("{'scriptData':{'avatar':'premium_Tusker'}}"));
    EXPECT_THAT(ann.Account(),
                Holds("{'currency1':0,'virtualGoods':{'premium_Tusker':1},'removeAds':{'enabled':true}}"));
    Pass(7 * kDay);
    EXPECT_THAT(ann.Account(), Holds("{'removeAds':{'enabled':false}}"));
}

TEST_F(ServerStore, PowerUpsComeFromCreditsOrFromVideosAtALimitedRate) {
    const QJsonObject payForMagnet{{"reason", "Magnet Use"}, {"qty", 50}};
    // The magnet costs no coins itself: paying 50 further down leaves 200 of the initial 250.
    // Another free good straight afterwards is refused, but a payment allows the next magnet at
    // once, and three seconds of waiting allow the shuffle pack.
    EXPECT_THAT(ann.Do(kBuy, Good("MAGNET_PERIOD")), Holds("{'powerUps':{'MAGNET':'2026-03-13T12:00:00Z'}}"));
    EXPECT_EQ(ann.Refusal(kBuy, Good("SHUFFLE_PACK")), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal("USE_COINS", With(payForMagnet, {{"qty", 1}})), "NOT_ALLOWED");
    EXPECT_THAT(ann.Do("USE_COINS", payForMagnet), Holds("{'newValue':200}"));
    // The second magnet adds three days to the current expiry, from the 13th to the 16th, and does
    // not start again from now.
    EXPECT_THAT(ann.Do(kBuy, Good("MAGNET_PERIOD")), Holds("{'powerUps':{'MAGNET':'2026-03-16T12:00:00Z'}}"));
    Pass(3 * kSecond);
    ann.Do(kBuy, Good("SHUFFLE_PACK"));

    // This payment is not followed by a purchase. The count stays at 2 at first and becomes 3
    // after a minute. The account is read twice because a grant repeated on each read would show
    // 4.
    ann.Do("USE_COINS", {{"reason", "Shuffle Use"}, {"qty", 50}});
    EXPECT_THAT(ann.Account(), Holds("{'powerUps':{'SHUFFLE':2}}"));
    Pass(kMinute);
    ann.Account();
    EXPECT_THAT(ann.Account(), Holds("{'powerUps':{'SHUFFLE':3,'MAGNET':'2026-03-16T12:00:00Z'}}"));

    EXPECT_EQ(ann.Refusal("USE_POWERUP", {{"shortCode", "SHUFFLE"}, {"qty", 4}}), "INSUFFICIENT_CREDITS");
    EXPECT_THAT(ann.Do("USE_POWERUP", {{"shortCode", "SHUFFLE"}, {"qty", 1}}), Holds("{'NEW_QTY':2}"));
    // One coin less than the price of 50.
    Probe(ann).SetCoins(49);
    EXPECT_EQ(ann.Refusal("USE_COINS", payForMagnet), "INSUFFICIENT_FUNDS");
}

TEST_F(ServerStore, ASimulatedPurchaseCountsOncePerTransactionAndOnlyWhereAllowed) {
    const QJsonObject reply = ann.Do(kPurchase, Product("mistery_coins_pack", "t1"));
    EXPECT_EQ(ann.Do(kPurchase, Product("mistery_coins_pack", "t1")), reply);
    // The amount in this pack is not fixed, so the test takes it from the reply and checks that
    // the balance rose by it once, despite two requests.
    EXPECT_GE(reply["coinsAdded"].toInt(), 500);
    EXPECT_EQ(ann.Coins(), 250 + reply["coinsAdded"].toInt());
    Probe(ann).SetPiggy(70);
    ann.Do(kPurchase, Product("piggy_bonus", "t2"));
    EXPECT_EQ(ann.Piggy(), 140);
    EXPECT_EQ(ann.Refusal(kPurchase, Product("free_lunch", "t3")), "NOT_ALLOWED");

    // Without the permission the purchase is refused; the setting alone brings it back. Using t4
    // again shows that a refused attempt does not use up its transaction.
    Restart({}, false);
    EXPECT_EQ(ann.Refusal(kPurchase, Product("small_coins_pack", "t4")), "NOT_ALLOWED");
    Restart({{"simulatedPurchases", true}}, false);
    EXPECT_THAT(ann.Do(kPurchase, Product("small_coins_pack", "t4")), Holds("{'coinsAdded':500}"));
}

TEST_F(ServerStore, RemovalsAddUpAndThePermanentOneStays) {
    ann.Do(kPurchase, Product("remove_ads_temporary", "t1"));
    ann.Do(kPurchase, Product("remove_ads_subs", "t2"));
    // The two removals together last beyond 119 days but not beyond 120. If the second replaced
    // the first instead of extending it, the total would fall short.
    Pass(119 * kDay);
    const ServerPlayer later = SignIn("ann");
    EXPECT_THAT(later.Account(), Holds("{'removeAds':{'enabled':true,'shortCode':'REMOVE_ADS_SUBS'}}"));
    Pass(kDay);
    EXPECT_THAT(later.Account(), Holds("{'removeAds':{'enabled':false}}"));
    later.Do(kPurchase, Product("remove_ads_permanent", "t3"));
    // A subscription bought after the permanent removal must not put an end date on it.
    later.Do(kPurchase, Product("remove_ads_subs", "t4"));
    Pass(9999 * kDay);
    EXPECT_THAT(SignIn("ann").Account(), Holds("{'removeAds':{'enabled':true,'shortCode':'REMOVE_ADS_PERM'}}"));
}

} // namespace
} // namespace test
