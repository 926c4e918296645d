// The lists under the four tabs of the themes menu. They label, size and scroll their areas; the option buttons in them
// look after themselves.
#pragma once

#include "engine/ui/Handles.h"

struct GridMetrics;

class OptionList : public ui::Element {
    Q_OBJECT
    QML_ANONYMOUS
    /// False until the list is first shown, so that a scene does not pay for a hundred buttons that nobody may see.
    Q_PROPERTY(bool needed MEMBER needed NOTIFY neededChanged)

signals:
    void neededChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void InitLabels() = 0;
    virtual void UpdateLayout() = 0;
    virtual void ResetPosition() = 0;

    /// Fits an OptionGrid to the screen.
    static void Fit(const ui::ScrollArea& grid, const GridMetrics& metrics);

private:
    bool needed = false;
};

class CardsListTheme : public OptionList {
    Q_OBJECT
    QML_ELEMENT

private:
    void InitLabels() override;
    void UpdateLayout() override;
    void ResetPosition() override;

    ui::Text labelFront{this, "labelFront"};
    ui::Text labelRear{this, "labelRear"};
    ui::ScrollArea stripFront{this, "stripFront"};
    ui::ScrollArea gridRear{this, "gridRear"};
};

class TableListTheme : public OptionList {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* COLORS = "COLORS";
    static constexpr const char* PATTERN = "PATTERN";
    static constexpr const char* PICTURES = "PICTURES";

    Q_INVOKABLE void PressBtSelect(const QString& typeList);

private:
    void OnEnable() override;
    void InitLabels() override;
    void UpdateLayout() override;
    void ResetPosition() override;

    ui::Toggle btColor{this, "btColor"};
    ui::Toggle btPattern{this, "btPattern"};
    ui::Toggle btPictures{this, "btPictures"};
    ui::ScrollArea GO_ScrollColors{this, "scrollColors"};
    ui::ScrollArea GO_ScrollPattern{this, "scrollPattern"};
    ui::ScrollArea GO_ScrollPictures{this, "scrollPictures"};
};

class MusicListTheme : public OptionList {
    Q_OBJECT
    QML_ELEMENT

private:
    void InitLabels() override;
    void UpdateLayout() override;
    void ResetPosition() override;

    ui::Text labelMusic{this, "labelMusic"};
    ui::ScrollArea gridMusic{this, "gridMusic"};
};

class ThemeListTheme : public OptionList {
    Q_OBJECT
    QML_ELEMENT

private:
    void InitLabels() override;
    void UpdateLayout() override;
    void ResetPosition() override;

    ui::Text labelTheme{this, "labelTheme"};
    ui::Text labelPattern{this, "labelPattern"};
    ui::ScrollArea stripTheme{this, "stripTheme"};
    ui::ScrollArea gridPattern{this, "gridPattern"};
};
