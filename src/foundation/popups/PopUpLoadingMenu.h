// The scene's loading dialog, reused for every wait. A DataPopUpLoading says what it shows.
#pragma once

#include "foundation/menus/PopUp.h"

struct DataPopUpLoading;

class PopUpLoadingMenu : public PopUp {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The longest the dialog stays up when it was opened with `launchException`.
    static constexpr double kSafetyCloseSeconds = 45;

    void ShowPopUp(const std::any& data, bool launchException) override;
    void ClosePopUp() override;

protected:
    void OnEnable() override { image.SetRotation(0); }
    void Update() override;

private:
    void Fill(const DataPopUpLoading& data);
    void LaunchException();

    ui::Text msg{this, "msg"};
    ui::Button button{this, "button"};
    ui::Image image{this, "image"};
    bool isAnimated = true;
};
