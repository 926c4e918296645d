// Keeps the real-time channel open while the player is signed in, hands its messages on, asks for a silent
// re-authentication when the sign-in is lost, and tells the server when the app gains or loses the focus.
#pragma once

#include "engine/Event.h"
#include "engine/Object.h"

class RealTimeManager : public engine::Object {
public:
    static inline engine::Ref<RealTimeManager> instance;

    // Each gets the whole JSON text of a message: {"service", "operation", "data"}.
    static inline engine::Event<const QString&> OnLobbyCallback;
    static inline engine::Event<const QString&> OnEventCallback;
    /// Removes every subscriber of both.
    static void ResetRTTCallback();

    /// The channel is wanted, and is opened again whenever it is found down.
    static inline bool RTTStarted = false;
    /// The sign-in is established, and is repeated when it is found lost.
    static inline bool BackendStarted = false;

    /// Tries the channel again after that many seconds.
    static void DelayEnableRTT(double delay);
    /// Watches the sign-in again after that many seconds, which repeats it if it is still lost.
    static void DelayReAuth(double delay);
    /// Ends both watches and their retries.
    static void StopWatching();

    void setupRTT();
    void RetryEnableRTT() {
        RTTStarted = true;
        isRetryDue = true;
    }
    void PlayerConnect();
    void PlayerDisconnect();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnApplicationFocus(bool hasFocus);
    /// Opens the channel again at once after one that lasted, and ever later after each that did not.
    void ReopenChannel();
    /// Seconds until the next attempt, when that many channels in a row have been dropped soon after they opened.
    static double BackOff(int drops);

    /// Game time at which the channel last opened.
    static inline double openedAt = 0;
    /// Channels dropped soon after they opened, since one last stayed up for a while.
    static inline int quickDrops = 0;
    /// The retry that a failed enable has asked for is due, rather than a drop noticed.
    static inline bool isRetryDue = false;
};
