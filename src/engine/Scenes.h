// The named scenes and the change from one to the next. A scene is a function that creates its objects.
#pragma once

#include "engine/Current.h"
#include "engine/Event.h"

#include <QHash>

#include <optional>

namespace engine {

class Scenes : public CurrentService<Scenes> {
public:
    void Define(const QString& name, std::function<void()> build);

    /// At the end of the frame, destroys the present scene and builds the named one. The last request wins.
    void Load(const QString& name);
    bool IsLoading() const { return requested.has_value(); }
    const QString& ActiveName() const { return activeName; }

    /// The owners of the objects that go with the scene, and of those that stay.
    QObject& SceneRoot() { return sceneRoot; }
    QObject& LastingRoot() { return lastingRoot; }

    void FinishLoad();
    void DestroyEverything();

    /// Raised just before the scene that stands is taken down for the next one.
    Event<> OnLeaving;
    Event<const QString&> OnLoaded;

private:
    QHash<QString, std::function<void()>> builders;
    QString activeName;
    std::optional<QString> requested;
    QObject lastingRoot;
    QObject sceneRoot;
};

void LoadScene(const QString& name);
QString ActiveScene();

} // namespace engine
