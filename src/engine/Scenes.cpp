/*
 * Holds one builder for each scene name and puts off every change until FinishLoad, so that a
 * scene is not taken down while its own objects are running. Objects under the scene root go with
 * each change; those under the lasting root go only in DestroyEverything.
 */
#include "engine/Scenes.h"

#include "engine/Behaviour.h"
#include "engine/Scheduler.h"

#include <stdexcept>

namespace engine {
namespace {

void DestroyChildren(QObject& root) {
    // An OnDestroy may create something new, which must go as well.
    for (bool foundAny = true; foundAny;) {
        foundAny = false;
        for (QObject* child : root.children()) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(child)) {
                behaviour->Destroy();
                foundAny = true;
            }
        }
        Scheduler::Current().DestroyDue();
    }
}

} // namespace

void Scenes::Define(const QString& name, std::function<void()> build) {
    // QHash::emplace replaces an existing entry, so the last definition of a name counts.
    builders.emplace(name, std::move(build));
}

void Scenes::Load(const QString& name) {
    if (!builders.contains(name))
        throw std::invalid_argument("no scene is called " + name.toStdString());
    requested = name;
}

void Scenes::FinishLoad() {
    if (!requested)
        return;
    // The request is taken out before the work starts. A Load made during the teardown or by the
    // builder therefore stays for the next FinishLoad.
    const QString name = *std::exchange(requested, std::nullopt);
    if (!activeName.isEmpty())
        OnLeaving();
    DestroyChildren(sceneRoot);
    activeName = name;
    Guarded(builders.value(name));
    OnLoaded(name);
}

void Scenes::DestroyEverything() {
    DestroyChildren(sceneRoot);
    DestroyChildren(lastingRoot);
    // Comes last, to drop a load requested during the teardown as well.
    requested.reset();
}

void LoadScene(const QString& name) {
    Scenes::Current().Load(name);
}

QString ActiveScene() {
    return Scenes::Current().ActiveName();
}

} // namespace engine
