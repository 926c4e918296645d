/*
 * Keeps the table in step with the screen's orientation and gives the cards new pictures when the
 * theme changes. CreateTable loads pictures and layout, then calls BuildTable; a later turn passes
 * through CheckOrientation and CheckAspectRatio to AdjustLayout, and the subclass supplies both
 * ends. A turn shows as a difference between currentLayoutOrientation and precLayoutOrientation,
 * which InitTable makes equal again. While rotationInProgress is set, Update looks for no further
 * turn.
 */
#include "table/layout/CSetLayout.h"

#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/world/Camera.h"
#include "foundation/CGlobals.h"
#include "table/backgrounds/HandleBackgroundTable.h"
#include "table/cards/CCard.h"
#include "table/layout/TableGeometry.h"
#include "themes/style/HandleStyleTable.h"

void CSetLayout::Awake() {
    LayoutContainer = engine::Create<world::Transform>("LayoutContainer", this);
    world::Camera::Main().SetFieldOfView(world::Camera::kDefaultFieldOfView);
    Initialize();
    engine::Screen::Current().OnTurned.Add(this, &CSetLayout::OnScreenTurned);
}

void CSetLayout::OnDestroy() {
    // A lock taken for an animation must not outlive the table.
    HoldOrientation(false);
}

void CSetLayout::Initialize() {
    // Both start equal, so the first poll finds a turn only if the screen has really turned since.
    currentLayoutOrientation = precLayoutOrientation = ScreenOrientation();
}

void CSetLayout::Update() {
    // The exchange lowers the flag before the work, so each request is handled once.
    if (std::exchange(REFRESH_CARD_TEXTURE_FRONT, false))
        ChangeDeckFront();
    if (std::exchange(REFRESH_CARD_TEXTURE_BACK, false))
        ChangeDeckBack();
    if (!CGlobals::LOCK_ROTATION && canRotate && !rotationInProgress)
        CheckOrientation();
}

void CSetLayout::CreateTable(ORIENTATION orientation, bool newSequence) {
    atlas = HandleStyleTable::DECK_TEXTURE;
    // The text is kept because ChangeDeckFront builds the dictionary from it again. A missing file
    // gives an empty text.
    currentUV = engine::LoadText("LocalCards/Atlas/cards_uv").value_or(QString());
    backCardTexture =
        CGlobals::IsVegas() ? engine::LoadSprite("LocalCards/Rear/backVegas") : HandleStyleTable::CARD_BACK_TEXTURE;
    CCard::buildCardsDictionary(currentUV, true);
    // The order matters: InitTable loads the records that BuildTable places the table by, and the
    // pictures above are ready before any card is made.
    InitTable(orientation);
    BuildTable(newSequence);
}

void CSetLayout::ChangeTableOrientation(ORIENTATION orientation) {
    InitTable(orientation);
    AdjustLayout();
}

void CSetLayout::InitTable(ORIENTATION orientation) {
    currentLayoutOrientation = precLayoutOrientation = orientation;
    const bool isPortrait = orientation == ORIENTATION::PORTRAIT;
    FitCameraToScreen();
    SetSfondoOrientation(isPortrait);
    // A new loader also resets ScreenSize, which loading alone would keep. If the file is missing,
    // nothing of the other orientation's layout stays behind.
    loader = {};
    // A Vegas table in portrait reads "Layout/desk_portrait_vegas". The three landscape values
    // share one file.
    loader.LoadLayout(QString("Layout/desk_") + (isPortrait ? "portrait" : "landscape") +
                      (CGlobals::IsVegas() ? "_vegas" : ""));
}

/// The layout is always measured at the usual field of view. On unusual screens the camera then zooms on the result.
void CSetLayout::FitCameraToScreen() {
    constexpr float kZoomDelay = 0.5f;
    world::Camera::Main().SetFieldOfView(world::Camera::kDefaultFieldOfView);
    // A zoom still waiting from an earlier call holds the degrees of the earlier shape, so it is
    // dropped before the new one is set.
    CancelInvoke("ChangeCameraField");
    Invoke("ChangeCameraField", kZoomDelay,
           [degrees = ScreenShape::Current().FieldOfView()] { world::Camera::Main().SetFieldOfView(degrees); });
}

void CSetLayout::SetSfondoOrientation(bool isPortrait) {
    if (HandleBackgroundTable::instance)
        HandleBackgroundTable::instance->SetOrientation(isPortrait);
}

// Gives one of three values and never plain LANDSCAPE: whatever is neither portrait nor landscape
// left counts as LANDSCAPE_RIGHT.
CSetLayout::ORIENTATION CSetLayout::ScreenOrientation() {
    const engine::Orientation shown = engine::Screen::Current().ShownOrientation();
    if (shown == engine::Orientation::Portrait)
        return ORIENTATION::PORTRAIT;
    return shown == engine::Orientation::LandscapeLeft ? ORIENTATION::LANDSCAPE_LEFT : ORIENTATION::LANDSCAPE_RIGHT;
}

void CSetLayout::CheckOrientation() {
    currentLayoutOrientation = ScreenOrientation();
    CheckChangeOrientation();
}

void CSetLayout::CheckChangeOrientation() {
    constexpr float kTimeToTurn = 0.2f;
    if (currentLayoutOrientation == precLayoutOrientation)
        return;
    // Set before the event, so listeners already find the rotation under way. The layout itself
    // follows 0.2 s later, in CheckAspectRatio.
    rotationInProgress = true;
    Invoke("CheckAspectRatio", kTimeToTurn, &CSetLayout::CheckAspectRatio);
    OnStartDeviceRotation(currentLayoutOrientation);
}

void CSetLayout::FollowTurnNow() {
    CheckOrientation();
    // The call may have been set just now by CheckOrientation or be left from an earlier poll.
    // Either way it is cancelled and made at once, so the table is not laid out a second time when
    // the delay ends.
    if (IsInvoking("CheckAspectRatio")) {
        CancelInvoke("CheckAspectRatio");
        CheckAspectRatio();
    }
}

/// The screen has its new shape already, and the scenery and the bar have taken it. Waiting for the turn to finish
/// would show the cards of the old layout in it, cut off, until then; so the table takes the new shape before the next
/// picture. A turn that comes while the table may not turn is found by the poll once it may.
void CSetLayout::OnScreenTurned() {
    if (CGlobals::LOCK_ROTATION || !canRotate)
        return;
    CancelInvoke("EnableRotationAfterRotation");
    FollowTurnNow();
}

/// The screen may have turned back meanwhile; the table follows the shape that it has now.
void CSetLayout::CheckAspectRatio() {
    currentLayoutOrientation = ScreenOrientation();
    UpdateTableOrientation();
}

// Listeners to the end event find the table laid out, but rotationInProgress is still set: it
// falls half a second after EndTableOrientation.
void CSetLayout::UpdateTableOrientation() {
    ChangeTableOrientation(currentLayoutOrientation);
    OnEndDeviceRotation(currentLayoutOrientation);
}

void CSetLayout::EndTableOrientation() {
    constexpr float kRest = 0.5f;
    Invoke("EnableRotationAfterRotation", kRest, [this] { rotationInProgress = false; });
}

void CSetLayout::ChangeOrientation(ORIENTATION orientation) {
    // Tests and sets the flag in one step, so a call made during a rotation changes nothing. This
    // path sends neither rotation event, and lowers the flag without waiting for the rest.
    if (std::exchange(rotationInProgress, true))
        return;
    ChangeTableOrientation(orientation);
    rotationInProgress = false;
}

void CSetLayout::LockOrientation(bool lock) {
    // Two locks go together: canRotate stops the table from following a turn, and the screen's own
    // lock stops the turn.
    canRotate = !lock;
    engine::Screen& screen = engine::Screen::Current();
    lock ? screen.LockShownOrientation() : screen.RotateAutomatically();
}

void CSetLayout::HoldOrientation(bool hold) {
    // With the player's lock on, taking and ending a hold both do nothing. Otherwise the end of an
    // animation would set the screen free against the player's choice.
    if (!CGlobals::LOCK_ROTATION)
        LockOrientation(hold);
}

// Plain LANDSCAPE turns the screen to landscape right. precLayoutOrientation stays as it was, so
// the next CheckOrientation still sees the change and lays the table out.
void CSetLayout::ForceOrientation(ORIENTATION orientation) {
    beforeForceOrientation = currentLayoutOrientation;
    ForceOrientation(orientation == ORIENTATION::PORTRAIT         ? "Portrait"
                     : orientation == ORIENTATION::LANDSCAPE_LEFT ? "LandscapeLeft"
                                                                  : "LandscapeRight");
    currentLayoutOrientation = ScreenOrientation();
}

void CSetLayout::ForceOrientation(const QString& orientationName) {
    static const QHash<QString, engine::Orientation> byName{{"Portrait", engine::Orientation::Portrait},
                                                            {"PortraitUpsideDown", engine::Orientation::Portrait},
                                                            {"LandscapeLeft", engine::Orientation::LandscapeLeft},
                                                            {"LandscapeRight", engine::Orientation::LandscapeRight}};
    // An unknown name leaves the screen as it is.
    if (byName.contains(orientationName))
        engine::Screen::Current().LockOrientation(byName[orientationName]);
}

void CSetLayout::CustomDestroy() {
    // Drops every call still waiting, such as the delayed zoom, the layout after a turn and the
    // end of the rest.
    CancelInvoke();
}

float CSetLayout::ResizeRatio(const QString& objectName) const {
    constexpr int kSmallScreenHeight = 800;
    // In portrait, a "card_desk_" object gets 0.95 at a height of 800 and 1 at 801.
    const bool shrinks = currentLayoutOrientation == ORIENTATION::PORTRAIT && objectName.contains("card_desk_") &&
                         engine::Screen::Current().Height() <= kSmallScreenHeight;
    return shrinks ? 0.95f : 1;
}

void CSetLayout::ChangeDeckFront() {
    if (!HandleStyleTable::DECK_TEXTURE)
        return;
    // The atlas and the dictionary are renewed before the cards, which then look up their own
    // picture again by cardName.
    atlas = HandleStyleTable::DECK_TEXTURE;
    CCard::buildCardsDictionary(currentUV, true);
    ChangeTextureCardsFront(cardsList);
}

void CSetLayout::ChangeTextureCardsFront(const CardList& cards) {
    for (CCard* card : cards) {
        card->setAtlasInformations(atlas);
        card->setTexture(card->cardName);
    }
}

void CSetLayout::ChangeDeckBack() {
    if (!HandleStyleTable::CARD_BACK_TEXTURE)
        return;
    for (CCard* card : std::as_const(cardsList))
        card->setBackTexture(HandleStyleTable::CARD_BACK_TEXTURE);
}
