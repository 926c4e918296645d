// A clip player that starts part of the way through a clip, so that copies of one decoration do not move in step.
#pragma once

#include "engine/ui/ClipPlayer.h"

class PlayAnimFromFrame : public ui::ClipPlayer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nameAnimation MEMBER nameAnimation NOTIFY settingsChanged)
    /// From 0 to 1.
    Q_PROPERTY(double percStartAnimation MEMBER percStartAnimation NOTIFY settingsChanged)

signals:
    void settingsChanged();

protected:
    void Start() override { Play(nameAnimation, percStartAnimation); }

private:
    QString nameAnimation;
    double percStartAnimation = 0;
};
