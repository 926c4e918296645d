/*
 * Turns a press on a track option into a staged index and a playing soundtrack. The base class
 * calls Stage on the marked button, which starts the clip and then writes the index to the staged
 * style. VOLUME_SOUNDTRACK is shared by all these buttons.
 */
#include "themes/picker/options/ButtonStyleMusic.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "foundation/Constants.h"
#include "foundation/Lang.h"
#include "foundation/Sound.h"
#include "themes/style/HandleStyleTable.h"

namespace {

constexpr std::array kVolumes{0.5F, 0.35F, 0.4F, 0.4F, 0.25F, 0.3F, 0.9F, 0.3F, 0.4F, 0.1F};
constexpr float kFadePerSecond = 0.4F;

} // namespace

void ButtonStyleMusic::UseVolumeOfTrack(int index) {
    // Tracks count from 1 and the array from 0, so track 7 reads kVolumes[6], which is 0.9.
    if (index >= 1 && index <= std::ssize(kVolumes))
        VOLUME_SOUNDTRACK = kVolumes[index - 1];
}

void ButtonStyleMusic::OnEnable() {
    ThemeOption::OnEnable();
    if (value == 0) {
        title = Lang::_L("NO_MUSIC");
        emit titleChanged();
    }
}

int ButtonStyleMusic::ChosenValue() const {
    return Staged().indexTrackMusic;
}

void ButtonStyleMusic::Stage() {
    LoadAudioClip(value);
    Staged().indexTrackMusic = value;
}

void ButtonStyleMusic::LoadAudioClip(int index) {
    engine::AudioSource& source = *Sound::Main().audioSource;
    // At the table the index goes straight to the preferences and the current style as well;
    // elsewhere only the staged copy changes, in Stage.
    if (engine::ActiveScene() == Constants::TABLE_SCENE) {
        engine::Prefs().SetInt(HandleStyleTable::KEY_MUSIC_TRACK, index);
        HandleStyleTable::instance->currentDataStyle.indexTrackMusic = index;
        source.SetLoop(true);
    }
    source.Stop();
    source.SetClip(engine::LoadClip("Soundtracks/track_" + QString::number(index)));
    // Has to come before the fade, which takes VOLUME_SOUNDTRACK as an argument.
    UseVolumeOfTrack(index);
    engine::LogInfo("VOLUME_SOUNDTRACK: " + QString::number(VOLUME_SOUNDTRACK));
    source.Play();
    // The emitter fades by itself, so the fade goes on when the player leaves the tab.
    Sound::Main().Fade(0, VOLUME_SOUNDTRACK, kFadePerSecond);
}
