/*
 * Tracks playing, waiting and pausing in game time, and passes each start, stop and volume change
 * on to the mixer. The end of a clip is found by summing frame times, not by asking the mixer.
 */
#include "engine/AudioSource.h"

#include "engine/Clock.h"
#include "engine/Mixer.h"

namespace engine {

AudioSource::~AudioSource() {
    // The mixer may be gone before the last source is.
    if (Mixer::Exists())
        Mixer::Current().Stop(this);
}

void AudioSource::SetClip(const AudioClip& newClip) {
    if (std::exchange(clip, newClip) != newClip)
        Stop();
}

void AudioSource::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.0F, 1.0F);
    Mixer::Current().SetVolume(this, HeardVolume());
}

void AudioSource::SetMuted(bool shouldMute) {
    muted = shouldMute;
    Mixer::Current().SetVolume(this, HeardVolume());
}

void AudioSource::Play() {
    // Also cancels a delayed Play that is still pending, which would otherwise restart the clip
    // later.
    Stop();
    if (!clip || !IsActiveInHierarchy())
        return;
    state = State::Playing;
    SetUpdating(true);
    position = 0;
    Mixer::Current().Play(this, clip, loops, HeardVolume());
}

void AudioSource::PlayDelayed(double seconds) {
    Stop();
    state = State::Waiting;
    Invoke("Play", seconds, &AudioSource::Play);
}

void AudioSource::Stop() {
    CancelInvoke("Play");
    state = State::Stopped;
    Mixer::Current().Stop(this);
}

void AudioSource::Pause() {
    if (state != State::Playing)
        return;
    state = State::Paused;
    Mixer::Current().SetPaused(this, true);
}

void AudioSource::UnPause() {
    if (state != State::Paused)
        return;
    state = State::Playing;
    // Update drops out of the frames while paused, so it has to be put back.
    SetUpdating(true);
    Mixer::Current().SetPaused(this, false);
}

void AudioSource::Update() {
    if (state != State::Playing || loops)
        return SetUpdating(false);
    // A clip of 0.04 seconds ends at the third update of 1/60 second, at 0.05.
    position += DeltaTime();
    if (position >= clip.seconds)
        state = State::Stopped;
}

} // namespace engine
