/*
 * Keeps two copies of the table style, the current one and a staged one, and moves the staged one
 * into use on saving. Awake fills both from the preferences and loads the card pictures into
 * static sprites. SaveChange compares the copies to tell a running table what to refresh, then
 * overwrites the current one, stores it and sends it to the server.
 */
#include "themes/style/HandleStyleTable.h"

#include "backend/CswRequests.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "foundation/Constants.h"
#include "table/backgrounds/HandleBackgroundTable.h"
#include "table/layout/CSetLayoutSolitaire.h"

namespace {

constexpr int kNoAnimation = 1000;
constexpr auto kDefaultColor = "#15A975";
constexpr double kRefreshDelay = 0.3;

// Writes the fallback when the key is missing, so that after the first start each key read this
// way exists in the preferences.
int StoredOrDefault(const char* key, int fallback = 0) {
    if (!engine::Prefs().HasKey(key))
        engine::Prefs().SetInt(key, fallback);
    return engine::Prefs().GetInt(key, fallback);
}

// With index 7, the picture ending in 7 is tried first, and the one ending in 0 if that does not
// load.
engine::Sprite LoadOrFirst(const QString& prefix, int index) {
    const engine::Sprite sprite = engine::LoadSprite(prefix + QString::number(index));
    return sprite ? sprite : engine::LoadSprite(prefix + '0');
}

} // namespace

void HandleStyleTable::Awake() {
    if (!engine::BecomeInstance(instance, this))
        return;
    if (!engine::Prefs().HasKey(KEY_COLOR_TABLE))
        engine::Prefs().SetString(KEY_COLOR_TABLE, kDefaultColor);
    // The arguments are matched by position alone, so their order must follow the constructor of
    // DataStyleTable.
    currentDataStyle =
        DataStyleTable(StoredOrDefault(KEY_BACK_CARDS), StoredOrDefault(KEY_CARDS), StoredOrDefault(KEY_MUSIC_TRACK),
                       StoredOrDefault(KEY_INDEX_COLOR_TABLE), engine::Prefs().GetString(KEY_COLOR_TABLE),
                       StoredOrDefault(KEY_IS_COLOR_TABLE, 1), StoredOrDefault(KEY_INDEX_ANIM_TABLE, kNoAnimation),
                       StoredOrDefault(KEY_INDEX_PATTERN_TABLE), StoredOrDefault(KEY_STYLE_PATTERN_TABLE_COLOR),
                       StoredOrDefault(KEY_STYLE_SEED_TABLE));
    // Staged and current start out equal, so IsChanged is false until something is staged.
    ResetChange();
    LoadBackCardTexture(currentDataStyle.indexBackCard);
    LoadCardsTexture(currentDataStyle.indexCards);
}

// The preference keeps the index that was asked for, even when the first picture had to stand in
// for it.
void HandleStyleTable::LoadBackCardTexture(int index) {
    CARD_BACK_TEXTURE = LoadOrFirst("LocalCards/Rear/back_", index);
    engine::Prefs().SetInt(KEY_BACK_CARDS, index);
}

void HandleStyleTable::LoadCardsTexture(int index) {
    DECK_TEXTURE = LoadOrFirst("LocalCards/Atlas/cards_", index);
    engine::Prefs().SetInt(KEY_CARDS, index);
}

bool HandleStyleTable::IsChanged() const {
    const DataStyleTable& current = currentDataStyle;
    const DataStyleTable& staged = tempDataStyle;
    return staged.indexBackCard != current.indexBackCard || staged.indexCards != current.indexCards ||
           staged.indexTrackMusic != current.indexTrackMusic || IsBackgroundChanged();
}

// Only the kind of background in use counts. If both copies have isColorBackground 1, a staged
// animation of 3 against a current 5 is no change, while another colour or pattern is. Switching
// the kind is always a change.
bool HandleStyleTable::IsBackgroundChanged() const {
    const DataStyleTable& current = currentDataStyle;
    const DataStyleTable& staged = tempDataStyle;
    if (staged.isColorBackground != current.isColorBackground)
        return true;
    if (staged.isColorBackground == 1)
        return staged.indexColorTable != current.indexColorTable ||
               staged.indexPatternTable != current.indexPatternTable;
    return staged.indexAnimTable != current.indexAnimTable;
}

void HandleStyleTable::SaveChange() {
    // This must come before the assignment below: afterwards the two copies are equal and no
    // difference would be found.
    if (engine::ActiveScene() == Constants::TABLE_SCENE)
        UpdateTableScene();
    currentDataStyle = tempDataStyle;
    LoadBackCardTexture(currentDataStyle.indexBackCard);
    LoadCardsTexture(currentDataStyle.indexCards);
    Store();
    SaveOnServer();
}

// Runs while the two choices still differ; the table acts on all of it later, when the new one is current.
void HandleStyleTable::UpdateTableScene() {
    // The card flags are only raised here; the new textures are loaded afterwards, in SaveChange.
    if (tempDataStyle.indexBackCard != currentDataStyle.indexBackCard)
        CSetLayout::REFRESH_CARD_TEXTURE_BACK = true;
    if (tempDataStyle.indexCards != currentDataStyle.indexCards)
        CSetLayout::REFRESH_CARD_TEXTURE_FRONT = true;
    if (IsBackgroundChanged())
        Invoke("CallRefreshBackground", kRefreshDelay, &HandleStyleTable::CallRefreshBackground);
    // The call runs after SaveChange has finished, so it reads the new seed from currentDataStyle.
    if (tempDataStyle.seedColorTableStyle != currentDataStyle.seedColorTableStyle)
        Invoke("CallRefreshTextureSeed", kRefreshDelay, &HandleStyleTable::CallRefreshTextureSeed);
}

void HandleStyleTable::CallRefreshBackground() {
    // The table may have been left during the 0.3 seconds of delay, so its presence is checked
    // when the call runs.
    if (HandleBackgroundTable::instance)
        HandleBackgroundTable::instance->refreshBackground = true;
}

void HandleStyleTable::CallRefreshTextureSeed() {
    if (auto* table = engine::Find<CSetLayoutSolitaire>())
        table->SetMarkColor(currentDataStyle.seedColorTableStyle != 0);
}

// The two card indices are missing here because LoadBackCardTexture and LoadCardsTexture have
// already written them.
void HandleStyleTable::Store() const {
    auto& prefs = engine::Prefs();
    prefs.SetInt(KEY_MUSIC_TRACK, currentDataStyle.indexTrackMusic);
    prefs.SetInt(KEY_INDEX_COLOR_TABLE, currentDataStyle.indexColorTable);
    // QColor::name gives lower-case "#rrggbb"; upper case keeps the form of the default,
    // "#15A975".
    prefs.SetString(KEY_COLOR_TABLE, currentDataStyle.colorTable.name().toUpper());
    prefs.SetInt(KEY_IS_COLOR_TABLE, currentDataStyle.isColorBackground);
    prefs.SetInt(KEY_INDEX_ANIM_TABLE, currentDataStyle.indexAnimTable);
    prefs.SetInt(KEY_INDEX_PATTERN_TABLE, currentDataStyle.indexPatternTable);
    prefs.SetInt(KEY_STYLE_PATTERN_TABLE_COLOR, currentDataStyle.patternColorStyle);
    prefs.SetInt(KEY_STYLE_SEED_TABLE, currentDataStyle.seedColorTableStyle);
}

void HandleStyleTable::SaveOnServer() const {
    const DataStyleTable& style = currentDataStyle;
    CswChangeUserDetailsRequest()
        .SetScriptData({{KEY_BACK_CARDS, QString::number(style.indexBackCard)},
                        {KEY_CARDS, QString::number(style.indexCards)},
                        {KEY_MUSIC_TRACK, QString::number(style.indexTrackMusic)},
                        {KEY_INDEX_COLOR_TABLE, QString::number(style.indexColorTable)},
                        {KEY_IS_COLOR_TABLE, QString::number(style.isColorBackground)},
                        {KEY_INDEX_ANIM_TABLE, QString::number(style.indexAnimTable)},
                        {KEY_INDEX_PATTERN_TABLE, QString::number(style.indexPatternTable)}})
        .SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST)
        .Send();
}
