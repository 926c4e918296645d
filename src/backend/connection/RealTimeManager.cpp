#include "backend/connection/RealTimeManager.h"

#include "backend/CS.h"
#include "backend/connection/BackendInstance.h"
#include "backend/login/HandleLogin.h"
#include "backend/requests/BackendRequest.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "foundation/Constants.h"
#include "platform/backend/BackendClient.h"

namespace {

constexpr double kChannelRetrySeconds = 2;
/// A channel that stays up this long has been taken for good, so its end is met by opening it again at once.
constexpr double kSteadySeconds = 60;
/// A server that admits the channel and then drops it, again and again, is tried no more often than this.
constexpr double kLongestBackOffSeconds = 30;

void SendPresence(const QString& type) {
    BackendComponents::BackendRequest request(type);
    request.MaxResponseTimeInMillis = Constants::TIMEOUT_REQUEST;
    request.Send({});
}

} // namespace

void RealTimeManager::Awake() {
    KeepAcrossScenes();
    instance = this;
}

void RealTimeManager::Start() {
    CS::BACKEND = BackendInstance::Instance();
    CS::BACKEND->BackendAvailable.Add(this, [](bool available) {
        if (available)
            CS::OnlineAvailable(true);
    });
    CS::BACKEND->BackendAuthenticated.Add(this, &RealTimeManager::setupRTT);
    engine::Runtime::Current().OnFocusChanged.Add(this, &RealTimeManager::OnApplicationFocus);
}

void RealTimeManager::Update() {
    if (RTTStarted && !BackendDefaults::client().RealTime().IsOpen()) {
        if (std::exchange(isRetryDue, false))
            setupRTT();
        else
            ReopenChannel();
    }

    if (BackendStarted && !CS::Online()) {
        RTTStarted = false;
        BackendStarted = false;
        HandleLogin::SilentReAuth();
    }
}

void RealTimeManager::setupRTT() {
    RTTStarted = false;
    platform::RealTimeChannel& channel = BackendDefaults::client().RealTime();
    channel.onEvent = channel.onMessaging = std::ref(OnEventCallback);
    channel.onLobby = std::ref(OnLobbyCallback);
    BackendDefaults::client().EnableRealTime([](bool open) {
        if (open) {
            RTTStarted = true;
            openedAt = engine::Time();
        } else {
            // A server that has been dropping the channel keeps the pace of its back-off.
            DelayEnableRTT(quickDrops < 2 ? kChannelRetrySeconds : BackOff(quickDrops));
        }
    });
}

void RealTimeManager::ReopenChannel() {
    RTTStarted = false;
    if (engine::Time() - openedAt >= kSteadySeconds)
        quickDrops = 0;
    if (++quickDrops == 1)
        setupRTT();
    else
        DelayEnableRTT(BackOff(quickDrops));
}

double RealTimeManager::BackOff(int drops) {
    constexpr int kDoublings = 5;
    const double ceiling =
        std::min(kLongestBackOffSeconds, kChannelRetrySeconds * (1 << std::clamp(drops - 2, 0, kDoublings)));
    // Anywhere in the upper half, so that the players of a server that has failed do not all come back at once.
    constexpr int kSteps = 1000;
    return ceiling * (kSteps + engine::RandomInt(0, kSteps + 1)) / (2 * kSteps);
}

void RealTimeManager::ResetRTTCallback() {
    OnLobbyCallback.Clear();
    OnEventCallback.Clear();
}

void RealTimeManager::DelayEnableRTT(double delay) {
    instance->CancelInvoke("RetryEnableRTT");
    instance->Invoke("RetryEnableRTT", delay, &RealTimeManager::RetryEnableRTT);
}

void RealTimeManager::DelayReAuth(double delay) {
    instance->Invoke("RetryAuth", delay, [] { BackendStarted = true; });
}

void RealTimeManager::StopWatching() {
    RTTStarted = false;
    isRetryDue = false;
    quickDrops = 0;
    BackendStarted = false;
    instance->CancelInvoke();
}

void RealTimeManager::OnApplicationFocus(bool hasFocus) {
    if (!CS::Authenticated())
        return;
    if (hasFocus)
        PlayerConnect();
    else
        PlayerDisconnect();
}

void RealTimeManager::PlayerConnect() {
    SendPresence("PLAYER_CONNECT");
}

void RealTimeManager::PlayerDisconnect() {
    SendPresence("PLAYER_DISCONNECT");
}
