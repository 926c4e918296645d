// The base of every screen and dialog. A menu is its own canvas; it opens and closes through the scene's
// HandleTransitionsMenu, holds the table while it is up, and takes no input while it closes.
#pragma once

#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Handles.h"
#include "engine/ui/Motion.h"
#include "foundation/ZR.h"

#include <any>

class UI_Root;
struct DataPopUpGeneric;

class Menu : public ui::Canvas {
    Q_OBJECT
    QML_ELEMENT
    /// Fades the whole menu, unless the layout says otherwise: `motion.closedOffset: Qt.point(0, 40)`.
    Q_PROPERTY(ui::Motion* motion MEMBER menuMotion CONSTANT)
    Q_PROPERTY(bool updateCurrentMenuLastMenu MEMBER updateCurrentMenuLastMenu NOTIFY settingsChanged)
    Q_PROPERTY(bool changeCanvasMatchScaler MEMBER changeCanvasMatchScaler NOTIFY settingsChanged)
    Q_PROPERTY(double canvasMatchScaler MEMBER canvasMatchScaler NOTIFY settingsChanged)
public:
    enum class ORIENTATION { PORTRAIT, LANDSCAPE };

    explicit Menu(QQuickItem* parent = nullptr);

    /// Shows or hides the menu at once. Hiding a menu that was made at run time destroys it.
    void SetEnabled(bool enable);
    bool IsClosing() const { return menuMotion->CurrentState() == ui::Motion::State::Closing; }
    /// On screen, and not on its way out.
    bool IsShown() const { return IsActiveSelf() && !IsClosing(); }

    /// Makes the back key return to `target` once, instead of to this menu's usual parent.
    void SetShowDirect(Menu* target);
    void ResetShowDirect();

    void CreatePopUpGeneric(const DataPopUpGeneric& data, const QString& idPopUp);
    void CreatePopUpGenericVegas(const DataPopUpGeneric& data, const QString& idPopUp);

    /// Puts the localised texts into the labels. Runs each time the menu is shown.
    virtual void InitLabelsLangauge() {}

    /// The data handed over at creation, if it is a T.
    template <class T>
    const T* DataRuntime() const {
        return std::any_cast<T>(&dataRuntime);
    }

    // The root sets the first four before the menu wakes.
    ZR::NameMenu nameMenu = ZR::NameMenu::RuntimeMenu;
    QString idMenu;
    engine::Ref<UI_Root> uiRoot;
    std::any dataRuntime;

    ui::Motion* menuMotion;
    bool isPopUp = false;
    /// From the start of the open motion to the end of the close motion.
    bool isOpenMenu = false;
    bool showDirect = false;
    engine::Ref<Menu> lastMenu;
    /// False for a menu that opens and closes without becoming the root's current menu.
    bool updateCurrentMenuLastMenu = true;

signals:
    void settingsChanged();

protected:
    /// A screen's own waking step. An override calls the base first.
    virtual void Initialize();
    /// Runs after Initialize and whenever the screen turns, followed by CorrectionCanvasScaler.
    virtual void UpdateLayout(ORIENTATION) {}
    /// Where a screen adapts the canvas's match to the screen's shape.
    virtual void CorrectionCanvasScaler() {}

    // The motion's four notifications. An override calls the base.
    virtual void OnOpenStart();
    virtual void OnOpenEnd();
    virtual void OnCloseStart();
    virtual void OnCloseEnd();

    void Awake() override;
    void OnEnable() override { InitLabelsLangauge(); }

    /// Whether a transition is running; buttons that start one do nothing meanwhile.
    bool IsTransitioning() const;
    /// Opens `next` in place of this menu, unless a transition is running.
    void GoTo(Menu* next);

    ORIENTATION currentOrientation = ORIENTATION::PORTRAIT;
    bool changeCanvasMatchScaler = false;
    double canvasMatchScaler = 0.5;

private:
    void ReadOrientation();
    void FollowOrientation();
    void HoldTable(bool holds);
    void RaiseInputShield();
    void EndTransition();

    ui::Canvas* inputShield = nullptr;
};
