// What the player sees of a full-screen advert: a card that can be closed at once, or a video that counts down and
// then closes by itself.
#pragma once

#include "engine/Callback.h"
#include "platform/sheets/Sheet.h"

namespace platform {

class AdvertSheet : public Sheet {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool video MEMBER isVideo NOTIFY stateChanged)
    Q_PROPERTY(bool muted MEMBER isMuted NOTIFY stateChanged)
    Q_PROPERTY(double duration READ Duration CONSTANT)
    Q_PROPERTY(double elapsed MEMBER elapsed NOTIFY elapsedChanged)

public:
    /// Gets whether a video was watched to its end.
    using OnClosed = engine::Callback<bool>;

    static void Open(bool isVideo, OnClosed onClosed);

    /// Of a video, in seconds.
    static constexpr double Duration() { return 3; }

    void Cancel() override { Finish(false); }

signals:
    void stateChanged();
    void elapsedChanged();

protected:
    void Update() override;

private:
    void Finish(bool wasWatchedToEnd);

    bool isVideo = false;
    bool isMuted = false;
    double elapsed = 0;
    OnClosed onClosed;
};

} // namespace platform
