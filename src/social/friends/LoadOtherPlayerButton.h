// The last row of a friends list that can grow. Pressing it asks the friends menu for the next page.
#pragma once

#include "backend/services/OnlineServices.h"
#include "engine/ui/Handles.h"

class LoadOtherPlayerButton : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
public:
    /// For a list of players whose last page was of that type.
    void Initialize(OnlineServices::PLAYER_LIST_TYPE lastPage);
    /// For the list of requests.
    void Initialize();

    Q_INVOKABLE void PressBt();

private:
    bool loadOtherRequest = false;
    OnlineServices::PLAYER_LIST_TYPE type = OnlineServices::PLAYER_LIST_TYPE::LOAD_FRIENDS;

    ui::Text textButton{this, "btLoadOthers"};
};
