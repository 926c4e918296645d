/*
 * Fills a ring to a percentage, at once through SetGraph or over about half a second through
 * StartAnim, whose steps Update takes.
 */
#include "modes/stats/CircleGraph.h"

#include "engine/Clock.h"

#include <cmath>

namespace {

constexpr int kWhole = 100;

double Fraction(int perc) {
    return static_cast<double>(perc) / kWhole;
}

} // namespace

void CircleGraph::SetText(int perc) {
    insideText.SetText(QString::number(perc));
}

void CircleGraph::SetGraph(int perc) {
    stats = perc;
    doAnim = false;
    t = 0;
    SetText(perc);
    coronaImg.SetFillAmount(Fraction(perc));
}

void CircleGraph::StartAnim(int perc) {
    stats = perc;
    startValue = coronaImg.FillAmount();
    doAnim = true;
}

void CircleGraph::Update() {
    if (!doAnim)
        return;
    // From 0.2 towards 80 percent, t = 0.5 gives a fill of 0.5 and the number 50.
    coronaImg.SetFillAmount(std::lerp(startValue, Fraction(stats), t));
    SetText(static_cast<int>(std::nearbyint(coronaImg.FillAmount() * kWhole)));
    t += speedAnim * engine::DeltaTime();
    // SetGraph lands on the exact value, ends the animation and returns t to 0. A target of 120
    // ends at 100.
    if (t > 1)
        SetGraph(std::clamp(stats, 0, kWhole));
}
