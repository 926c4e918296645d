#include "backend/connection/BackendInstance.h"

#include "backend/connection/BackendController.h"
#include "backend/requests/BackendRequest.h"
#include "backend/requests/Responses.h"
#include "platform/Services.h"

#include <QCryptographicHash>

namespace BackendComponents {
namespace {

using platform::BackendFailure;
using platform::Identity;

// Together they say that the stored anonymous identity no longer fits the device's account.
constexpr int kStatusAccepted = 202;
constexpr int kReasonStaleIdentity = 40206;

AuthenticationResponse FailureResponse(int reasonCode) {
    const Dictionary codes{{"code", reasonCode}, {"status", reasonCode}, {"error", reasonCode}};
    return AuthenticationResponse(std::make_shared<BackendData>(codes));
}

} // namespace

BackendInstance* BackendInstance::Instance() {
    if (instance)
        return instance;
    engine::LogInfo("Backend: Initializing Backend Instance...");
    instance = engine::Find<BackendInstance>();
    if (!instance) {
        engine::LogInfo("Backend: Creating Backend Object...");
        instance = engine::Create<BackendInstance>("BackendInstance");
    }
    return instance;
}

void BackendInstance::Start() {
    engine::LogInfo("Backend: Setting Up Backend...");
    working = true;
    backendController = engine::Create<BackendController>("BackendController", this);
    BackendDefaults::client().Initialize();
    engine::LogInfo("Backend: Backend Ready...");
}

void BackendInstance::Update() {
    if (BackendDefaults::client().IsInitialized())
        SetAvailability(true);
}

bool BackendInstance::Available() const {
    return ready && BackendDefaults::client().IsInitialized();
}

bool BackendInstance::Authenticated() const {
    return ready && BackendDefaults::client().IsAuthenticated();
}

void BackendInstance::SetAvailability(bool available) {
    if (std::exchange(ready, available) == available || !BackendAvailable.HasSubscribers())
        return;
    working = false;
    BackendAvailable(available);
}

void BackendInstance::Stop() {
    BackendDefaults::client().ShutDown();
    SetAvailability(false);
}

void BackendInstance::DeviceAuthenticationRequest(const BackendRequestData& scriptData, const OnAuth& onAuth,
                                                  const OnAuth& onFail) {
    AuthenticateDevice(scriptData.JSON(), /*mayRetry=*/true, onAuth, onFail);
}

void BackendInstance::AuthenticateDevice(const QString& extraJson, bool mayRetry, const OnAuth& onAuth,
                                         const OnAuth& onFail) {
    const auto onFailure = [=, this](const BackendFailure& failure) {
        if (!mayRetry || failure.status != kStatusAccepted || failure.reasonCode != kReasonStaleIdentity)
            return onFail(FailureResponse(failure.reasonCode));
        BackendDefaults::client().anonymousId.clear();
        AuthenticateDevice(extraJson, /*mayRetry=*/false, onAuth, onFail);
    };
    const QString& deviceId = platform::Services::Current().installationId.Value();
    BackendDefaults::client().Authenticate({Identity::Kind::Universal, deviceId, StringToMD5(deviceId)},
                                           /*forceCreate=*/true, extraJson, SuccessHandler(onAuth), onFailure);
}

void BackendInstance::FacebookConnectRequest(const QString& userId, const QString& token,
                                             const BackendRequestData& scriptData, bool forceCreate,
                                             const OnAuth& onAuth, const OnAuth& onFail) {
    Connect({Identity::Kind::Social, userId, token}, scriptData, forceCreate, onAuth, onFail);
}

void BackendInstance::AppleConnectRequest(const QString& userId, const QString& token,
                                          const BackendRequestData& scriptData, bool forceCreate, const OnAuth& onAuth,
                                          const OnAuth& onFail) {
    Connect({Identity::Kind::Apple, userId, token}, scriptData, forceCreate, onAuth, onFail);
}

void BackendInstance::Connect(const Identity& identity, const BackendRequestData& scriptData, bool forceCreate,
                              const OnAuth& onAuth, const OnAuth& onFail) {
    const auto attach = [=, onSuccess = SuccessHandler(onAuth)](const BackendFailure& signIn) {
        BackendDefaults::client().Attach(identity, onSuccess, [=](const BackendFailure& link) {
            // A link refused after a sign-in that got no answer says nothing against the identity.
            const bool unanswered = signIn.reasonCode == BackendFailure::kNoVerdict;
            onFail(FailureResponse(unanswered ? signIn.reasonCode : link.reasonCode));
        });
    };
    BackendDefaults::client().Authenticate(identity, forceCreate, scriptData.JSON(), SuccessHandler(onAuth), attach);
}

void BackendInstance::AuthenticationRequest(const QString& userName, const QString& password, const OnAuth& onAuth) {
    BackendDefaults::client().Authenticate({Identity::Kind::Password, userName, password}, /*forceCreate=*/false, {},
                                           SuccessHandler(onAuth), {});
}

engine::Callback<const QString&> BackendInstance::SuccessHandler(const OnAuth& onAuth) {
    const auto handler = [this, onAuth](const QString& reply) {
        const BackendDataPtr data = BackendData(reply).GetObject("data");
        BackendAuthenticated(data ? data->GetString("userId") : QString());
        onAuth(AuthenticationResponse(data));
    };
    return {this, handler};
}

bool BackendInstance::IsRefusal(const AuthenticationResponse& failure) {
    return failure.JSONData().Value("code") != BackendFailure::kNoVerdict;
}

void BackendInstance::SendScriptRequest(BackendRequest request,
                                        const std::function<void(const BackendDataPtr&)>& onResponse,
                                        const std::function<void()>& onNoReply) {
    // As a record it would be written as "{}".
    if (const BackendDataPtr scriptData = request.GetObject("scriptData"))
        request.AddJSONStringAsObject("scriptData", scriptData->JSON());

    const auto onSuccess = [=](const QString& json) {
        if (const auto reply = BackendObject::FromJson(json))
            onResponse(reply);
        else
            onNoReply();
    };
    BackendDefaults::client().RunScript(request.ScriptName(), request.JSON(), onSuccess,
                                        [=](const BackendFailure&) { onNoReply(); });
}

QString BackendInstance::StringToMD5(const QString& source) {
    return QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Md5).toHex().toUpper();
}

} // namespace BackendComponents
