/*
 * Shows the player's settings and puts each change into effect. A flipped switch reaches a handler
 * that updates the global, writes the preference, refreshes a running table where that matters and
 * sends the value to the server. OnEnable sets the switches through SetOn, which raises no change
 * event, so showing the menu stores nothing. A new language is saved, loaded and shown in delayed
 * steps.
 */
#include "themes/settings/OptionsMenu.h"

#include "backend/CswRequests.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/UserLocalData.h"
#include "foundation/menus/UI_Root.h"
#include "table/layout/CSetLayoutSolitaire.h"
#include "themes/settings/PopUpLangMenu.h"

namespace {

using Local = UserLocalData;

constexpr double kLanguageDelay = 0.2;
constexpr double kRelabelDelay = 0.3;

QString ToText(bool value) {
    return value ? "true" : "false";
}

// Keeps the global and the preference equal. The value is stored as the text "true" or "false", so
// whoever reads the key has to expect a string and not a number.
void Store(bool& setting, const char* key, bool value) {
    setting = value;
    engine::Prefs().SetString(key, ToText(value));
}

/// Null outside the table scene.
CSetLayoutSolitaire* RunningTable() {
    return engine::Find<CSetLayoutSolitaire>();
}

void ChangeSounds(bool on) {
    Store(CGlobals::SOUNDS_ON, Local::KEY_SOUNDS_ON, on);
    OptionsMenu::SaveOnServer("sound", ToText(on));
}

void ChangeCounter(bool& setting, const char* key, const char* serverName, bool shown) {
    // Stored first, so that the table refreshes its texts with the new value in place.
    Store(setting, key, shown);
    if (auto* table = RunningTable())
        table->UpdateOptionsTextsTable();
    OptionsMenu::SaveOnServer(serverName, ToText(shown));
}

// The switch asks for the left hand but the setting holds the right one: `left` = true stores
// RIGHT_HAND as false and sends "left".
void ChangeHand(bool left) {
    Store(CGlobals::RIGHT_HAND, Local::KEY_RIGHT_HAND, !left);
    if (auto* table = RunningTable())
        table->ChangeLayoutHand();
    OptionsMenu::SaveOnServer("hand", left ? "left" : "right");
}

// Any value other than Portrait and LandscapeLeft comes out as "LandscapeRight".
QString NameOf(engine::Orientation orientation) {
    if (orientation == engine::Orientation::Portrait)
        return "Portrait";
    return orientation == engine::Orientation::LandscapeLeft ? "LandscapeLeft" : "LandscapeRight";
}

void ChangeRotationLock(bool locked) {
    auto& screen = engine::Screen::Current();
    Store(CGlobals::LOCK_ROTATION, Local::KEY_LOCK_ROTATION, locked);
    if (locked) {
        // The lock flag and the orientation name are both in place before CheckRotation is called.
        CGlobals::ORIENTATION_LOCK = NameOf(screen.DeviceOrientation());
        engine::Prefs().SetString(Local::KEY_ORIENTATION, CGlobals::ORIENTATION_LOCK);
        CGlobals::CheckRotation();
    } else {
        // Unlocking leaves ORIENTATION_LOCK and its preference at the last name; only the lock
        // flag changes.
        screen.RotateAutomatically();
        if (auto* table = RunningTable())
            table->ChangeTableOrientation(CSetLayout::ScreenOrientation());
    }
    OptionsMenu::SaveOnServer("lockRotation", ToText(locked));
}

} // namespace

// The setting is the opposite of the switch: `drawsThree` = true stores IS_KLONDIKE_1 as false and
// sends "3".
void OptionsMenu::ChangeDrawCount(bool drawsThree) {
    Store(CUser::IS_KLONDIKE_1, Local::KEY_KLONDIKE_1, !drawsThree);
    SaveOnServer("typeGame", drawsThree ? "3" : "1");
}

void OptionsMenu::SaveOnServer(const QString& name, const QString& value) {
    CswChangeUserDetailsRequest().SetScriptData({{name, value}}).Send();
}

void OptionsMenu::Initialize() {
    Menu::Initialize();
    // These handlers have no matching Remove in OnDisable, so they are added here and not each
    // time the menu is shown.
    sliderCards->OnValueChanged.Add(this, &ChangeDrawCount);
    sliderSounds->OnValueChanged.Add(this, &ChangeSounds);
    sliderRotation->OnValueChanged.Add(this, &ChangeRotationLock);
    sliderLeftHand->OnValueChanged.Add(this, &ChangeHand);
    sliderShowTime->OnValueChanged.Add(
        this, [](bool on) { ChangeCounter(CGlobals::SHOW_TIME, Local::KEY_SHOW_TIME, "showTime", on); });
    sliderShowMossa->OnValueChanged.Add(
        this, [](bool on) { ChangeCounter(CGlobals::SHOW_MOSSA, Local::KEY_SHOW_MOSSA, "numStep", on); });
    sliderShowScore->OnValueChanged.Add(
        this, [](bool on) { ChangeCounter(CGlobals::SHOW_SCORE, Local::KEY_SHOW_SCORE, "showScore", on); });

    // A running game keeps its draw count and its language, and a Vegas table has no counters to hide.
    const bool isAtTable = !UI_Root::IsMainMenuScene();
    GO_OptionCards.SetActive(!isAtTable);
    buttonLanguage.SetInteractable(!isAtTable);
    // The counters are hidden only when both hold, a table scene and a Vegas game. In the main
    // menu they show whatever TYPE_GAME says.
    optionCounters.SetActive(!isAtTable || CGlobals::TYPE_GAME != ZR::TypeGame::VEGAS);
}

void OptionsMenu::OnEnable() {
    SideScreen::OnEnable();
    // The event is static and does not belong to this menu, hence the matching Remove in
    // OnDisable.
    PopUpLangMenu::OnPressSaveLang.Add(this, &OptionsMenu::ChangeLang);
    ShowSettings();
}

void OptionsMenu::OnDisable() {
    PopUpLangMenu::OnPressSaveLang.Remove(this);
}

// Reads the texts from Lang again, so after a change of language it has to run once Lang::Init is
// done.
void OptionsMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("OPTIONS"));
    labelOneCard.SetText(Lang::_L("1_CARD"));
    labelThreeCards.SetText(Lang::_L("3_CARDS"));
    labelSounds.SetText(Lang::_L("SOUNDS"));
    labelRotation.SetText(Lang::_L("LOCK_ROTATION"));
    labelAnimation.SetText(Lang::_L("ANIMATION_SPEED"));
    labelLeftHand.SetText(Lang::_L("LEFT_HAND"));
    labelLanguage.SetText(Lang::_L("LANGUAGE"));
    labelShowTime.SetText(Lang::_L("SHOW_TIME"));
    labelShowMossa.SetText(Lang::_L("SHOW_MOSSA"));
    labelShowScore.SetText(Lang::_L("SHOW_SCORE"));
    toggleSlow.SetText(Lang::_L("SPEED_SLOW"));
    toggleNormal.SetText(Lang::_L("SPEED_NORMAL"));
    toggleFast.SetText(Lang::_L("SPEED_FAST"));
    buttonLanguage.SetText(Lang::_L("CHANGE"));
    selectLanguages.SetText(ButtonLang::NameOf(Lang::LanguagePrefix));
}

void OptionsMenu::ShowSettings() {
    // This switch and the one for the left hand show the opposite of their settings, mirroring
    // ChangeDrawCount and ChangeHand.
    sliderCards->SetOn(!CUser::IS_KLONDIKE_1);
    sliderSounds->SetOn(CGlobals::SOUNDS_ON);
    sliderRotation->SetOn(CGlobals::LOCK_ROTATION);
    sliderLeftHand->SetOn(!CGlobals::RIGHT_HAND);
    sliderShowTime->SetOn(CGlobals::SHOW_TIME);
    sliderShowMossa->SetOn(CGlobals::SHOW_MOSSA);
    sliderShowScore->SetOn(CGlobals::SHOW_SCORE);
    ShowSpeed();
    // The player's flag, as on the home screen: the prepared picture, else the one of the country.
    if (CGlobals::SPR_MY_FLAG)
        imageFlag.SetSprite(CGlobals::SPR_MY_FLAG);
    else
        UI_Root::SetTextureFlags(CUser::COUNTRY, imageFlag);
}

void OptionsMenu::ShowSpeed() {
    // The toggles stand in the order of the index: at 1 only toggleNormal is on. An index outside
    // 0 to 2 turns all three off.
    for (int index = 0; const ui::Toggle* toggle : {&toggleSlow, &toggleNormal, &toggleFast})
        toggle->SetOn(index++ == CGlobals::ANIMATION_SPEED_INDEX);
}

void OptionsMenu::PressBtSpeed(int index) {
    // The lookup comes before anything is stored, so `index` has to be a valid place in SPEEDS.
    // Unlike the switches, the speed is kept on the device and not sent to the server.
    CSetLayout::GLOBAL_ANIMATION_SPEED = CSetLayout::SPEEDS.at(index);
    CGlobals::ANIMATION_SPEED_INDEX = index;
    engine::Prefs().SetInt(Local::KEY_SPEED_ANIMATION, index);
    // Sets all three toggles from the new index, whatever state the press left them in.
    ShowSpeed();
}

void OptionsMenu::PressBtLanguage() {
    uiRoot->CreatePopUp("PopUpLangMenuLayout", "popUpLang");
}

void OptionsMenu::ChangeLang(const QString& lang) {
    Local::SaveLang(lang);
    // The choice is saved at once, Lang::Init follows 0.2 seconds later and the labels 0.3 seconds
    // after that, so the new texts appear after about half a second.
    Invoke("InitLang", kLanguageDelay, &OptionsMenu::InitLang);
}

void OptionsMenu::InitLang() {
    Lang::Init();
    // Sent after Lang::Init, so the server gets the prefix in force once the language has been
    // loaded.
    SaveOnServer("lang", Lang::LanguagePrefix);
    Invoke("InitLabelsLangauge", kRelabelDelay, &OptionsMenu::InitLabelsLangauge);
}
