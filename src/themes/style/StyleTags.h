// Tags that recolour one graphic from the current style whenever it is shown. Most graphics simply bind to the kit's
// Theme; a tag is for one that keeps a look of its own until a delay has passed or the style changes.
#pragma once

#include "engine/ui/Element.h"
#include "foundation/ZR.h"

struct DataStyleUI;

class StyleTag : public ui::Element {
    Q_OBJECT
    QML_ANONYMOUS
    /// The item to recolour; the tag's parent unless another is named.
    Q_PROPERTY(QQuickItem* elementGraphic MEMBER elementGraphic)
    Q_PROPERTY(bool flagUpdate MEMBER flagUpdate)
    /// Seconds between being shown and recolouring.
    Q_PROPERTY(double delay MEMBER delay)

public:
    void RefreshStyle();
    virtual void OnStyleChanged() { RefreshStyle(); }

protected:
    void OnEnable() override;
    virtual void Recolor(QQuickItem& graphic, const DataStyleUI& style) const = 0;

    bool flagUpdate = true;

private:
    QQuickItem* elementGraphic = nullptr;
    double delay = 0;
};

class UpdateStyleUI : public StyleTag {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ZR::ELEMENT_STYLE_UI elementStyle MEMBER elementStyle)

public:
    void OnStyleChanged() override;

private:
    void Recolor(QQuickItem& graphic, const DataStyleUI& style) const override;

    ZR::ELEMENT_STYLE_UI elementStyle = ZR::ELEMENT_STYLE_UI::TAB_COLOR;
};

/// For a Picture that shows the interface pattern.
class UpdatePatternUI : public StyleTag {
    Q_OBJECT
    QML_ELEMENT
    /// Without a pattern, the picture keeps the one it has instead of vanishing.
    Q_PROPERTY(bool isIntro MEMBER isIntro)

private:
    void Recolor(QQuickItem& graphic, const DataStyleUI& style) const override;

    bool isIntro = false;
};

/// For the two ends of a Box's gradient.
class UpdateGradientUI : public StyleTag {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ZR::ELEMENT_STYLE_UI color1 MEMBER color1)
    Q_PROPERTY(ZR::ELEMENT_STYLE_UI color2 MEMBER color2)

private:
    void Recolor(QQuickItem& graphic, const DataStyleUI& style) const override;

    ZR::ELEMENT_STYLE_UI color1 = ZR::ELEMENT_STYLE_UI::MENU_COLOR_1;
    ZR::ELEMENT_STYLE_UI color2 = ZR::ELEMENT_STYLE_UI::MENU_COLOR_2;
};
