// The player's cards, table and music: the choice in use, and the one being put together in the themes menu.
#pragma once

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "foundation/records/DataStyleTable.h"

class HandleStyleTable : public engine::Object {
public:
    static constexpr const char* KEY_BACK_CARDS = "indexBackCard";
    static constexpr const char* KEY_CARDS = "indexCards";
    static constexpr const char* KEY_MUSIC_TRACK = "indexMusicTrack";
    static constexpr const char* KEY_INDEX_COLOR_TABLE = "indexColorTable";
    static constexpr const char* KEY_COLOR_TABLE = "colorTable";
    static constexpr const char* KEY_IS_COLOR_TABLE = "isColorTable";
    static constexpr const char* KEY_INDEX_ANIM_TABLE = "indexAnimTable";
    static constexpr const char* KEY_INDEX_PATTERN_TABLE = "indexPatternTable";
    static constexpr const char* KEY_STYLE_PATTERN_TABLE_COLOR = "stylePatternTableColor";
    /// Stored preferences have the semicolon.
    static constexpr const char* KEY_STYLE_SEED_TABLE = "styleSeedTable;";

    static constexpr QColor patternColorBlack{0, 0, 0, 30};
    static constexpr QColor patternColorWhite{255, 255, 255, 28};

    static inline engine::Ref<HandleStyleTable> instance;
    static inline engine::Sprite CARD_BACK_TEXTURE;
    static inline engine::Sprite DECK_TEXTURE;

    /// Makes the staged choice current, stores it, tells the server and restyles a running table.
    void SaveChange();
    void ResetChange() { tempDataStyle = currentDataStyle; }

    /// Whether the staged choice differs from the current one in a way that the player would notice.
    bool IsChanged() const;

    /// An index without a picture loads the first one, so that cards are never blank.
    static void LoadBackCardTexture(int index);
    static void LoadCardsTexture(int index);

    DataStyleTable currentDataStyle;
    DataStyleTable tempDataStyle;

protected:
    void Awake() override;

private:
    bool IsBackgroundChanged() const;
    void UpdateTableScene();
    void CallRefreshBackground();
    void CallRefreshTextureSeed();
    void Store() const;
    void SaveOnServer() const;
};
