// One running match in the lobby, with what the player can do about it now: play, accept or decline, or only wait.
#pragma once

#include "foundation/records/DataChallenge.h"
#include "social/lists/PlayerRow.h"

class MatchRunningRow : public PlayerRow {
    Q_OBJECT
    QML_ELEMENT
public:
    void Initialize(const DataChallenge& data);

    Q_INVOKABLE void PressBtPlay();
    Q_INVOKABLE void PressBtAccept();
    Q_INVOKABLE void PressBtDenied();

private:
    void ShowState();
    void AwaitAnswer(engine::Event<const QString&>& onSuccess);

    DataChallenge dataRow;

    ui::Widget GO_Online{this, "onlineMark"};
    ui::Widget GO_Accept{this, "answers"};
    ui::Widget GO_Message{this, "message"};
    ui::Button textPlay{this, "btPlay"};
    ui::Text textmessage{this, "textmessage"};
    ui::Text textAccept{this, "textAccept"};
};
