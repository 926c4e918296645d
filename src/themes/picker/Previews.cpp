/*
 * Draws the small preview of a table in four parts. On enabling, each part paints itself from the
 * applied style and then subscribes to the static events of the option buttons; on disabling it
 * unsubscribes. The parts do not call each other: background and pattern stay in step because both
 * listen to the same colour and animation events. They only read the style data and never change
 * it.
 */
#include "themes/picker/Previews.h"

#include "engine/Resources.h"
#include "themes/picker/options/TableOptions.h"
#include "themes/style/HandleStyleTable.h"

namespace {

// The style in force, as opposed to tempDataStyle, which holds the choices being tried out.
const DataStyleTable& Applied() {
    return HandleStyleTable::instance->currentDataStyle;
}

// The prefix "PreviewThemes/Pattern/previewPattern_" with 3 loads
// "PreviewThemes/Pattern/previewPattern_3".
engine::Sprite Numbered(const char* prefix, int number) {
    return engine::LoadSprite(prefix + QString::number(number));
}

} // namespace

void PreviewBackground::OnEnable() {
    if (Applied().isColorBackground == 1)
        ShowColor(Applied().indexColorTable, Applied().colorTable);
    else
        ShowAnimation(Applied().indexAnimTable);
    ButtonStyleTableColor::OnPressButtonColorTable.Add(this, &PreviewBackground::ShowColor);
    ButtonStyleTableAnim::OnPressButtonAnimTable.Add(this, &PreviewBackground::ShowAnimation);
}

void PreviewBackground::OnDisable() {
    // The events are static and outlive this element, so a subscription left behind would still
    // call it while it is hidden.
    ButtonStyleTableColor::OnPressButtonColorTable.Remove(this);
    ButtonStyleTableAnim::OnPressButtonAnimTable.Remove(this);
}

// The index comes with the event but is left unnamed, since the colour alone is enough to draw.
void PreviewBackground::ShowColor(int, const QColor& color) {
    imageBackground.SetSprite(engine::LoadSprite("PreviewThemes/previewColor"));
    imageBackground.SetColor(color);
}

void PreviewBackground::ShowAnimation(int indexAnim) {
    imageBackground.SetSprite(Numbered("PreviewThemes/AnimBackground/previewAnim_", indexAnim));
    // White clears the tint that ShowColor may have left, which would otherwise colour the
    // picture.
    imageBackground.SetColor(Qt::white);
}

void PreviewPattern::OnEnable() {
    // A pattern lies only on a coloured background, so an animated one starts with 0, which means
    // no pattern.
    UpdatePattern(Applied().isColorBackground == 1 ? Applied().indexPatternTable : 0);
    OnChangePatternColor(Applied().patternColorStyle);
    ButtonStyleTablePattern::OnPressButtonPatternTable.Add(this, &PreviewPattern::UpdatePattern);
    ButtonStyleTableColor::OnChangePatternColor.Add(this, &PreviewPattern::OnChangePatternColor);
    // The lambdas are added under `this` as well, so that Remove(this) in OnDisable covers them.
    ButtonStyleTableAnim::OnPressButtonAnimTable.Add(this, [this](int) { UpdatePattern(0); });
    // An animation only hides the pattern in the preview; choosing a colour brings back the staged
    // one.
    ButtonStyleTableColor::OnPressButtonColorTable.Add(this, [this](int, const QColor&) {
        UpdatePattern(HandleStyleTable::instance->tempDataStyle.indexPatternTable);
    });
}

void PreviewPattern::OnDisable() {
    ButtonStyleTablePattern::OnPressButtonPatternTable.Remove(this);
    ButtonStyleTableColor::OnChangePatternColor.Remove(this);
    ButtonStyleTableAnim::OnPressButtonAnimTable.Remove(this);
    ButtonStyleTableColor::OnPressButtonColorTable.Remove(this);
}

void PreviewPattern::UpdatePattern(int indexPattern) {
    // Index 0 hides the image and loads nothing, so no sprite with that number is asked for.
    imagePattern.SetActive(indexPattern != 0);
    if (indexPattern != 0)
        imagePattern.SetSprite(Numbered("PreviewThemes/Pattern/previewPattern_", indexPattern));
}

void PreviewPattern::OnChangePatternColor(int style) {
    imagePattern.SetColor(style != 0 ? HandleStyleTable::patternColorWhite : HandleStyleTable::patternColorBlack);
}

void PreviewFrontCard::OnEnable() {
    UpdateCard(Applied().indexCards);
    ButtonStyleCardFront::OnPressButtonCardFront.Add(this, &PreviewFrontCard::UpdateCard);
}

void PreviewFrontCard::OnDisable() {
    ButtonStyleCardFront::OnPressButtonCardFront.Remove(this);
}

void PreviewFrontCard::UpdateCard(int index) {
    front.SetSprite(Numbered("PreviewThemes/Cards/previewFront_", index));
}

void PreviewRearCard::OnEnable() {
    UpdateCard(Applied().indexBackCard);
    ButtonStyleCardRear::OnPressButtonCardRear.Add(this, &PreviewRearCard::UpdateCard);
}

void PreviewRearCard::OnDisable() {
    ButtonStyleCardRear::OnPressButtonCardRear.Remove(this);
}

void PreviewRearCard::UpdateCard(int index) {
    back.SetSprite(Numbered("LocalCards/Rear/back_", index));
}
