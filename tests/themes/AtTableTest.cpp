// The side menu, the themes and the options over a running game.
#include "engine/Files.h"
#include "engine/Preferences.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/CGlobals.h"
#include "foundation/Lang.h"
#include "foundation/Sound.h"
#include "foundation/TableGate.h"
#include "foundation/menus/CannotSave.h"
#include "support/DiskFaults.h"
#include "support/Installation.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "support/ThemeOptions.h"
#include "table/backgrounds/HandleBackgroundTable.h"
#include "table/cards/CCard.h"
#include "table/cards/Navigation.h"
#include "table/layout/CSetLayoutSolitaire.h"
#include "table/layout/TextMeshTable.h"
#include "themes/style/HandleStyleTable.h"
#include "themes/style/HandleStyleUI.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using test::TablePlayer;

// Looks the layout up afresh on each call, so a reference is not kept from one deal to the next. A
// table must be open.
CSetLayoutSolitaire& Layout() {
    return *TablePlayer::Table().layoutTable;
}

bool TableShows(const QString& picture) {
    // Compares sprite names only, so it tells that a picture is in use somewhere, not where or how
    // large.
    return std::ranges::any_of(engine::FindAll<world::SpriteRenderer>(),
                               [&](const auto* drawn) { return drawn->GetSprite().Name() == picture; });
}

QString Numbered(const QString& prefix, int number) {
    return prefix + QString::number(number);
}

/// The pattern that lies on the felt, or nothing.
QString TablePattern() {
    // The felt has one tile for each orientation, and the first that is active in the scene
    // answers.
    const HandleBackgroundTable& background = *HandleBackgroundTable::instance;
    for (const world::SpriteRenderer* tile : {background.tilePortrait.Get(), background.tileLandscape.Get()})
        if (tile->IsActiveInHierarchy())
            return tile->GetSprite().Name();
    return {};
}

QColor FeltColor(test::Driver& game) {
    const QImage screen = game.Picture();
    // Samples the middle column three quarters of the way down, on a 360 by 720 picture the pixel
    // (180, 540). The deal must leave felt showing there.
    return screen.pixelColor(screen.width() / 2, screen.height() * 3 / 4);
}

/// Opens an entry of the side menu, clicks through it, and goes back to the cards.
void Visit(test::Driver& game, const QString& entry, const QStringList& clicks) {
    for (const QString& path : QStringList{"menuButton", entry} + clicks)
        game.Click(path);
    // Some click lists already end back in the side menu, for instance by answering the question
    // about unsaved changes. A further step back would then close the menu before its button is
    // clicked.
    if (test::CurrentMenuId() != "BurgerMenu")
        game.Back();
    game.Click("BurgerMenu/btClose", 1);
}

// Tabs and choices alternate: the cards tab with a back and a front, then the table tab with a
// color and, under its pattern button, a pattern. The clicks only stage the look; the caller has
// to apply or decline it.
const QStringList kBlueTheme{"btCards", "back9", "front4", "btTable", "color1", "btPattern", "tablePattern3"};

void ExpectBlueTheme(test::Driver& game) {
    // The white suit mark has no click of its own in the list and must come along with the rest.
    for (const char* picture :
         {"LocalCards/Rear/back_9", "LocalCards/Atlas/cards_4", "Pattern/pattern_3", "Seed/Cuori_White"})
        EXPECT_TRUE(TableShows(picture)) << picture;
    // Hue is compared with ten degrees of play because the color is read from the drawn picture,
    // not from the setting.
    EXPECT_NEAR(FeltColor(game).hue(), QColor("#1E6FB5").hue(), 10);
}

TEST(AtTable, AStagedThemeIsDeclinedThenAppliedAndKeptOverARestart) {
    // Both runs share this installation, so the second finds what the first one stored.
    test::Installation device;
    device.Run([](test::Game& game) {
        test::ReachStartMenu(game);
        TablePlayer player(game);
        player.Open({.deal = test::kQuickDeal});
        player.TapStock();
        const QString position = TablePlayer::Position();

        // Leaving with staged choices raises a question; "no" must bring back the first card back
        // and the green felt.
        Visit(game, "containerThemes", kBlueTheme + QStringList{"backButton", "PopUpSaveChange/btNo"});
        EXPECT_TRUE(TableShows("LocalCards/Rear/back_0"));
        EXPECT_NEAR(FeltColor(game).hue(), DataStyleTable::kClassicGreen.toHsv().hue(), 10);

        Visit(game, "containerThemes", kBlueTheme + QStringList{"backButton", "PopUpSaveChange/btYes"});
        ExpectBlueTheme(game);
        // A new look must neither deal again nor move a card, and the stock must still turn
        // afterwards.
        EXPECT_EQ(TablePlayer::Position(), position);
        player.TapStock();
        EXPECT_NE(TablePlayer::Position(), position);
    });
    device.Run([](test::Game& game) {
        test::ReachStartMenu(game);
        TablePlayer(game).Open();
        ExpectBlueTheme(game);
    });
}

TEST(AtTable, ALookThatAFullDiskRefusesIsNotCalledSavedHoldsForTheRunAndIsKeptOnceTheDiskHasRoom) {
    // Declared before the installation, so the disk is still mounted while the installation is
    // torn down.
    const test::SmallDisk disk(test::SmallDisk::kRoomForAGame);
    if (!disk.IsMounted())
        GTEST_SKIP() << "mounting a file system takes an administrator";
    test::Installation device;
    // The data folder has to be set before the first run, which reads and writes there.
    device.setup.dataDir = disk.DataFolder();
    const QString preferences = device.setup.dataDir + "/preferences.json";
    device.Run([&](test::Game& game) {
        test::ReachStartMenu(game);
        TablePlayer player(game);
        player.Open({.deal = test::kQuickDeal});
        game.Wait(1);
        // Taken after the deal has settled and before the disk fills, so a later difference can
        // only come from the theme or the option.
        const QByteArray before = engine::ReadFile(preferences).value_or("");
        game.ExpectProblem("Cannot save");
        game.ExpectProblem("The server cannot save");
        // The disk fills only once the game is running, so starting and dealing can still write
        // their files.
        disk.Fill();
        for (const QString& path : QStringList{"menuButton", "containerThemes"} + kBlueTheme + QStringList{"btApply"})
            game.Click(path);
        // The refusal must replace the message of success, not come on top of it.
        EXPECT_FALSE(game.Shows("PopUpSaveComplete")) << "the look was not saved";
        EXPECT_TRUE(game.Shows(CannotSave::kDialogId));
        EXPECT_TRUE(game.Texts().contains(Lang::_L("ERROR_CANNOT_SAVE")));
        game.Click("=OK");
        game.Back();
        // The step back may lead to the side menu or straight to the table, so the menu is closed
        // only if it is there.
        if (test::CurrentMenuId() == "BurgerMenu")
            game.Click("BurgerMenu/btClose", 1);
        game.Wait(1);
        ExpectBlueTheme(game);
        // The look holds in memory while the file keeps its old content to the byte.
        EXPECT_EQ(engine::ReadFile(preferences), before);

        // An option changed meanwhile says so once, since the player was told already.
        game.Click("menuButton");
        game.Click("containerOptions");
        game.Click("toggleFast", 1);
        EXPECT_EQ(CGlobals::ANIMATION_SPEED_INDEX, 2) << "in force for the run";
        // The option cannot be stored either, but takes effect without a second dialog.
        EXPECT_FALSE(game.Shows(CannotSave::kDialogId));

        disk.Empty();
        game.Wait(6);
        // Nothing is clicked after the disk is emptied, so the game has to try the write again by
        // itself.
        EXPECT_NE(engine::ReadFile(preferences), before) << "written again once the disk has room";
    });
    device.Run([](test::Game& game) {
        test::ReachStartMenu(game);
        // The late write must have carried both the option and the theme, since this run knows
        // only what is on the disk.
        EXPECT_EQ(CGlobals::ANIMATION_SPEED_INDEX, 2);
        TablePlayer(game).Open();
        ExpectBlueTheme(game);
    });
}

class AtRunningTable : public testing::Test {
protected:
    // Declared before the player, which keeps working on this game and so must be destroyed first.
    test::SignedInGame game;
    TablePlayer player{game};
};

TEST_F(AtRunningTable, ATrackTakesOverAtOnceAndItsFadeOutlivesTheTab) {
    player.Open();
    // The last click leaves the music tab right after the track was chosen, while the change of
    // music may still be fading.
    Visit(game, "containerThemes", {"btMusic", "track2", "btCards"});
    game.Wait(0.5);
    const engine::AudioSource& source = *Sound::Main().audioSource;
    EXPECT_TRUE(source.IsPlaying() && source.Loops());
    // After half a second the fade must have reached its full level, 0.35 times 0.8, or 0.28.
    EXPECT_FLOAT_EQ(source.Volume(), 0.35F * 0.8F);
    EXPECT_EQ(engine::Prefs().GetInt("indexMusicTrack"), 2);
}

TEST_F(AtRunningTable, EveryOptionTakesEffect) {
    player.Open({.deal = test::kQuickDeal});
    // Pairs each switch with the layout member it governs. Every counter has to be visible first,
    // or a switch that does nothing would pass.
    for (const auto& [slider, counter] : {std::pair("sliderShowTime", &CSetLayoutSolitaire::textMeshTime),
                                          {"sliderShowScore", &CSetLayoutSolitaire::textMeshPoints},
                                          {"sliderShowMossa", &CSetLayoutSolitaire::textMeshMove}}) {
        EXPECT_TRUE((Layout().*counter)->IsActiveInHierarchy()) << slider;
        Visit(game, "containerOptions", {slider});
        EXPECT_FALSE((Layout().*counter)->IsActiveInHierarchy()) << slider;
    }

    const double foundationX = TablePlayer::PointOnPlace("cuori").x();
    Visit(game, "containerOptions", {"sliderLeftHand", "sliderSounds", "sliderRotation"});
    // The foundation must move by more than 50 pixels, so a slight shift does not pass as a change
    // of hand.
    EXPECT_GT(std::abs(TablePlayer::PointOnPlace("cuori").x() - foundationX), 50);

    const auto soundsBefore = game.SoundsPlayed().size();
    player.TapStock();
    // Turning the stock with sounds switched off may not add an entry to the list of sounds
    // played.
    EXPECT_EQ(game.SoundsPlayed().size(), soundsBefore);

    game.Turn(2);
    // With rotation switched off the turned device keeps the upright layout.
    EXPECT_EQ(Layout().getCurrentOrientation(), CSetLayout::ORIENTATION::PORTRAIT);
    Visit(game, "containerOptions", {"sliderRotation"});
    // Switching it on again must adopt the present orientation at once, without waiting for
    // another turn.
    EXPECT_NE(Layout().getCurrentOrientation(), CSetLayout::ORIENTATION::PORTRAIT);
    player.TapStock();
    EXPECT_EQ(TablePlayer::Problems(), QStringList());
}

TEST_F(AtRunningTable, EveryThemeOptionTakesEffectOnTheTable) {
    const auto felt = [] { return HandleBackgroundTable::instance->sfondoTablePortrait->GetMaterial().color; };
    const auto scenes = [] {
        QStringList names;
        for (const engine::Object* animation : HandleBackgroundTable::instance->containerAnim->Children())
            names << animation->objectName();
        return names;
    };
    // One check for each option, given the number pressed. For the patterns and the track 0 stands
    // for none, so the expected name is empty or no clip is set. The felt is compared with the
    // color of the pressed button itself, so no list of colors is kept here. A scene must be the
    // only animation present, which shows that the one before it was removed.
    const QHash<QString, std::function<bool(int)>> takesEffect{
        {"style", [](int n) { return CGlobals::NAME_STYLE_UI == HandleStyleUI::kStyleIds[n]; }},
        {"menuPattern",
         [](int n) { return HandleStyleUI::instance->PatternPath() == (n ? Numbered("Pattern/pattern_", n) : ""); }},
        {"front", [](int n) { return TableShows(Numbered("LocalCards/Atlas/cards_", n)); }},
        {"back", [](int n) { return TableShows(Numbered("LocalCards/Rear/back_", n)); }},
        {"track",
         [](int n) {
             const engine::AudioSource& source = *Sound::Main().audioSource;
             return n == 0 ? !source.Clip()
                           : source.IsPlaying() && source.Clip().name == Numbered("Soundtracks/track_", n);
         }},
        {"color", [&](int n) { return felt() == game.Item(Numbered("color", n)).property("color").value<QColor>(); }},
        {"tablePattern", [](int n) { return TablePattern() == (n ? Numbered("Pattern/pattern_", n) : ""); }},
        {"scene", [&](int n) { return scenes() == QStringList{ZR::ToString(static_cast<ZR::BACKGROUND_ANIM>(n))}; }},
    };
    /// The others wait for the player to apply them.
    const QStringList takeEffectAsPressed{"style", "menuPattern", "track"};

    player.Open({.deal = test::kQuickDeal});
    game.Click("menuButton");
    game.Click("containerThemes");
    test::PressEveryThemeOption(game, [&](const test::ThemeOptionGrid& grid, int n) {
        // Staged options show on the table only after they are applied, and the message of success
        // has to be closed before the next press.
        if (!takeEffectAsPressed.contains(grid.option)) {
            game.Click("btApply", 0.02);
            game.Click("PopUpSaveComplete/btOk");
        }
        // An option without an entry yields an empty function, and calling that throws, so a new
        // option cannot slip by unchecked.
        EXPECT_TRUE(takesEffect.value(grid.option)(n)) << qPrintable(grid.Option(n));
    });
    game.Back();
    game.Click("BurgerMenu/btClose", 1);
    player.TapStock();
    EXPECT_EQ(TablePlayer::Problems(), QStringList());
}

TEST_F(AtRunningTable, VegasOffersNeitherThemesNorCountersNorALanguage) {
    player.Open({.type = ZR::TypeGame::VEGAS, .deal = test::kQuickDeal});
    game.Click("menuButton");
    EXPECT_FALSE(game.Shows("containerThemes"));
    game.Click("containerOptions");
    // Any of the three being true fails the check. The language button is asked whether it is
    // enabled, not whether it is shown.
    EXPECT_FALSE(game.Shows("sliderCards") || game.Shows("sliderShowTime") || game.IsEnabled("buttonLanguage"));
    // The first step back leaves the options for the side menu, the second leaves the menu for the
    // table.
    game.Back();
    game.Back();
    EXPECT_TRUE(game.Shows("goBackgroundVegas"));
    EXPECT_TRUE(game.CanClick("menuButton"));
}

TEST_F(AtRunningTable, TheSideMenuOpenedAtTheFirstChanceHoldsTheTableUntilItCloses) {
    // Loads without waiting until the table is ready, because the menu has to be opened while the
    // deal still holds the table.
    player.Load({.deal = test::kQuickDeal});
    game.WaitUntil("the deal", [] { return TableGate::IsHeld(TableGate::Hold::Deal); });
    game.WaitUntil("the menu button", [&] { return game.CanClick("menuButton"); });
    // The six seconds let the deal run out under the open menu. From then on only the menu can be
    // what keeps the table from being free.
    game.Click("menuButton", 6);
    const QString position = TablePlayer::Position();
    EXPECT_FALSE(TableGate::IsTableFree());
    game.Tap(TablePlayer::PointOnPlace(Navigation::DECK));
    game.Wait(1);
    EXPECT_EQ(TablePlayer::Position(), position) << "the side menu lies over the table";

    game.Click("BurgerMenu/btClose");
    // The same tap that was ignored must turn the stock once the menu has closed.
    player.TapStock();
    EXPECT_NE(TablePlayer::Position(), position);
    EXPECT_EQ(TablePlayer::Problems(), QStringList());
}

} // namespace
