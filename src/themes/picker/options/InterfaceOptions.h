// The options for the look of the menus. They only mark themselves; the screen they are on applies the choice.
#pragma once

#include "themes/picker/options/ThemeOption.h"

class ButtonStyleUI : public ThemeOption {
    Q_OBJECT
    QML_ELEMENT
    /// The style's name and the colours that its thumbnail is drawn in; empty until the button is shown.
    Q_PROPERTY(QVariantMap sample MEMBER sample NOTIFY sampleChanged)

public:
    static inline engine::Event<const QString&> OnPressButtonStyleUI;

    void OnPress() override;

signals:
    void sampleChanged();

private:
    void OnEnable() override;
    engine::Event<int>& PressEvent() const override;
    int ChosenValue() const override;
    QString IdStyle() const;

    QVariantMap sample;
};

class ButtonStylePatternUI : public ThemeOption {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline engine::Event<int> OnPressButtonPatternUI;

private:
    engine::Event<int>& PressEvent() const override { return OnPressButtonPatternUI; }
    int ChosenValue() const override;
};

/// Makes presses of both kinds take effect at once, for as long as `screen` lives or until it stops.
void StartApplyingInterfaceOptions(QObject& screen);
void StopApplyingInterfaceOptions(const QObject& screen);
