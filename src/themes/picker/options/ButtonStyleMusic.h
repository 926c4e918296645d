// A soundtrack option. In the main menu a press stages the track and plays it as a preview; at the table the track
// takes over at once.
#pragma once

#include "themes/picker/options/ThemeOption.h"

class ButtonStyleMusic : public ThemeOption {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER title NOTIFY titleChanged)

public:
    static inline engine::Event<int> OnPressButtonMusic;

    /// The volume of the track that was chosen last, before the global correction.
    static inline float VOLUME_SOUNDTRACK = 0.5F;

    /// Tracks 1 to 10 each have a volume of their own; the others keep the last one.
    static void UseVolumeOfTrack(int index);

signals:
    void titleChanged();

private:
    void OnEnable() override;
    engine::Event<int>& PressEvent() const override { return OnPressButtonMusic; }
    int ChosenValue() const override;
    void Stage() override;

    static void LoadAudioClip(int index);

    QString title;
};
