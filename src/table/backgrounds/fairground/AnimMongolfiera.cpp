/*
 * Adds to the height the step that Swing works out from it: at 0 and rising, 0.28 is cut to 0.16.
 */
#include "table/backgrounds/fairground/AnimMongolfiera.h"

#include "table/backgrounds/Stage.h"

void AnimMongolfiera::FixedUpdate() {
    const QPointF position = rectImage.AnchoredPosition();
    rectImage.SetAnchoredPosition(position + QPointF(0, course.Step(position.y())));
    image.SetActive(stage::IsPortrait());
}
