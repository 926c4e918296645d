#include "engine/ui/Handles.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QSignalMapper>

#include <stdexcept>

namespace ui {

/// A property that this handle set, and whether the widget still holds the value set.
struct Handle::Written {
    QByteArray name;
    QQmlProperty property;
    QVariant value;
    bool isHeld = false;
    /// Hears the property's change signal, which says that `value` may no longer be held.
    QSignalMapper watch;
};

Handle::Handle(Element* owner, QString id) : id(std::move(id)) {
    owner->handles.push_back(this);
}

Handle::~Handle() = default;

bool Handle::Bind(const QQmlContext& context) {
    QObject* candidate = context.objectForName(id);
    if (!candidate || !Fits(*candidate))
        return false;
    target = candidate;
    written.clear();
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
    Written& entry = WrittenFor(Target(), property);
    if (entry.isHeld && entry.value == value)
        return;
    // Even a value that the widget already has is written the first time, as that ends the layout's binding.
    if (!entry.property.write(value))
        throw std::logic_error("cannot set " + id.toStdString() + '.' + property);
    entry.value = value;
    // Without a change signal, or when the widget turned the value into another, nothing can be known for next time.
    entry.isHeld = entry.property.hasNotifySignal() && entry.property.read() == value;
}

Handle::Written& Handle::WrittenFor(QObject& widget, const char* property) const {
    for (const auto& entry : written)
        if (entry->name == property)
            return *entry;
    auto& entry = *written.emplace_back(std::make_unique<Written>());
    entry.name = property;
    entry.property = QQmlProperty(&widget, property);
    // A property of a group, such as a border's colour, is announced by the group's own object.
    entry.watch.setMapping(entry.property.object(), 0);
    entry.property.connectNotifySignal(&entry.watch, SLOT(map()));
    QObject::connect(&entry.watch, &QSignalMapper::mappedInt, &entry.watch, [&entry] { entry.isHeld = false; });
    return entry;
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
