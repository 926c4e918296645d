/*
 * Lists the countries of the continent chosen in ContinentsMenu and saves the selected one to the
 * server. OnEnable splits the text into codes, and a repeating call makes the buttons in batches
 * while a waiting pop-up is open. The buttons report through ButtonCountry::OnSelect, which keeps
 * idCountrySelected current. Saving runs from the question through the request to the local copies
 * in CUser and UserLocalData; declining or failing selects the player's old country again and goes
 * back.
 */
#include "social/profile/country/CountriesMenu.h"

#include "backend/CswRequests.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/UserLocalData.h"
#include "foundation/menus/Dialogs.h"
#include "foundation/menus/UI_Root.h"
#include "social/profile/country/ButtonCountry.h"
#include "social/profile/country/ContinentsMenu.h"
#include "themes/navigation/TopMenu.h"

namespace {

constexpr auto kCreateCall = "CreateCountryies";
constexpr double kCreatePeriod = 0.1;
constexpr double kOpenProfileDelay = 0.35;
constexpr int kCodeLength = 2;
constexpr auto kQuestionId = "popUpSaveCountry";
constexpr auto kErrorId = "errorSaveCountryNoConnection";

} // namespace

void CountriesMenu::OnEnable() {
    // Subscribed before a button exists, because the player's own country selects itself while its
    // button is being initialized.
    ButtonCountry::OnSelect.Add(this, &CountriesMenu::OnSelect);
    uiRoot->OpenPopUpConnection();
    // Reset at each opening, since no button selects itself when the player's country lies on
    // another continent.
    idCountrySelected = CUser::COUNTRY.toLower();
    uiRoot->topMenu->ShowMenuButton(false);
    InitLabelsLangauge();
    InitializeList();
}

void CountriesMenu::OnDisable() {
    ButtonCountry::OnSelect.Remove(this);
    StopCreating();
    DestroyButtonObject();
}

void CountriesMenu::InitLabelsLangauge() {
    title.SetText(ContinentsMenu::NameOf(uiRoot->continentsMenu->continentsSelected));
}

void CountriesMenu::InitializeList() {
    records = uiRoot->continentsMenu->countriesTextAsset.split('\n', Qt::SkipEmptyParts);
    // Only the first two characters of a line are kept, as the code.
    for (QString& record : records)
        record.truncate(kCodeLength);
    index = 0;
    running = true;
    InvokeRepeating(kCreateCall, kCreatePeriod, kCreatePeriod, &CountriesMenu::CreateCountryies);
}

void CountriesMenu::CreateCountryies() {
    // With 14 records the ticks make 6, 6 and 2 buttons: mid() stops at the end of the list, and
    // the third tick leaves index at 18, which ends the repetition.
    for (const QString& code : records.mid(index, STEP))
        ContentList.Add<ButtonCountry>("ButtonCountryLayout", code)->Initialize(code);
    index += STEP;
    if (index >= records.size())
        StopCreating();
}

void CountriesMenu::StopCreating() {
    CancelInvoke(kCreateCall);
    // Reached both when the list is complete and from OnDisable; exchanging the flag closes the
    // pop-up only once for each list.
    if (std::exchange(running, false) && uiRoot)
        uiRoot->ClosePopUpLoading();
}

void CountriesMenu::OnSelect(const QString& id) {
    idCountrySelected = id;
    // The buttons keep their ids in the case of the text, while the event carries lower case.
    for (ButtonCountry* button : ContentList.Children<ButtonCountry>())
        if (button->idCountry.toLower() != id)
            button->Selected(false);
}

void CountriesMenu::OpenPopUpSave() {
    CreatePopUpGeneric({Lang::_L("MSG_POPUP_SAVE_COUNTRY"), Lang::_L("TITLE_POPUP_SAVE_COUNTRY"), Lang::_L("YES"),
                        Lang::_L("NO"), [this] { CallbackActionYes(); }, [this] { CallbackActionNo(); }},
                       kQuestionId);
}

void CountriesMenu::CallbackActionYes() {
    Dialogs::Close(kQuestionId);
    if (!CS::Online())
        return ShowSaveError();

    uiRoot->OpenPopUpConnection();
    // Copied into the callback, so a selection made during the wait doesn't change what is stored
    // afterwards.
    const QString country = idCountrySelected.toUpper();
    CswChangeUserDetailsRequest()
        .SetScriptData({{"changeCountry", country}})
        .SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST)
        .SendOrFail(this, [this, country](const BackendTypedResponse& response) {
            uiRoot->ClosePopUpLoading();
            if (response.HasErrors())
                ShowSaveError();
            else
                OnCountrySaved(country);
        });
}

void CountriesMenu::OnCountrySaved(const QString& country) {
    CUser::COUNTRY = country;
    CUser::COUNTRY_CHANGED = 1;
    CGlobals::SPR_MY_FLAG = {};
    UserLocalData::SaveCountry(country);
    Invoke("DeferredOpenProfileMenu", kOpenProfileDelay, &CountriesMenu::DeferredOpenProfileMenu);
}

void CountriesMenu::DeferredOpenProfileMenu() const {
    uiRoot->handleTransitions->OpenCloseTransitions(uiRoot->profileMenu, uiRoot->currentMenu);
}

void CountriesMenu::ShowSaveError() {
    CreatePopUpGeneric(
        {Lang::_L("ERROR_SAVE_PROFILE_CHANGE"), Lang::_L("ATTENTION"), Lang::_L("OK"), [this] { ActionErrorOk(); }},
        kErrorId);
}

void CountriesMenu::CallbackActionNo() {
    LeaveUnchanged(kQuestionId);
}

void CountriesMenu::ActionErrorOk() {
    LeaveUnchanged(kErrorId);
}

/// Going back comes first, because it is ignored while the dialog closes.
void CountriesMenu::LeaveUnchanged(const QString& idPopUp) {
    // With the saved country selected again, leaving has no change to offer for saving.
    OnSelect(CUser::COUNTRY.toLower());
    uiRoot->PressBackButton();
    Dialogs::Close(idPopUp);
}
