/*
 * Runs the inbox: lists the messages meant for this platform and shows the body of the one
 * pressed. OnEnable subscribes to the rows' shared press event, builds the rows, scales them and
 * schedules the first selection; OnDisable undoes this. A press, by the player or by SelectFirst,
 * goes from RowMessage through OnPress back to this menu, which resets the other rows and replaces
 * the body.
 */
#include "social/inbox/MessagesMenu.h"

#include "backend/login/HandleLogin.h"
#include "backend/services/HandleMessages.h"
#include "foundation/Lang.h"
#include "foundation/menus/UI_Root.h"
#include "social/inbox/RowMessage.h"
#include "social/inbox/ViewChampionsMessage.h"
#include "social/inbox/ViewGenericMessage.h"
#include "themes/navigation/TopMenu.h"

namespace {

constexpr auto kSelectFirstCall = "SelectFirst";
constexpr double kSelectFirstDelay = 0.2;
constexpr double kSquatScreenRatio = 1.5;
constexpr double kSquatRowScale = 0.9;

// Needs the inbox flag and the flag of the running platform. On a platform value other than "AND"
// or "IOS" nothing is listed.
bool IsListed(const DataMessage& message) {
    const QString platform = HandleLogin::PlatformValue();
    return message.inbox && ((platform == "AND" && message.android) || (platform == "IOS" && message.ios));
}

} // namespace

void MessagesMenu::OnEnable() {
    uiRoot->topMenu->ShowBackButton(true);
    uiRoot->topMenu->ShowMenuButton(true);
    InitLabelsLangauge();
    RowMessage::OnPress.Add(this, &MessagesMenu::CallbacklOnPressMessageRow);
    PopulateListMessages();
    // Comes after the rows are built, since the scale is applied only to rows that exist.
    UpdateLayout(currentOrientation);
    Invoke(kSelectFirstCall, kSelectFirstDelay, &MessagesMenu::SelectFirst);
}

void MessagesMenu::OnDisable() {
    // Otherwise a menu closed before the delay is over would still get its selection.
    CancelInvoke(kSelectFirstCall);
    RowMessage::OnPress.Remove(this);
    DestroyListMessages();
    DestroyBody();
}

void MessagesMenu::InitLabelsLangauge() {
    titleMenuMessage.SetText(Lang::_L("TITLE_MESSAGES_MENU"));
    ContentList.SetEmptyText(Lang::_L("NO_MESSAGES"));
}

// Walks the service's list backwards, so records 1, 2, 3 give rows 3, 2, 1 and SelectFirst takes
// the last record.
void MessagesMenu::PopulateListMessages() {
    const QList<DataMessage*>& messages = HandleMessages::instance->listDataMessage;
    std::for_each(messages.crbegin(), messages.crend(), [this](DataMessage* message) {
        if (!IsListed(*message))
            return;
        listRowMessage.append(ContentList.Add<RowMessage>("RowMessageLayout", message->id));
        listRowMessage.last()->Initialize(*message);
    });
}

// Goes through the row's own press, so an unread first message is also marked as read.
void MessagesMenu::SelectFirst() const {
    if (!listRowMessage.isEmpty())
        listRowMessage.first()->PressBt();
}

void MessagesMenu::CallbacklOnPressMessageRow(DataMessage& data) {
    // Rows are matched by the record's address. The pressed row has already lit itself.
    for (const auto& row : std::as_const(listRowMessage))
        if (row->dataMessage != &data)
            row->ResetColor();
    ShowMessage(data);
}

void MessagesMenu::ShowMessage(DataMessage& data) const {
    DestroyBody();
    titleMessage.SetText(data.title);
    // Messages to the week's winners and rating requests get no body here, only their title.
    if (data.ctaCode == DataMessage::WEEK_WINNERS_TO_ALL)
        ui::Instantiate<ViewChampionsMessage>("ViewChampionsMessageLayout", bodyGO.Item())->Initialize(data);
    else if (data.ctaCode != DataMessage::TO_WEEK_WINNERS && data.ctaCode != DataMessage::RATE_US)
        ui::Instantiate<ViewGenericMessage>("ViewGenericMessageLayout", bodyGO.Item())->Initialize(data);
}

void MessagesMenu::UpdateLayout(ORIENTATION orientation) {
    // Only squat screens are scaled: a ratio of 1.33 gives rows of 0.9 in landscape and 1
    // otherwise, while 1.78 leaves them alone.
    if (Constants::RATIO_SCREEN_LANDSCAPE < kSquatScreenRatio)
        ChangeRowsDimensions(orientation == ORIENTATION::LANDSCAPE ? kSquatRowScale : 1);
}

void MessagesMenu::ChangeRowsDimensions(double scaleFactor) const {
    for (const auto& row : listRowMessage)
        row->setScale(scaleFactor);
}

void MessagesMenu::DestroyListMessages() {
    ContentList.DestroyAllContentList();
    listRowMessage.clear();
}

void MessagesMenu::DestroyBody() const {
    titleMessage.SetText({});
    bodyGO.DestroyChildren();
}
