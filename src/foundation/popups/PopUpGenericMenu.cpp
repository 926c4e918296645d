/*
 * Fills a general message dialog from a DataPopUpGeneric record: title, text, an optional image
 * and either one button or two. Initialize hands the record to HandleDataRuntime, which wires each
 * button through SetUpButton, and closing gives input back to the game.
 */
#include "foundation/popups/PopUpGenericMenu.h"

#include "engine/Resources.h"
#include "foundation/records/DataPopUpGeneric.h"
#include "table/input/InputGame.h"

namespace {

constexpr double kLandscapeScale = 0.85;

} // namespace

void PopUpGenericMenu::ClosePopUp() {
    // A second close does nothing, so it cannot switch the game's input on again after something
    // else has switched it off.
    if (!IsShown())
        return;
    PopUp::ClosePopUp();
    InputGame::ENABLE_INPUT_GAME = true;
}

void PopUpGenericMenu::Initialize() {
    PopUp::Initialize();
    if (const auto* data = DataRuntime<DataPopUpGeneric>())
        HandleDataRuntime(*data);
}

void PopUpGenericMenu::UpdateLayout(ORIENTATION orientation) {
    transContent.SetScale(orientation == ORIENTATION::LANDSCAPE ? kLandscapeScale : 1);
}

void PopUpGenericMenu::HandleDataRuntime(const DataPopUpGeneric& data) {
    SetUpButton(btOk, data.hasOneButton, data.textBtOk, data.actionBtOk);
    SetUpButton(btYes, !data.hasOneButton, data.textBtYes, data.actionBtYes);
    SetUpButton(btNo, !data.hasOneButton, data.textBtNo, data.actionBtNo);

    // A missing title is written as empty text, which clears whatever the label held.
    title.SetText(data.hasTitle ? data.title : QString());
    message.SetText(data.message);
    image.SetActive(data.hasImage);
    if (data.hasImage && data.isImageFromResources && !data.urlImage.isEmpty())
        image.SetSprite(engine::LoadSprite(data.urlImage));
}

void PopUpGenericMenu::SetUpButton(ui::Button& button, bool isUsed, const QString& text,
                                   const std::function<void()>& action) {
    button.SetActive(isUsed);
    button.SetText(text);
    // A button with an action gets only that action here; one without simply closes the dialog.
    if (action)
        button.OnClick.Add(this, action);
    else
        button.OnClick.Add(this, &PopUpGenericMenu::ClosePopUp);
}
