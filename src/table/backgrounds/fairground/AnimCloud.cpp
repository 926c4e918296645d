/*
 * A cloud stands still until Initialize gives it a course. Each fixed step then adds the speed to
 * x, until x has passed xPosEnd and the cloud destroys itself.
 */
#include "table/backgrounds/fairground/AnimCloud.h"

#include "table/backgrounds/Stage.h"

void AnimCloud::Initialize(float xPosEnd, int yPos, float speed) {
    this->xPosEnd = xPosEnd;
    this->speed = speed;
    vectPos = QPointF(rect.AnchoredPosition().x(), yPos);
    rect.SetAnchoredPosition(vectPos);
    startMove = true;
}

void AnimCloud::FixedUpdate() {
    if (startMove && vectPos.x() > xPosEnd) {
        startMove = false;
        Destroy();
    } else if (startMove) {
        vectPos.rx() += speed;
        rect.SetAnchoredPosition(vectPos);
    }
    img.SetActive(stage::IsPortrait());
}
