// A transform with one place for an upright screen and another for a wide one.
#pragma once

#include "engine/world/Transform.h"

class SetPosOnChangeRotation final : public world::Transform {
public:
    enum class ORIENTATION { LANDSCAPE, PORTRAIT };

    QVector3D posPortrait;
    QVector3D posLandscape;

protected:
    void Start() override;

private:
    void CheckOreintation();
    void MoveFor(ORIENTATION orientation);

    ORIENTATION precOrientation = ORIENTATION::LANDSCAPE;
};
