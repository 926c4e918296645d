// The inbox: the server's messages, newest first, and the selected one's body.
#pragma once

#include "foundation/menus/Menu.h"
#include "social/lists/RowList.h"

class DataMessage;
class RowMessage;

// Rows and body exist only while the menu is enabled; they are rebuilt each time it opens.
class MessagesMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitLabelsLangauge() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateLayout(ORIENTATION orientation) override;

private:
    void PopulateListMessages();
    void SelectFirst() const;
    // Subscribed to the static RowMessage::OnPress from OnEnable to OnDisable.
    void CallbacklOnPressMessageRow(DataMessage& data);
    void ShowMessage(DataMessage& data) const;
    void ChangeRowsDimensions(double scaleFactor) const;
    void DestroyListMessages();
    void DestroyBody() const;

    ui::Text titleMenuMessage{this, "titleMenuMessage"};
    RowList ContentList{this, "contentList"};
    ui::Text titleMessage{this, "titleMessage"};
    // Parent of the selected message's view, emptied before another is put in.
    ui::Widget bodyGO{this, "bodyGO"};
    // In the order shown, which SelectFirst relies on.
    QList<engine::Ref<RowMessage>> listRowMessage;
};
