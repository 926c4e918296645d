/*
 * Asks for a gender once and turns the answer into a starting avatar and style. Start takes the
 * table gate and fills in the texts and pictures. PressBtChoice maps the answer to one of three
 * fixed choices, applies it locally, sends it to the server and schedules the screen's removal.
 */
#include "social/profile/SelectGenderScreen.h"

#include "foundation/Avatars.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/TableGate.h"
#include "foundation/UserLocalData.h"
#include "foundation/menus/UI_RootMainMenu.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "themes/style/HandleStyleUI.h"

namespace {

constexpr double kDestroyDelay = 0.3;

struct Choice {
    const char* analyticsName;
    const char* avatar;
    const char* style;
};

constexpr Choice kMale{"Male", "newAvatar_01", HandleStyleUI::CLASSIC};
constexpr Choice kFemale{"Female", "newAvatar_02", HandleStyleUI::CIPRIA};
constexpr Choice kNeither{"NA", "placeholder", HandleStyleUI::CLASSIC};

} // namespace

void SelectGenderScreen::Start() {
    TableGate::Take(this, TableGate::Hold::Dialog);
    textChoice.SetText(Lang::_L("CHOICE_GENDER_SCREEN"));
    textSkip.SetText(Lang::_L("SKIP"));
    maleImg.SetSprite(Avatars::LoadBundled(kMale.avatar));
    femaleImg.SetSprite(Avatars::LoadBundled(kFemale.avatar));
}

void SelectGenderScreen::PressBtChoice(const QString& value) {
    // Anything but "M" or "F" gets the placeholder avatar and the classic style. The value itself
    // is stored and sent as it came, not replaced by "NA".
    const Choice& choice = value == "M" ? kMale : value == "F" ? kFemale : kNeither;
    CUser::USER_GENDER = value;
    UserLocalData::SaveGender(value);
    HandleAnalytics::SelectGender(choice.analyticsName);

    CUser::AVATAR_NAME = choice.avatar;
    UI_RootMainMenu::instance->SetAvatarImage(CUser::AVATAR_NAME, true);
    HandleStyleUI::instance->ApplyStyle(choice.style);
    UI_RootMainMenu::SaveGenderAndAvatarOnServer(value, choice.avatar, choice.style);
    Invoke("DelayDestroy", kDestroyDelay, &SelectGenderScreen::DelayDestroy);
}
