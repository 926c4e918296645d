// A node of the table's world that spins about its vertical axis.
#pragma once

#include "engine/world/Transform.h"

class Rotate : public world::Transform {
protected:
    void Start() override;
    void Update() override;

private:
    QVector3D angle; ///< Euler angles, in degrees.
};
