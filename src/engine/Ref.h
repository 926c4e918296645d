// A weak reference to a scene object. It becomes null when the object goes, and using it then throws instead of
// crashing. A member of this type needs only a forward declaration of T.
#pragma once

#include <QObject>
#include <QPointer>

#include <typeinfo>

namespace engine {

[[noreturn]] void ThrowMissing(const std::type_info& type);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer(object), guard(object) {}

    T* Get() const { return guard ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!guard)
            ThrowMissing(typeid(T*));
        return *pointer;
    }

private:
    T* pointer = nullptr;
    QPointer<const QObject> guard;
};

} // namespace engine
