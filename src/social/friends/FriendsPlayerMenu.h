// The player's friends, with a search among them and among all players, and the friend requests. Both lists come in
// pages, and one that can grow ends in a row that asks for the next.
#pragma once

#include "foundation/menus/Menu.h"
#include "social/friends/FillListFriends.h"

class FriendsPlayerMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The badge of the requests tab, which the start menu shows too.
    static inline bool HAS_NOTIFICATIONS = false;
    // Whether a tab loads its first page again when it is next pressed.
    static inline bool REFRESH_FRIENDS_LIST = true;
    static inline bool REFRESH_REQUEST_LIST = true;

    static constexpr int kPageSize = 20;

    Q_INVOKABLE void PressBtFriends();
    Q_INVOKABLE void PressBtRequest();
    /// Searches, or ends the search that is shown.
    Q_INVOKABLE void PressBtSearch();

    /// After a friendship has changed: reloads the tab that is shown now, and the other when it is pressed.
    void Reload();

    // The next pages.
    void LoadOtherFriends();
    void LoadOtherRequest();
    /// Goes on after the last name shown, unless `ignoreDisplayName`.
    void SearchFromAllUsers(bool ignoreDisplayName, int limit);

    void InitLabelsLangauge() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using ListType = OnlineServices::PLAYER_LIST_TYPE;

    static void MarkListsStale();
    bool IsOnFriendsTab() const { return imgBtFriends.IsOn(); }
    void SelectTab(bool isFriendsTab);
    void ShowFriendCount(int totalFriends);
    void ResetSearch();
    void UpdateImageSearch(bool enable);
    void OnCheckNotifFriends();

    void LoadFriendsOnOpen();
    void AwaitPlayers();
    void OnSuccessLoad(const DataResponsePlayerList& data, ListType type);
    void AddPlayers(const QList<DataFriendUser>& userList, int total, ListType type);
    engine::Routine UpdateListUser(QList<DataFriendUser> userList, int total, ListType type);

    void LoadRequestFirst();
    void LoadRequests(const QString& created);
    void OnSuccessLoadRequest(const QList<DataRequestFriends>& list, const QString& created, int totalFriends);
    void AddRequests(const QList<DataRequestFriends>& list);
    engine::Routine UpdateListRequest(QList<DataRequestFriends> list);

    void OnErrorLoad();

    /// False while the results of a search are shown.
    bool enableSearch = true;
    QString strSearch;
    ListType precType = ListType::LOAD_FRIENDS;

    ui::Text title{this, "title"};
    ui::Toggle imgBtFriends{this, "btFriends"};
    ui::Toggle imgBtRequest{this, "btRequests"};
    ui::Widget GO_Notif{this, "notif"};
    ui::Widget GO_Search{this, "search"};
    ui::InputField ifSearch{this, "ifSearch"};
    ui::Button btSearch{this, "btSearch"};
    ui::Text shareText{this, "shareText"};
    ui::Image playerAvatarOnShareBt{this, "playerAvatarOnShareBt"};
    FillListFriendsUser fillListUser{this, "userList"};
    FillListRequestFriends fillListRequest{this, "requestList"};
};
