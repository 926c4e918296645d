#include "backend/connection/RealTimeManager.h"

#include "backend/CS.h"
#include "backend/connection/BackendInstance.h"
#include "backend/login/HandleLogin.h"
#include "backend/requests/BackendRequest.h"
#include "engine/Runtime.h"
#include "foundation/Constants.h"
#include "platform/backend/BackendClient.h"

namespace {

constexpr double kChannelRetrySeconds = 2;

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
    if (RTTStarted && !BackendDefaults::client().RealTime().IsOpen())
        setupRTT();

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
        if (open)
            RTTStarted = true;
        else
            DelayEnableRTT(kChannelRetrySeconds);
    });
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
