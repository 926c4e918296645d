// A chat with one other player. The conversation stays on this screen and ends with it; only a report, which quotes it,
// goes to the server.
#pragma once

#include "foundation/menus/Menu.h"
#include "social/chat/FillChatList.h"

class ChatMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
    // The layout says who the other player is and what they say next.
    Q_PROPERTY(QString otherNickname MEMBER otherNickname NOTIFY settingsChanged)
    Q_PROPERTY(QString otherId MEMBER otherId NOTIFY settingsChanged)
    Q_PROPERTY(QString otherAvatar MEMBER otherAvatar NOTIFY settingsChanged)
    Q_PROPERTY(QString textReceved MEMBER textReceved NOTIFY settingsChanged)
public:
    Q_INVOKABLE void SendMessage();
    Q_INVOKABLE void RecevedMessage();
    Q_INVOKABLE void ClickOnReportBt();

    /// Sends the complaint with the whole conversation. The player is not told how that went.
    void CallbackReport(const QString& msgText);
    void PrintReportOnDebug() { CallbackReport("Test"); }
    void AddRowDataList(const DataChatRow& data) { listDataRow.append(data); }

    void InitLabelsLangauge() override;

    QString otherNickname;
    QString otherId;
    /// A resource path.
    QString otherAvatar;
    QString textReceved;

protected:
    void OnEnable() override;
    void Start() override;
    void OnCloseStart() override;
    /// Bubbles change height when the screen turns; the newest stays in view.
    void UpdateLayout(ORIENTATION) override;

private:
    engine::Routine UpdatePosition(double delay, DataChatRow row);

    QList<DataChatRow> listDataRow;

    ui::Text otherPlayerNickname{this, "otherPlayerNickname"};
    ui::Image otherPlayerAvatar{this, "otherPlayerAvatar"};
    ui::InputField inputText{this, "inputText"};
    FillChatList content{this, "content"};
};
