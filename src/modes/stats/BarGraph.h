// A bar that shows how much of a total is done, under a caption.
#pragma once

#include "engine/ui/Handles.h"

class BarGraph : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    using Element::Element;

    void SetGraph(int current, int tot) {
        SetText(QString("%1/%2").arg(current).arg(tot));
        barImg.SetValue(tot > 0 ? static_cast<double>(current) / tot : 0);
    }

    void SetText(const QString& str) { insideText.SetText(str); }
    void SetTopText(const QString& str) { topText.SetText(str); }

private:
    ui::Slider barImg{this, "barImg"};
    ui::Text insideText{this, "insideText"};
    ui::Text topText{this, "topText"};
};
