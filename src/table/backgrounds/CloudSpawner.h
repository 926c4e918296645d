// Sends a cloud of the shared pool across the table's sky every few seconds.
#pragma once

#include "engine/world/Transform.h"

class CloudSpawner final : public world::Transform {
public:
    void Instantiate();

    /// In whole seconds; the longest is never drawn.
    int minInterval = 9;
    int maxInterval = 16;
    int lastIndexPos = 0;
    float minY = 0;
    float maxY = 0;

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine KeepSpawning();
};

/// A spawner together with its pool of clouds.
CloudSpawner* CreateCloudySky(QObject* parent, const QString& picture, float opacity);
