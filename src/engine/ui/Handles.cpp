#include "engine/ui/Handles.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QSignalMapper>

#include <stdexcept>

namespace ui {

Handle::Handle(Element* owner, QString id) : id(std::move(id)) {
    owner->handles.push_back(this);
}

bool Handle::Bind(const QQmlContext& context) {
    QObject* candidate = context.objectForName(id);
    if (!candidate || !Fits(*candidate))
        return false;
    target = candidate;
    OnBound();
    return true;
}

QObject& Handle::Target() const {
    if (!target)
        throw std::logic_error("use of the missing widget " + id.toStdString());
    return *target;
}

QVariant Handle::Get(const char* property) const {
    return QQmlProperty::read(&Target(), property);
}

void Handle::Set(const char* property, const QVariant& value) const {
    if (!QQmlProperty::write(&Target(), property, value))
        throw std::logic_error("cannot set " + id.toStdString() + '.' + property);
}

void Handle::Forward(const char* signal, engine::Event<>& event) const {
    // A signal known only by name cannot be connected to a lambda, but it can be to a mapper.
    auto* relay = new QSignalMapper(&Target());
    relay->setMapping(&Target(), 0);
    QObject::connect(&Target(), (QByteArray::number(QSIGNAL_CODE) + signal).constData(), relay, SLOT(map()));
    QObject::connect(relay, &QSignalMapper::mappedInt, relay, [&event] { event(); });
}

QQuickItem* Widget::Item() const {
    return static_cast<QQuickItem*>(&Target());
}

void Widget::SetActive(bool active) const {
    // Changes nothing, but ends a binding that would undo the next line.
    Set("visible", IsActiveSelf());
    ui::SetActive(*Item(), active);
}

bool Widget::IsActiveSelf() const {
    return ui::IsActiveSelf(*Item());
}

void Widget::DestroyChildren() const {
    for (Element* child : Children())
        child->Destroy();
}

bool Widget::Fits(const QObject& candidate) const {
    return candidate.isQuickItemType() && candidate.metaObject()->indexOfProperty(RequiredProperty()) >= 0;
}

engine::Callback<const engine::Sprite&> Image::SpriteSetter() const {
    return {Item(), [this](const engine::Sprite& sprite) { SetSprite(sprite); }};
}

void Rect::SetAnchors(QPointF min, QPointF max) const {
    Set("anchorMin", min);
    Set("anchorMax", max);
}

void ScrollArea::ScrollToStart() const {
    QMetaObject::invokeMethod(Item(), "cancelFlick");
    Set("contentX", Get("originX").toDouble() - Get("leftMargin").toDouble());
    Set("contentY", Get("originY").toDouble() - Get("topMargin").toDouble());
}

int Grid::ActiveCount() const {
    return static_cast<int>(std::ranges::count_if(Children(), &Element::IsActiveSelf));
}

} // namespace ui
