// A fixed number of objects that are switched on and off instead of being made and destroyed.
#pragma once

#include "engine/Object.h"

#include <vector>

class ObjectPooler final : public engine::Object {
public:
    /// The most recently created pool.
    static inline engine::Ref<ObjectPooler> SharedInstance;

    /// The first inactive object; null when all are in use.
    engine::Object* GetPooledObject() const;

    engine::Ref<engine::Object> spawnPoint;
    /// Makes one object, not yet placed in the scene.
    std::function<engine::Object*()> objectToPool;
    int amountToPool = 0;
    std::vector<engine::Ref<engine::Object>> pooledObjects;

protected:
    void Awake() override { SharedInstance = this; }
    void Start() override;
};
