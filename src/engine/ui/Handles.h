// How an element's class reaches the widgets of its layout: `ui::Text title{this, "title"};` finds the QML id `title`
// when the layout loads, and a missing id is an error then. A handle fits any widget that has the properties it uses.
// Setting a property replaces the layout's binding of it.
#pragma once

#include "engine/Event.h"
#include "engine/Sprite.h"
#include "engine/ui/Element.h"

#include <QColor>
#include <QVariant>

#include <memory>
#include <vector>

namespace ui {

class ClipPlayer;

class Handle {
public:
    Handle(Element* owner, QString id);
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    virtual ~Handle();

    const QString& Id() const { return id; }

    /// For a property of the layout's own making.
    QVariant Get(const char* property) const;
    /// Setting a property again to the value that it still holds from this handle costs next to nothing, so that it can
    /// be done in every frame.
    void Set(const char* property, const QVariant& value) const;

protected:
    QObject& Target() const;
    virtual bool Fits(const QObject& candidate) const = 0;
    virtual void OnBound() {}

    /// Raises `event` whenever the widget emits the signal of that name.
    void Forward(const char* signal, engine::Event<>& event) const;

private:
    friend class Element;

    struct Written;

    bool Bind(const QQmlContext& context);
    Written& WrittenFor(QObject& widget, const char* property) const;

    QString id;
    QPointer<QObject> target;
    /// The properties set so far, whose bindings are therefore gone.
    mutable std::vector<std::unique_ptr<Written>> written;
};

/// An object of a known class in the layout: another element, a Motion, a ClipPlayer.
template <class T>
class Child : public Handle {
public:
    using Handle::Handle;

    T* Get() const { return static_cast<T*>(&Target()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    operator T*() const { return Get(); }

protected:
    bool Fits(const QObject& candidate) const override { return dynamic_cast<const T*>(&candidate) != nullptr; }
};

using Animator = Child<ClipPlayer>;

/// Any item.
class Widget : public Handle {
public:
    using Handle::Handle;

    QQuickItem* Item() const;

    void SetActive(bool active) const;
    bool IsActiveSelf() const;
    void SetInteractable(bool interactable) const { Set("enabled", interactable); }
    bool IsInteractable() const { return Item()->isEnabled(); }
    void SetAlpha(double alpha) const { Set("opacity", alpha); }
    double Alpha() const { return Item()->opacity(); }
    void SetScale(double scale) const { Set("scale", scale); }
    double Scale() const { return Item()->scale(); }
    void SetColor(const QColor& color) const { Set("color", color); }
    QColor Color() const { return Get("color").value<QColor>(); }

    /// In degrees, anticlockwise.
    void SetRotation(double degrees) const { Set("rotation", -degrees); }
    double Rotation() const { return -Item()->rotation(); }

    /// The nearest elements of class T inside this widget, in layout order.
    template <class T = Element>
    std::vector<T*> Children() const {
        return ChildrenOf<T>(*Item());
    }

    /// Destroys the elements inside this widget, at the end of the frame.
    void DestroyChildren() const;

protected:
    bool Fits(const QObject& candidate) const override;
    virtual const char* RequiredProperty() const { return "visible"; }
};

class Text : public Widget {
public:
    using Widget::Widget;

    void SetText(const QString& text) const { Set("text", text); }
    QString GetText() const { return Get("text").toString(); }
    void SetFontSize(int units) const { Set("font.pixelSize", units); }

protected:
    const char* RequiredProperty() const override { return "text"; }
};

/// A Picture, or a widget that has its `sprite` property.
class Image : public Widget {
public:
    using Widget::Widget;

    void SetSprite(const engine::Sprite& sprite) const { Set("sprite", QVariant::fromValue(sprite)); }
    engine::Sprite GetSprite() const { return Get("sprite").value<engine::Sprite>(); }
    void SetFillAmount(double amount) const { Set("fillAmount", std::clamp(amount, 0.0, 1.0)); }
    double FillAmount() const { return Get("fillAmount").toDouble(); }

    /// For a picture that arrives later and may find the widget gone.
    engine::Callback<const engine::Sprite&> SpriteSetter() const;

protected:
    const char* RequiredProperty() const override { return "sprite"; }
};

/// A layout usually binds `onClicked` to an invokable; OnClick is for actions that are chosen at run time.
class Button : public Text {
public:
    using Text::Text;

    engine::Event<> OnClick;

protected:
    const char* RequiredProperty() const override { return "pressed"; }
    void OnBound() override { Forward("clicked()", OnClick); }
};

class Toggle : public Button {
public:
    using Button::Button;

    void SetOn(bool on) const { Set("checked", on); }
    bool IsOn() const { return Get("checked").toBool(); }

protected:
    const char* RequiredProperty() const override { return "checked"; }
};

class Slider : public Widget {
public:
    using Widget::Widget;

    void SetValue(double value) const { Set("value", value); }
    double Value() const { return Get("value").toDouble(); }

protected:
    const char* RequiredProperty() const override { return "value"; }
};

class InputField : public Text {
public:
    using Text::Text;

    void SetPlaceholder(const QString& text) const { Set("placeholderText", text); }
    void SetCharacterLimit(int characters) const { Set("maximumLength", characters); }
    void Focus() const { Item()->forceActiveFocus(); }
};

/// A `Rect` of the layout; see RectItem.
class Rect : public Widget {
public:
    using Widget::Widget;

    void SetAnchors(QPointF min, QPointF max) const;
    void SetPivot(QPointF pivot) const { Set("pivot", pivot); }
    void SetAnchoredPosition(QPointF position) const { Set("anchoredPosition", position); }
    QPointF AnchoredPosition() const { return Get("anchoredPosition").toPointF(); }
    void SetSizeDelta(QSizeF size) const { Set("sizeDelta", size); }
    QSizeF SizeDelta() const { return Get("sizeDelta").toSizeF(); }
    QSizeF Size() const { return Item()->size(); }

protected:
    const char* RequiredProperty() const override { return "anchoredPosition"; }
};

/// A Flickable.
class ScrollArea : public Widget {
public:
    using Widget::Widget;

    void SetContentHeight(double height) const { Set("contentHeight", height); }
    double ContentHeight() const { return Get("contentHeight").toDouble(); }
    void SetContentWidth(double width) const { Set("contentWidth", width); }

    /// How far the content is scrolled down.
    void SetOffset(double offset) const { Set("contentY", offset); }
    double Offset() const { return Get("contentY").toDouble(); }
    void ScrollToStart() const;

protected:
    const char* RequiredProperty() const override { return "contentY"; }
};

class Grid : public Widget {
public:
    using Widget::Widget;

    void SetColumns(int columns) const { Set("columns", columns); }
    int Columns() const { return Get("columns").toInt(); }

    /// The elements in the grid that are active themselves.
    int ActiveCount() const;

protected:
    const char* RequiredProperty() const override { return "columns"; }
};

} // namespace ui
