/*
 * Offers three skins, applies the one that is pressed and closes itself. Init fills the cards and
 * registers the handlers for the interface options; Start locks the rotation, sizes the bands and
 * waits to raise the pictures. Init has to come before a press, because the cards' options get
 * their values there.
 */
#include "themes/picker/skins/SelectScreenTheme.h"

#include "engine/Screen.h"
#include "foundation/Lang.h"
#include "foundation/Tags.h"
#include "foundation/startup/IntroMenu.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "themes/picker/skins/Skin.h"
#include "themes/picker/skins/SkinCard.h"
#include "themes/picker/skins/SkinScreenBands.h"
#include "themes/style/HandleStyleTable.h"

namespace {

constexpr double kCloseDelay = 0.2;
// The name of the pending call doubles as a flag: while it waits, PressButtonApply ignores further
// presses.
constexpr auto kCloseCall = "DeferredDestroy";
/// Seconds after the screen can first be seen, for each picture.
constexpr std::array kRiseDelays{1.0, 1.5, 2.0};

/// All of them, or none.
std::vector<Skin> LoadSkins(const QStringList& ids) {
    std::vector<Skin> skins;
    for (const QString& id : ids) {
        const auto skin = Skin::Load(id);
        if (!skin)
            return {};
        skins.push_back(*skin);
    }
    return skins;
}

} // namespace

void SelectScreenTheme::Init(const QString& firstFile, const QString& secondFile, const QString& thirdFile) {
    std::vector<Skin> skins = LoadSkins({firstFile, secondFile, thirdFile});
    // Empty means that at least one of the three could not be loaded, so a mixed set is never
    // shown.
    if (skins.empty())
        skins = LoadSkins({"2", "1", "5"});
    const auto places = cards.Children<SkinCard>();
    // Skins go to the cards in child order, so there must be at least as many cards as skins.
    for (size_t place = 0; place < skins.size(); ++place)
        places[place]->Configure(skins[place]);

    StartApplyingInterfaceOptions(*this);
    TopText.SetText(Lang::_L("SELECT_SKIN_TOP_TEXT"));
    BottomText.SetText(Lang::_L("SELECT_SKIN_BOTTOM_TEXT"));
}

void SelectScreenTheme::Start() {
    HandleRotation();
    CorrectionUI();
    StartCoroutine(RiseOnceSeen());
}

/// On the first run the start-up screen is still fading out over this one, and would hide the first picture's rise.
engine::Routine SelectScreenTheme::RiseOnceSeen() {
    // The wait ends once the reference reads as empty. If no cover is found, it ends at once,
    // without losing a frame.
    for (const engine::Ref<IntroMenu> cover = engine::Find<IntroMenu>(Tags::ScreenPresentation); cover;)
        co_await engine::NextFrame{};
    const auto places = cards.Children<SkinCard>();
    for (size_t place = 0; place < places.size(); ++place)
        Invoke("SetFlag1", kRiseDelays.at(place), [card = places[place]] { card->Rise(); });
}

void SelectScreenTheme::HandleRotation() {
    auto& screen = engine::Screen::Current();
    // Has to be read before the lock below is set. A lock that was already there is not ours, and
    // OnDestroy leaves it alone.
    ownsRotationLock = !screen.IsOrientationLocked();
    screen.LockShownOrientation();
}

void SelectScreenTheme::CorrectionUI() {
    const auto bands = SkinScreenBands::For(engine::Screen::Current().Aspect(), IsLandscape());
    cards.Set("topBand", bands.top);
    cards.Set("bottomBand", bands.bottom);
    cards.Set("wantedHeight", bands.container);
    cards.Set("pictureSize", bands.picture);
    cards.Set("firstPictureSize", bands.firstPicture);
}

void SelectScreenTheme::PressButtonApply(int index) {
    if (IsInvoking(kCloseCall))
        return;
    SkinCard& chosen = *cards.Children<SkinCard>().at(index - 1);
    chosen.PressOptions();
    HandleAnalytics::SelectSkinOnStart(chosen.SkinId());
    // The press above has filled the staged style that this call applies, so the two cannot change
    // places.
    HandleStyleTable::instance->SaveChange();
    Invoke(kCloseCall, kCloseDelay, [this] { Destroy(); });
}

void SelectScreenTheme::OnDestroy() {
    if (ownsRotationLock)
        engine::Screen::Current().RotateAutomatically();
}
