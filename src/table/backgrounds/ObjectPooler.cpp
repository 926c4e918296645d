/*
 * Fills the pool once, in Start, with switched-off objects. Handing one out does not reserve it:
 * it stays on offer until the caller activates it.
 */
#include "table/backgrounds/ObjectPooler.h"

void ObjectPooler::Start() {
    for (int made = 0; made < amountToPool; ++made) {
        engine::Object* object = objectToPool();
        object->SetActive(false);
        engine::Place(*object, "pooled", spawnPoint);
        pooledObjects.emplace_back(object);
    }
}

engine::Object* ObjectPooler::GetPooledObject() const {
    for (const engine::Ref<engine::Object>& object : pooledObjects)
        if (object && !object->IsActiveInHierarchy())
            return object;
    return nullptr;
}
