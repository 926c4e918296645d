// The colour style and background pattern of the whole interface: loads the style files, remembers the player's
// choice, and hands it to the widget kit, which repaints everything bound to it.
#pragma once

#include "engine/Object.h"
#include "foundation/ZR.h"
#include "foundation/records/DataStyleUI.h"

#include <QMap>

class HandleStyleUI : public engine::Object {
public:
    static constexpr const char* CLASSIC = "classic";
    static constexpr const char* CIPRIA = "cipria";
    static constexpr const char* LAVANDA = "lavanda";
    static constexpr const char* HOT_PINK = "hotPink";
    static constexpr const char* TIFFANY = "tiffany";
    static constexpr const char* CAFFE = "caffe";
    static constexpr const char* SUMMER = "summer";
    static constexpr const char* POKER = "poker";
    static constexpr const char* PEACH = "peach";
    static constexpr const char* DARK = "dark";

    /// In the order of ZR::UI_STYLE.
    static constexpr std::array kStyleIds{CLASSIC, CIPRIA, LAVANDA, HOT_PINK, TIFFANY,
                                          CAFFE,   SUMMER, POKER,   PEACH,    DARK};

    static constexpr const char* WHITE = "WHITE";
    static constexpr QColor colorBlackPattern{0, 0, 0, 40};
    static constexpr QColor colorWhitePattern{255, 255, 255, 20};

    static inline engine::Ref<HandleStyleUI> instance;

    /// The record of the current style; null without the service.
    static const DataStyleUI* Current();
    static QColor ColorOf(const DataStyleUI& style, ZR::ELEMENT_STYLE_UI element);
    static QColor PatternTintOf(const DataStyleUI& style);

    /// Loads a style's record, from the classic file when it has none of its own. It recolours nothing.
    void SetStyle(const QString& styleName, bool isCurrent);
    void LoadAllStyle();

    /// Each makes the choice current, repaints the interface, stores the choice and tells the server.
    void ApplyStyle(const QString& idStyle);
    void ApplyPattern(int index);

    void SaveOnServer() const;

    /// The resource path of the current pattern; empty for none.
    QString PatternPath() const;

    QMap<QString, DataStyleUI> dictAllStyle;
    int indexCurrentPattern = 0;
    DataStyleUI currentStyleData;

protected:
    void Awake() override;

private:
    static DataStyleUI CreateDataStyle(const QString& fileContent);

    void Repaint() const;
};
