// A ring that fills to a percentage, with the number in its middle.
#pragma once

#include "engine/ui/Handles.h"

class CircleGraph : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    using Element::Element;

    /// Writes the number and leaves the ring as it is.
    void SetText(int perc);
    void SetGraph(int perc);
    /// Moves from the present fill, while the number counts along.
    void StartAnim(int perc);

protected:
    void Update() override;

private:
    /// Animations per second.
    static constexpr double speedAnim = 2;

    bool doAnim = false;
    double startValue = 0;
    double t = 0;
    int stats = 0;

    ui::Image coronaImg{this, "coronaImg"};
    ui::Text insideText{this, "insideText"};
};
