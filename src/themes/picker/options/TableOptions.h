// The options for the cards and the table. Each only stages its value; HandleStyleTable::SaveChange applies it.
#pragma once

#include "themes/picker/options/ThemeOption.h"

#include <QColor>

class ButtonStyleCardFront : public ThemeOption {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline engine::Event<int> OnPressButtonCardFront;

private:
    engine::Event<int>& PressEvent() const override { return OnPressButtonCardFront; }
    int ChosenValue() const override;
    void Stage() override;
};

class ButtonStyleCardRear : public ThemeOption {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline engine::Event<int> OnPressButtonCardRear;

private:
    engine::Event<int>& PressEvent() const override { return OnPressButtonCardRear; }
    int ChosenValue() const override;
    void Stage() override;
};

class ButtonStyleTableColor : public ThemeOption {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    /// Values of ZR::PATTERN_TABLE_COLOR: the tints of a pattern and of the suit marks on this colour.
    Q_PROPERTY(int stylePatternColor MEMBER stylePatternColor)
    Q_PROPERTY(int styleSeedTableColor MEMBER styleSeedTableColor)

public:
    static inline engine::Event<int, const QColor&> OnPressButtonColorTable;
    static inline engine::Event<int> OnChangePatternColor;

    void OnPress() override;

    QColor color;
    int stylePatternColor = 0;
    int styleSeedTableColor = 0;

signals:
    void colorChanged();

private:
    engine::Event<int>& PressEvent() const override;
    int ChosenValue() const override;
    void Stage() override;
};

class ButtonStyleTablePattern : public ThemeOption {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline engine::Event<int> OnPressButtonPatternTable;

    /// While an animated scene is staged, it explains that a pattern needs a plain colour instead.
    void OnPress() override;

private:
    engine::Event<int>& PressEvent() const override { return OnPressButtonPatternTable; }
    int ChosenValue() const override;
    void Stage() override;
};

class ButtonStyleTableAnim : public ThemeOption {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int styleSeedTableColor MEMBER styleSeedTableColor)
    Q_PROPERTY(QString title MEMBER title NOTIFY titleChanged)

public:
    static inline engine::Event<int> OnPressButtonAnimTable;

    int styleSeedTableColor = 0;

signals:
    void titleChanged();

private:
    void OnEnable() override;
    engine::Event<int>& PressEvent() const override { return OnPressButtonAnimTable; }
    int ChosenValue() const override;
    void Stage() override;

    QString title;
};
