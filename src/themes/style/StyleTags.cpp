/*
 * Recolours single graphics from the current style. Showing a tag or changing the style leads to
 * RefreshStyle, which picks the graphic and leaves the painting to the subclass's Recolor.
 */
#include "themes/style/StyleTags.h"

#include "themes/style/HandleStyleUI.h"

using enum ZR::ELEMENT_STYLE_UI;

void StyleTag::OnEnable() {
    if (qFuzzyIsNull(delay))
        RefreshStyle();
    else
        Invoke("RefreshStyle", delay, &StyleTag::RefreshStyle);
}

void StyleTag::RefreshStyle() {
    const DataStyleUI* style = HandleStyleUI::Current();
    // Without a current style, or with flagUpdate off, the graphic keeps its look.
    if (flagUpdate && style)
        Recolor(elementGraphic ? *elementGraphic : *parentItem(), *style);
}

void UpdateStyleUI::OnStyleChanged() {
    // A tag that started with flagUpdate off follows the style from its first change onwards.
    flagUpdate = true;
    RefreshStyle();
}

void UpdateStyleUI::Recolor(QQuickItem& graphic, const DataStyleUI& style) const {
    QColor color = HandleStyleUI::ColorOf(style, elementStyle);
    // Tabs keep their own opacity: one at half strength stays so in the new colour.
    if (elementStyle == TAB_COLOR)
        color.setAlphaF(graphic.property("color").value<QColor>().alphaF());
    graphic.setProperty("color", color);
}

void UpdatePatternUI::Recolor(QQuickItem& graphic, const DataStyleUI& style) const {
    const QString pattern = HandleStyleUI::instance->PatternPath();
    if (!pattern.isEmpty() || !isIntro)
        graphic.setProperty("source", pattern);
    graphic.setProperty("color", HandleStyleUI::PatternTintOf(style));
}

// An end whose element is not in the list keeps its colour.
void UpdateGradientUI::Recolor(QQuickItem& graphic, const DataStyleUI& style) const {
    static const QList kGradientColors{TAB_COLOR, MENU_COLOR_1, MENU_COLOR_2, CIRCLE_GRAPH_COLOR_1,
                                       CIRCLE_GRAPH_COLOR_2};
    for (const auto& [property, element] : {std::pair("color", color1), std::pair("endColor", color2)})
        if (kGradientColors.contains(element))
            graphic.setProperty(property, HandleStyleUI::ColorOf(style, element));
}
