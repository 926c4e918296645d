/*
 * Indexes the QML resources by base name once, and creates a template's component at its first
 * request. The component becomes a child of the engine under the template's name, where later
 * calls find it, even one that failed to compile, which throws again.
 */
#include "engine/ui/Templates.h"

#include "engine/Runtime.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>

#include <stdexcept>

namespace ui {
namespace {

QHash<QString, QUrl> IndexTemplates() {
    QHash<QString, QUrl> urls;
    for (QDirIterator files(":/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        // Folders do not count: of two files with the same base name, the one found last wins.
        urls.insert(file.baseName(), QUrl("qrc" + file.filePath()));
    }
    return urls;
}

} // namespace

QQmlComponent& LoadTemplate(const QString& name) {
    static const QHash<QString, QUrl> urls = IndexTemplates();
    if (!urls.contains(name))
        throw std::invalid_argument("no template is called " + name.toStdString());

    QQmlEngine& qml = engine::Runtime::Current().Qml();
    auto* component = qml.findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new QQmlComponent(&qml, urls.value(name), &qml);
        component->setObjectName(name);
    }
    if (!component->isReady())
        throw std::runtime_error(component->errorString().toStdString());
    return *component;
}

} // namespace ui
