// The intro scene's work: it prepares what the rest of the game takes for granted (version, screen ratios, texts, the
// count of starts, the remote configuration), and loads the main menu a few seconds later.
#pragma once

#include "engine/Object.h"
#include "platform/RemoteConfig.h"

class HandleIntro : public engine::Object {
    Q_OBJECT
public:
    /// The seconds for which the intro stays.
    static constexpr double waitLoad = 3;

protected:
    void Awake() override;
    void Start() override;

private:
    static void OnDependenciesChecked(int status);
    static void SetSessionData();
    static void ApplyRemoteSettings(platform::RemoteConfig::Origin origin);
    void LoadMainMenuScene();
};
