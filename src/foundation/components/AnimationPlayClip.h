// A sound that a layout's animation plays at the right moment, by calling PlaySound.
#pragma once

#include "engine/ui/Element.h"

class Sound;

class AnimationPlayClip : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
    /// A resource path, such as "Sounds/card-slide".
    Q_PROPERTY(QString source MEMBER source NOTIFY settingsChanged)
    Q_PROPERTY(float volume MEMBER volume NOTIFY settingsChanged)
public:
    Q_INVOKABLE void PlaySound();

signals:
    void settingsChanged();

private:
    QString source;
    float volume = 1;
    engine::Ref<Sound> sound;
};
