// The fairground at night behind a Vegas game: a turning Ferris wheel, clouds, and an awning along the top.
#pragma once

#include "engine/Sprite.h"
#include "engine/world/Transform.h"

class VegasTableBackground final : public world::Transform {
public:
    static engine::Sprite Picture();

    void UpdateLayout(bool isPortrait);

    engine::Ref<world::Transform> transTendone;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CreateAwning();
    void CreateFerrisWheel();

    engine::Ref<world::Transform> portrait;
    engine::Ref<world::Transform> landscape;
    engine::Ref<world::Transform> wheel;
};
