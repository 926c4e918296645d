// What the server has to say to the player. It turns pushed messages into badges and events, and keeps the inbox that
// comes with the account details.
#pragma once

#include "backend/Fwd.h"
#include "engine/Event.h"
#include "engine/Object.h"

class DataMessage;

class HandleMessages : public engine::Object {
public:
    static inline engine::Ref<HandleMessages> instance;
    static HandleMessages* getInstance() { return instance; }

    /// Friend news was pushed; carries "FRIEND_REQUEST" or "FRIEND_REQUEST_CONFIRMED".
    static inline engine::Event<const QString&> OnCheckNotifFriends;
    static inline engine::Event<> OnNotifCompleteChallenge;
    /// A challenge was accepted or started; carries its JSON text.
    static inline engine::Event<const QString&> OnStartChallenge;
    static inline engine::Event<> OnRefreshListRunnininMatch;
    static inline engine::Event<> OnReadyMessages;
    /// Carries the number of messages that are still unread.
    static inline engine::Event<int> OnChangeReadMessages;

    /// Dispatches a push, given its "data". One that is not understood changes nothing.
    void ManageMessages(const CswData& responseData, const QString& operation = {});

    // One for each pushed class. `message` is JSON text: the challenge for a start, otherwise the push's content.
    static void ActionChallengeIssuedMessage(const QString& message);
    static void ActionChallengeChangedMessage(const QString& message);
    static void ActionChallengeStartedMessage(const QString& message);
    static void ActionChallengeWonMessage(const QString& message);
    static void ActionChallengeLostMessage(const QString& message);
    static void ActionChallengeDrawnMessage(const QString& message);
    static void ActionScriptMessage(const QString& message);

    /// Starts listening for the inbox.
    void Initialize();
    void DestroyAllListener();

    /// Oldest first. It grows with each account reply, and is emptied when another account signs in.
    QList<DataMessage*> listDataMessage;

    /// Adds the messages that are new and meant for this player.
    void ParseMessages(const QList<BackendDataPtr>& messages);
    static bool SupportCallToCtionMessage(const QString& value);
    [[nodiscard]] int TotMessageNotRead() const;
    /// The newest unread popup message, which this marks as read; null when there is none.
    DataMessage* GetDataLastPopUpMessageNoRead();
    /// Reports a message that the caller has marked as read.
    void CallServerReadMessage(const QString& idMessage);

    /// Tunes the volume of every sound, within 0 and 1.
    static void UpdateGlobalVolume(float step);

private:
    void Awake() override { engine::BecomeInstance(instance, this); }

    void OnLoadMessages(const QList<BackendDataPtr>& messages);
    engine::Routine DelayParseMessages(double delay, QList<BackendDataPtr> messages);
    [[nodiscard]] bool IsWanted(const CswData& message) const;
    void OnSignedIn(const QString& userId);

    QString inboxOwner;
};
