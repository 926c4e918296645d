/*
 * Copies the numbers of a server reply into the text fields of Constants. ApplyCoinConfiguration
 * walks the reply's list and ApplyEntry looks each entry up in a table that joins a short code to
 * its field and to the key holding its number.
 */
#include "foundation/CoinConfiguration.h"

#include "backend/CswData.h"
#include "foundation/Constants.h"

namespace {

// One row of the table: the entry's code, the field it sets and the key under which its number
// stands.
struct Setting {
    const char* shortCode;
    QString* field;
    // Rows that name no key read "coins"; the last three in the table read "value" instead.
    const char* numberKey = "coins";
};

constexpr Setting kSettings[] = {
    {Constants::SHORTCODE_COINS_MONTH_COMPLETE, &Constants::COINS_MONTH_COMPLETE},
    {Constants::SHORTCODE_COINS_DAY_COMPLETE_1, &Constants::COINS_DAY_COMPLETE_1},
    {Constants::SHORTCODE_COINS_DAY_COMPLETE_2, &Constants::COINS_DAY_COMPLETE_2},
    {Constants::SHORTCODE_COINS_DAY_COMPLETE_3, &Constants::COINS_DAY_COMPLETE_3},
    {Constants::SHORTCODE_COINS_DAY_COMPLETE_4, &Constants::COINS_DAY_COMPLETE_4},
    {Constants::SHORTCODE_COINS_GAIN_VEGAS_1, &Constants::COINS_GAIN_VEGAS_1},
    {Constants::SHORTCODE_COINS_GAIN_VEGAS_2, &Constants::COINS_GAIN_VEGAS_2},
    {Constants::SHORTCODE_COINS_GAIN_VEGAS_3, &Constants::COINS_GAIN_VEGAS_3},
    {Constants::SHORTCODE_COINS_PRICE_VEGAS_1, &Constants::COINS_PRICE_VEGAS_1},
    {Constants::SHORTCODE_COINS_PRICE_VEGAS_2, &Constants::COINS_PRICE_VEGAS_2},
    {Constants::SHORTCODE_COINS_PRICE_VEGAS_3, &Constants::COINS_PRICE_VEGAS_3},
    {Constants::SHORTCODE_COINS_SINGLE_1, &Constants::COINS_SINGLE_1},
    {Constants::SHORTCODE_COINS_SINGLE_3, &Constants::COINS_SINGLE_3},
    {Constants::SHORTCODE_COINS_MULTIPLAYER, &Constants::COINS_MULTIPLAYER},
    {Constants::SHORTCODE_COINS_CHANGE_USERNAME, &Constants::PRICE_CHANGE_USERNAME},
    {Constants::SHORTCODE_REWARD_SHARE, &Constants::COINS_REWARD_SHARE},
    {Constants::SHORTCODE_COINS_SHUFFLE, &Constants::PRICE_COINS_SHUFFLE},
    {Constants::SHORTCODE_COINS_MAGNET, &Constants::PRICE_COINS_MAGNET},
    {Constants::SHORTCODE_THRESHOLD_PIGGY, &Constants::COINS_THRESHOLD_PIGGY},
    {Constants::SHORTCODE_SHUFFLE_VALUE, &Constants::SHUFFLE_PURCHASE_VALUE, "value"},
    {Constants::SHORTCODE_MAGNETIC_VALUE, &Constants::MAGNETIC_DAY_PURCHASE, "value"},
    {Constants::SHORTCODE_COINS_MULTIPLIER, &Constants::COINS_MULTIPLIER, "value"},
};

// An entry "SHUFFLE" with "value" 5 sets SHUFFLE_PURCHASE_VALUE to "5". If the number is missing,
// the field's own text is read and written back.
void ApplyEntry(const CswData& entry) {
    const QString shortCode = entry.GetString("shortCode");
    for (const Setting& setting : kSettings)
        if (shortCode == setting.shortCode)
            *setting.field = QString::number(entry.IntOr(setting.numberKey, setting.field->toInt()));
}

} // namespace

void ApplyCoinConfiguration(const CswData& reply) {
    // A reply without "listConf" is treated as an empty list. Entries apply in order, so the last
    // one for a repeated code stands.
    for (const BackendDataPtr& entry : reply.GetDataList("listConf").value_or(QList<BackendDataPtr>()))
        ApplyEntry(CswData(entry));
}
