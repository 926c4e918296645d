/*
 * Covers the choice of looks at three levels: the style of the menus, whole skins that set
 * everything at once, and the single options of the themes screen. Choices for the table are first
 * staged in tempDataStyle, which the previews follow, and reach currentDataStyle only when they
 * are applied, while a menu style or menu pattern counts as soon as it is pressed. Tests that need
 * a fresh start use a plain game, those about stored choices run two games on one installation,
 * and the rest begin signed in.
 */
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/ui/Element.h"
#include "foundation/CGlobals.h"
#include "foundation/Sound.h"
#include "foundation/menus/UI_RootMainMenu.h"
#include "support/Installation.h"
#include "support/ServerProbe.h"
#include "support/Shopping.h"
#include "support/SignedInGame.h"
#include "support/ThemeOptions.h"
#include "themes/picker/lists/GridMetrics.h"
#include "themes/picker/skins/Skin.h"
#include "themes/picker/skins/SkinScreenBands.h"
#include "themes/style/HandleStyleTable.h"
#include "themes/style/HandleStyleUI.h"
#include "widgets/Contrast.h"
#include "widgets/Theme.h"

#include <QQmlContext>
#include <gtest/gtest.h>

namespace {

// Returns a reference to the live style, not a snapshot, so a result that is held changes with the
// next apply.
const DataStyleTable& Applied() {
    return HandleStyleTable::instance->currentDataStyle;
}

// What the themes screen has been told so far. It matches Applied() after btApply, and falls back
// to it when the player declines to save.
const DataStyleTable& Staged() {
    return HandleStyleTable::instance->tempDataStyle;
}

QString PictureOf(const test::Driver& game, const QString& path) {
    return game.Item(path).property("source").toString();
}

// Order matters, as a later path may exist only once an earlier press has opened its tab, screen
// or dialog.
void ClickAll(test::Driver& game, const QStringList& paths) {
    for (const QString& path : paths)
        game.Click(path);
}

TEST(Styles, AllTenDifferAndKeepTheirTextsReadable) {
    test::SignedInGame game;
    // Two styles with the same upper backdrop would collapse into one entry, and the size checked
    // at the end would fall below 10.
    QSet<QRgb> backdrops;
    for (const char* id : HandleStyleUI::kStyleIds) {
        SCOPED_TRACE(id);
        HandleStyleUI::instance->ApplyStyle(id);
        const widgets::Palette& colors = widgets::Theme::Instance().Colors();
        backdrops.insert(colors.backdropTop.rgb());
        // One ink has to do for the whole gradient and the bar above it.
        for (const QColor& ground : {colors.backdropTop, colors.backdropBottom, colors.topBar})
            EXPECT_GE(widgets::Contrast(widgets::InkOn(colors.backdropTop), ground), widgets::kReadableContrast);
        EXPECT_GE(widgets::Contrast(colors.tab, colors.topBar), widgets::kReadableContrast);
    }
    EXPECT_EQ(backdrops.size(), 10);
}

TEST(Styles, StoredChoicesWithoutFilesFallBackToTheFirstOnes) {
    // Keeps its storage between the two runs, so the second game starts with what the first one
    // left.
    test::Installation device;
    device.Run([](test::Game& game) {
        test::ReachStartMenu(game);
        EXPECT_TRUE(engine::Prefs().HasKey("styleSeedTable;"));
        EXPECT_EQ(engine::Prefs().GetInt("indexAnimTable"), 1000);
        // Written only after the start menu is reached, when start-up has already stored its
        // defaults and can't overwrite these values.
        engine::Prefs().SetString("styleUI", "gone");
        for (const char* key : {"indexBackCard", "indexCards", "indexPatternUI"})
            engine::Prefs().SetInt(key, 99);
    });
    device.Run([](test::Game& game) {
        test::ReachStartMenu(game);
        // Each choice falls back by itself: the unknown style name gives Classic, and index 99
        // gives picture 0 for both the card back and the deck.
        EXPECT_EQ(HandleStyleUI::Current()->nameStyle, "Classic");
        EXPECT_EQ(HandleStyleTable::CARD_BACK_TEXTURE.Name(), "LocalCards/Rear/back_0");
        EXPECT_EQ(HandleStyleTable::DECK_TEXTURE.Name(), "LocalCards/Atlas/cards_0");
    });
}

TEST(Styles, TagsRecolourTheirGraphics) {
    test::SignedInGame game;
    const QQmlContext& fixture = *qmlContext(ui::Instantiate("StyleTagsFixture"));
    // Finds the object by its QML id and reads the property anew at each call, so the same id can
    // be compared before and after a change of style.
    const auto read = [&](const char* id, const char* name = "color") {
        return fixture.objectForName(id)->property(name).toString();
    };
    // Qt writes a colour with transparency as #AARRGGBB and an opaque one as #RRGGBB, so this one
    // has an alpha of 0x80, or 128 of 255.
    EXPECT_EQ(read("tab"), "#808ce8be");
    EXPECT_EQ(read("own"), "#ff0000");
    EXPECT_EQ(read("plain", "source"), "");
    EXPECT_EQ(read("intro", "source"), "Icons/coin");
    // Still fully transparent at first; the style's colour arrives within the 0.6 seconds waited
    // below.
    EXPECT_EQ(read("late"), "#00000000");
    game.Wait(0.6);
    EXPECT_EQ(read("late"), HandleStyleUI::Current()->buttonColor.name());

    HandleStyleUI::instance->ApplyStyle("dark");
    HandleStyleUI::instance->ApplyPattern(3);
    // The red that "own" showed before gives way to the new style, whereas the gradient keeps its
    // red start and only its end colour follows.
    EXPECT_EQ(read("own"), HandleStyleUI::Current()->tabColor.name());
    EXPECT_EQ(read("gradient"), "#ff0000");
    EXPECT_EQ(read("gradient", "endColor"), HandleStyleUI::Current()->menuColor2.name());
    EXPECT_EQ(read("intro", "source"), "Pattern/pattern_3");
}

// Before the player has chosen anything the start-up screens wear their suits; after that no pattern means none.
TEST(Styles, WithoutAPatternOnlyTheStartUpScreensAreTextured) {
    // A plain game, because a signed-in one would already be past the consent and intro screens.
    test::Game game;
    EXPECT_TRUE(game.Shows("ConsentFrame/pattern"));
    // Doesn't wait after the press, so the intro screen is met as soon as it comes up.
    game.Click("btAccept", 0);
    game.WaitFor("IntroMenu");
    EXPECT_TRUE(game.Shows("IntroMenu/pattern"));
    // Tinted like any pattern of the style, which is the classic one here.
    EXPECT_EQ(game.Item("IntroMenu/pattern").property("color").value<QColor>(), HandleStyleUI::colorWhitePattern);
    test::ReachStartMenu(game);
    EXPECT_FALSE(game.Shows("pattern"));

    ClickAll(game, {"StartMenu/btThemes", "menuPattern3"});
    EXPECT_EQ(PictureOf(game, "pattern"), "Pattern/pattern_3");
    // Pattern 0 stands for none: it takes the texture away instead of loading a picture numbered
    // 0.
    game.Click("menuPattern0");
    EXPECT_FALSE(game.Shows("pattern"));
}

TEST(Skins, MembersAreReadByNameInAnyCaseOrByNumber) {
    const QString complete = *engine::LoadText("Skin/2");
    // The tested line goes in front of a complete file, which supplies the other members. Where
    // both name the same member, the earlier line has to win.
    const auto withLine = [&](const QString& line) { return Skin::Parse("x", line + '\n' + complete); };
    EXPECT_EQ(withLine("UI_Style|hot_pink")->uiStyle, 3);
    // 27 is the highest card back accepted; 28 is refused below.
    EXPECT_EQ(withLine("CardRear|27")->cardRear, 27);
    // One bad value makes the whole skin fail to load; it isn't replaced by a default.
    for (const char* bad : {"CardRear|28", "UI_Style|NA", "IsColorTable|yes"})
        EXPECT_FALSE(withLine(bad)) << bad;
}

TEST(Skins, TheFirstRunChoiceRestylesEverythingAndIsKept) {
    test::Installation device;
    const Skin chosen = *Skin::Load("5");
    // Compares with the skin's own file instead of fixed numbers, so the check still holds when
    // the contents of skin 5 change.
    const auto expectChosen = [&] {
        EXPECT_EQ(CGlobals::NAME_STYLE_UI, HandleStyleUI::kStyleIds[chosen.uiStyle]);
        EXPECT_EQ(HandleStyleUI::instance->indexCurrentPattern, chosen.uiPattern);
        EXPECT_EQ(Applied().indexBackCard, chosen.cardRear);
        EXPECT_EQ(Applied().indexCards, chosen.cardFront);
        EXPECT_EQ(Applied().isColorBackground == 1, chosen.isColorTable);
        EXPECT_EQ(Applied().indexPatternTable, chosen.patternTable);
    };
    device.Run([&](test::Game& game) {
        test::PassLogin(game);
        // Gives all three pictures time to rise; the third needs about two seconds.
        game.Wait(3);
        // The screen holds the orientation while it is open and has to release it once a skin is
        // chosen.
        EXPECT_TRUE(engine::Screen::Current().IsOrientationLocked());
        // Without a wait, the next line sees the selection screen itself take on the chosen
        // pattern before it closes.
        game.Click("skin3/btChoose", 0);
        EXPECT_EQ(PictureOf(game, "SelectScreenTheme/pattern"), "Pattern/pattern_1");
        game.Wait(test::Driver::kSettleSeconds);
        expectChosen();
        EXPECT_FALSE(game.Shows("skin3"));
        EXPECT_FALSE(engine::Screen::Current().IsOrientationLocked());
    });
    // The second run must restore the choice from storage and not offer the skins again.
    device.Run([&](test::Game& game) {
        test::PassLogin(game);
        expectChosen();
        EXPECT_FALSE(game.Shows("skin3"));
    });
}

// On the first run the start-up screen is still fading out over the skins when they open.
TEST(Skins, ThePicturesRiseOneAfterAnotherOnceTheScreenCanBeSeen) {
    test::Game game;
    test::PassLogin(game);
    // The rise is timed from the moment the skins are uncovered, so the clock below must not start
    // earlier.
    game.WaitUntilGone("IntroMenu");
    const auto heightOf = [&](int skin) { return game.Item(QString("skin%1/imgSkin").arg(skin)).y(); };
    // The resting heights before any movement. Since y grows downwards, a picture that has risen
    // has a smaller y than here.
    const QList<double> lowest{heightOf(1), heightOf(2), heightOf(3)};
    double waited = 0;
    // The times count from the start, and the exchange turns them into steps: 0.95, then 0.10,
    // 0.40, 0.10 and so on. They lie 0.05 either side of 1.0, 1.5 and 2.0 seconds, where pictures
    // 1, 2 and 3 set off.
    for (const auto& [seconds, risen] : {std::pair(0.95, 0), {1.05, 1}, {1.45, 1}, {1.55, 2}, {1.95, 2}, {2.05, 3}}) {
        game.Wait(seconds - std::exchange(waited, seconds));
        for (int skin = 1; skin <= 3; ++skin)
            EXPECT_EQ(heightOf(skin) < lowest[skin - 1], skin <= risen) << "skin " << skin << " at " << seconds;
    }
}

TEST(Skins, UnknownIdsGiveTheStandardThreeAndThePlayersRotationLockStays) {
    test::SignedInGame game;
    // The lock is set before the screen opens, so closing the screen must not release it.
    engine::Screen::Current().LockOrientation(engine::Orientation::Portrait);
    // One unknown id discards the whole request: skin1 shows 2, not the 5 that was asked for and
    // does exist.
    UI_RootMainMenu::CreateSelectThemeScreen("5", "77", "2");
    game.Wait(3);
    EXPECT_EQ(PictureOf(game, "skin1/imgSkin"), "Skin/Images/2");
    EXPECT_EQ(PictureOf(game, "skin2/imgSkin"), "Skin/Images/1");
    game.Click("skin1/btChoose");
    EXPECT_FALSE(game.Shows("skin1"));
    EXPECT_TRUE(engine::Screen::Current().IsOrientationLocked());
}

// The account may name the skins to offer. With a scene staged, a skin's pattern still has to land, and a skin
// with a scene must not bring the colour and pattern of its file.
TEST(Skins, EachPressesOnlyItsOwnTableOptionsColourFirst) {
    test::SignedInGame game;
    // Stages a scene in place of a plain colour, the state in which pressing a pattern normally
    // raises an alert.
    HandleStyleTable::instance->tempDataStyle.isColorBackground = 0;
    const Skin salon = *Skin::Load("5");
    const Skin laguna = *Skin::Load("2");
    // The test says something only if one skin brings a colour with a pattern and the other a
    // scene, so it stops if the files change that.
    ASSERT_TRUE(salon.isColorTable && salon.patternTable != 0 && !laguna.isColorTable);

    UI_RootMainMenu::CreateSelectThemeScreen("5", "2", "1");
    game.Wait(3);
    EXPECT_EQ(PictureOf(game, "skin1/imgSkin"), "Skin/Images/5");
    game.Click("skin1/btChoose");
    EXPECT_EQ(test::EngineAnalytics().last(), R"(SelectSkinOnStart {"skin":"5"})");
    // The alert would mean the pattern was pressed while the scene was still staged, so the colour
    // has to go first.
    EXPECT_FALSE(game.Shows("AlertPattern"));
    EXPECT_EQ(Applied().isColorBackground, 1);
    EXPECT_EQ(Applied().indexColorTable, salon.indexColorTable);
    EXPECT_EQ(Applied().indexPatternTable, salon.patternTable);

    UI_RootMainMenu::CreateSelectThemeScreen("5", "2", "1");
    game.Wait(3);
    game.Click("skin2/btChoose");
    EXPECT_EQ(Applied().isColorBackground, 0);
    EXPECT_EQ(Applied().indexAnimTable, laguna.animTable);
    // Colour and pattern are still those of the first skin: the second changes only the scene and
    // leaves them for later use.
    EXPECT_EQ(Applied().indexColorTable, salon.indexColorTable);
    EXPECT_EQ(Applied().indexPatternTable, salon.patternTable);
}

TEST(Skins, TheScreenSharesItsHeightByItsShape) {
    // The ratio is above 1 in both orientations because the turn is given separately. Members left
    // out of a row keep their defaults.
    const struct {
        double ratio;
        bool landscape;
        SkinScreenBands expected;
    } cases[] = {{4.0 / 3, false, {125, 65, 465, 165}},  {1.8, false, {109.1, 71.1, 580, 191.1}},
                 {2.5, false, {122, 72, 700, 184, 170}}, {4.0 / 3, true, {100, 100, 295}},
                 {1.6, true, {84, 84, 280.2}},           {2.5, true, {30, 30, 300}}};
    for (const auto& [ratio, landscape, expected] : cases) {
        SCOPED_TRACE(ratio);
        const SkinScreenBands bands = SkinScreenBands::For(ratio, landscape);
        // Goes through the members by pointer, so a wrong band fails on its own. The tolerance
        // matches the single decimal of the table.
        for (const auto part : {&SkinScreenBands::top, &SkinScreenBands::bottom, &SkinScreenBands::container,
                                &SkinScreenBands::picture, &SkinScreenBands::firstPicture})
            EXPECT_NEAR(bands.*part, expected.*part, 0.1);
    }
}

TEST(ThemeGrids, AdaptToTheShapeOfTheScreen) {
    // Upright, 4:3 gives seven columns, while 2:1 gives no value of its own.
    EXPECT_EQ(kColorsGrid.Columns(4.0 / 3, false), 7);
    EXPECT_FALSE(kColorsGrid.Columns(2, false));
    // The same grid needs a different tail after a turn: 127.5 upright against 11.7 in landscape
    // at 4:3.
    EXPECT_NEAR(kColorsGrid.Tail(4.0 / 3, false), 127.5, 0.1);
    EXPECT_NEAR(kColorsGrid.Tail(4.0 / 3, true), 11.7, 0.1);
    EXPECT_NEAR(kBacksGrid.Tail(2.17, false), 63.5, 0.1);
    EXPECT_NEAR(kBacksGrid.Tail(2.17, true), 130.5, 0.1);
    EXPECT_FALSE(GridMetrics::ColumnSpacing(2, true));
}

class Themes : public testing::Test {
protected:
    // The body runs after the members are initialised, so the game is up although it is declared
    // further down.
    Themes() { game.Click("StartMenu/btThemes"); }

    /// Nearly square and turned, where the last rows are hardest to reach.
    test::SignedInGame game{{.screen = {800, 600}}};
};

TEST_F(Themes, EveryOptionCanBeReachedAndDoesWhatItSays) {
    const auto shows = [this](const char* path, const QString& prefix) {
        // Captures by copy because the check is stored in the table and called long after shows()
        // has returned.
        return [=, this](int n) { return PictureOf(game, path) == prefix + QString::number(n); };
    };
    // How to tell that option n has taken effect, by the name of its grid. A grid without an entry
    // here would get an empty function, and calling that throws, so a new grid needs its own line.
    const QHash<QString, std::function<bool(int)>> isChosen{
        {"style", [](int n) { return CGlobals::NAME_STYLE_UI == HandleStyleUI::kStyleIds[n]; }},
        {"menuPattern", [](int n) { return engine::Prefs().GetInt("indexPatternUI") == n; }},
        {"front", shows("PreviewFrontCard/front", "PreviewThemes/Cards/previewFront_")},
        {"back", shows("PreviewRearCard/back", "LocalCards/Rear/back_")},
        {"track", [](int n) { return Staged().indexTrackMusic == n; }},
        {"color", [](int n) { return Staged().indexColorTable == n; }},
        {"tablePattern", [](int n) { return Staged().indexPatternTable == n; }},
        {"scene", shows("imageBackground", "PreviewThemes/AnimBackground/previewAnim_")},
    };
    // Visits every option of every grid; each must both take effect and be marked as selected.
    test::PressEveryThemeOption(game, [&](const test::ThemeOptionGrid& grid, int n) {
        const QString option = grid.Option(n);
        EXPECT_TRUE(isChosen.value(grid.option)(n) && game.Item(option).property("selected").toBool())
            << qPrintable(option);
    });
    // After all those presses the table in force still has its defaults, as nothing has been
    // applied yet.
    EXPECT_TRUE(Applied() == DataStyleTable(0, 0, 0, 0, "#15A975", 1, 1000, 0, 0, 0));

    game.Click("btApply");
    EXPECT_TRUE(Applied() == Staged());
    auto server = test::ServerProbe::InGame();
    // Each grid keeps the last option pressed in it, here the dark style and card back 27.
    EXPECT_EQ(server.Preference("styleUI"), "dark");
    EXPECT_EQ(server.Preference("indexBackCard"), "27");
}

TEST_F(Themes, OnlyTheFrameMarksTheChosenStyle) {
    ClickAll(game, {"style3", "menuPattern2"});
    EXPECT_TRUE(game.Item("style3").property("selected").toBool());
    EXPECT_FALSE(game.Shows("style3/Badge"));
    EXPECT_TRUE(game.Shows("menuPattern2/Badge"));
}

TEST_F(Themes, ATabletsColumnsStandFurtherApartUpright) {
    game.Click("btTable");
    // Measures from the right edge of one colour to the left edge of the next, and looks both up
    // again at each call because a turn lays them out anew.
    const auto gap = [this] {
        const QQuickItem& first = game.Item("color0");
        return game.Item("color1").x() - first.x() - first.width();
    };
    // The fixture starts in landscape at 800 by 600, so 20 is the gap before the turn and 30 the
    // upright one.
    EXPECT_DOUBLE_EQ(gap(), 20);
    game.Turn();
    EXPECT_DOUBLE_EQ(gap(), 30);
}

TEST_F(Themes, APatternNeedsAPlainColourAndComesBackWithIt) {
    ClickAll(game, {"btTable", "btPattern", "tablePattern4", "btPictures", "scene1"});
    EXPECT_FALSE(game.Shows("imagePattern"));

    // With a scene staged, the press raises the alert and stages nothing, so the index stays at 4
    // and doesn't become 2.
    ClickAll(game, {"btPattern", "tablePattern2", "AlertPattern/btOk"});
    EXPECT_EQ(Staged().indexPatternTable, 4);

    // A plain colour brings back the pattern chosen before the scene, without pressing it again.
    ClickAll(game, {"btColor", "color2"});
    EXPECT_EQ(PictureOf(game, "imagePattern"), "PreviewThemes/Pattern/previewPattern_4");
}

TEST_F(Themes, LeavingAsksAboutAStagedChangeWhicheverWayThePlayerGoes) {
    ClickAll(game, {"btCards", "back3"});
    game.Back();
    // Declining still goes on to the home screen, but puts the staged card back to the applied
    // one, 0.
    game.Click("PopUpSaveChange/btNo");
    EXPECT_EQ(test::CurrentMenuId(), "StartMenu");
    EXPECT_EQ(Staged().indexBackCard, 0);

    // The same question has to come up when the player leaves through the side menu, and accepting
    // applies the change before that menu opens.
    ClickAll(game, {"StartMenu/btThemes", "btCards", "back4", "menuButton", "PopUpSaveChange/btYes"});
    EXPECT_EQ(test::CurrentMenuId(), "BurgerMenu");
    EXPECT_EQ(Applied().indexBackCard, 4);
    // Closing the side menu returns to the screen it was opened from, not to the home screen.
    game.Click("BurgerMenu/btClose");
    EXPECT_EQ(test::CurrentMenuId(), "ThemesMenu");
}

TEST_F(Themes, ATrackIsPreviewedOnlyWhileItsTabIsOpen) {
    // Pressing a second track straight after the first must still end with a preview playing.
    ClickAll(game, {"btMusic", "track5", "track11"});
    const engine::AudioSource& source = *Sound::Main().audioSource;
    game.Wait(2.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Volume(), 0.2F);
    game.Click("btCards");
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Themes, SavesStaySilentOffline) {
    // The connection goes before the first change, so none of the saves below can reach the
    // server.
    game.Backend().Gone();
    ClickAll(game, {"style3", "btCards", "back4", "btApply", "PopUpSaveComplete/btOk"});
    game.Back();
    ClickAll(game, {"StartMenu/btOptions", "sliderSounds"});
    // Leaves enough time for a late error message, whose btOk the next line would find.
    game.Wait(20);
    EXPECT_FALSE(game.Shows("btOk"));
    // The choices must still be stored on the device, though nothing was sent.
    EXPECT_EQ(engine::Prefs().GetInt("indexBackCard"), 4);
    EXPECT_EQ(engine::Prefs().GetString("sounds"), "false");
}

} // namespace
