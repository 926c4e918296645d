/*
 * Fills a card from a skin and later presses its options, so that they stage the skin's values.
 * Configure has to run before PressOptions.
 */
#include "themes/picker/skins/SkinCard.h"

#include "engine/Resources.h"
#include "foundation/Lang.h"
#include "themes/picker/skins/Skin.h"

void SkinCard::Configure(const Skin& skin) {
    skinId = skin.id;
    labelSkin.SetText(skin.name.toUpper());
    imgSkin.SetSprite(engine::LoadSprite("Skin/Images/" + skin.id));
    btChoose.SetText(Lang::_L("CHOOSE"));

    style->value = skin.uiStyle;
    menuPattern->value = skin.uiPattern;
    cardRear->value = skin.cardRear;
    cardFront->value = skin.cardFront;
    tableAnim->value = skin.animTable;
    tableAnim->styleSeedTableColor = skin.stylePatternTableColor;
    tableColor->value = skin.indexColorTable;
    tableColor->color = skin.colorTable;
    tableColor->styleSeedTableColor = skin.styleSeedTable;
    tableColor->stylePatternColor = skin.stylePatternTableColor;
    tablePattern->value = skin.patternTable;

    // Either the animation is active, or the colour and the pattern are. PressOptions skips the
    // inactive ones, so they cannot overwrite isColorBackground.
    tableAnim->SetActive(!skin.isColorTable);
    tableColor->SetActive(skin.isColorTable);
    tablePattern->SetActive(skin.isColorTable);
}

void SkinCard::Rise() {
    if (!std::exchange(rising, true))
        emit risingChanged();
}

// The options listen only for this press, or those of another skin with an equal value would stage their own tints.
void SkinCard::PressOptions() {
    options.SetActive(true);
    // Children are pressed in order, and the colour has to come before the pattern, which is
    // refused while the staged isColorBackground is 0.
    for (ThemeOption* option : options.Children<ThemeOption>())
        if (option->IsActiveSelf())
            option->OnPress();
    options.SetActive(false);
}
