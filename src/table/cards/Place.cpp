/*
 * Builds the frame and the inner mark of a place, scales them to the card size and picks their
 * white or black pictures. Awake creates the renderers that Resize and SetMarkColor use without a
 * check, so it has to run before them. Each override lets the base class handle the frame first
 * and then treats its own mark.
 */
#include "table/cards/Place.h"

#include "engine/Resources.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "table/cards/Navigation.h"
#include "table/layout/DrawDepth.h"

namespace {

constexpr float kStockMarkShare = 0.55f;
constexpr float kSuitMarkShare = 0.8f;

} // namespace

void Place::Awake() {
    placeholder = engine::Create<world::SpriteRenderer>("placeholder", this);
    placeholder->SetDepth(DrawDepth::kFrames);
    // Just behind the cards, and a little larger than they are, to forgive a finger.
    collider = engine::Create<world::BoxCollider>("collider", placeholder);
    collider->SetLocalPosition({0, 0, 0.04f});
    // Fractions of the frame, as the collider is its child: Resize carries it along, and 1.08
    // leaves a margin of 4% on each side.
    collider->SetLocalScale({1.08f, 1.08f, 0.01f});
}

void Place::Resize(QVector3D placeholderScale) {
    placeholder->SetLocalScale(placeholderScale);
}

void Place::SetMarkColor(bool white) {
    ShowPicture(*placeholder, "Frame", white);
}

world::SpriteRenderer* Place::AddMark(const QString& name, float share) {
    // The mark lies in the middle of a picture that has the shape and the size of a card.
    constexpr QSizeF kPictureShape{1, 10.0 / 7};
    auto* mark = engine::Create<world::SpriteRenderer>(name, this);
    // Dividing by the share cancels the factor in MarkScale, so the whole picture comes out as
    // wide as the frame: for 0.8 the width is 1.25, and 1.25 * 0.8 = 1.
    mark->SetSize(kPictureShape / share);
    mark->SetDepth(DrawDepth::kMarks);
    return mark;
}

QVector3D Place::MarkScale(QVector3D placeholderScale, float share) {
    // The width serves for both axes, so a tall frame does not stretch the mark.
    return {share * placeholderScale.x(), share * placeholderScale.x(), placeholderScale.z()};
}

void Place::ShowPicture(world::SpriteRenderer& renderer, const QString& picture, bool white) {
    if (auto sprite = engine::LoadSprite("Seed/" + picture + (white ? "_White" : "_Black")))
        renderer.SetSprite(std::move(sprite));
}

void Stock::Awake() {
    Place::Awake();
    rotateTexture = AddMark("rotateTexture", kStockMarkShare);
}

void Stock::Resize(QVector3D placeholderScale) {
    Place::Resize(placeholderScale);
    rotateTexture->SetLocalScale(MarkScale(placeholderScale, kStockMarkShare));
}

void Stock::SetMarkColor(bool white) {
    Place::SetMarkColor(white);
    ShowPicture(*rotateTexture, "Mazzo", white);
}

void Seed::Awake() {
    Place::Awake();
    seedRenderer = AddMark("seedTexture", kSuitMarkShare);
}

void Seed::UpdateTextureSeed(const QString& suit, bool styleColor) {
    // Stored first, because SetMarkColor chooses the suit's picture by it.
    seed = suit;
    SetMarkColor(styleColor);
}

void Seed::Resize(QVector3D placeholderScale) {
    Place::Resize(placeholderScale);
    seedRenderer->SetLocalScale(MarkScale(placeholderScale, kSuitMarkShare));
}

void Seed::SetMarkColor(bool white) {
    Place::SetMarkColor(white);
    // Until a suit from kSeeds is set, only the frame changes.
    if (Navigation::SeedIndex(seed))
        ShowPicture(*seedRenderer, Navigation::Capitalised(seed), white);
}
