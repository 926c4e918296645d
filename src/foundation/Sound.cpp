/*
 * Plays clips through an owned audio source, with delays and volume fades that Update advances.
 * Main creates one shared soundtrack on first use.
 */
#include "foundation/Sound.h"

#include "engine/Clock.h"
#include "foundation/CGlobals.h"

#include <cmath>

namespace {

engine::Ref<Sound> mainSound;

} // namespace

Sound& Sound::Main() {
    if (!mainSound) {
        mainSound = engine::Create<Sound>("Soundtrack");
        // Applies a mute that was asked for before the soundtrack existed.
        mainSound->audioSource->SetMuted(isMainMuted);
    }
    return *mainSound;
}

void Sound::MuteMain(bool muted) {
    isMainMuted = muted;
    if (mainSound)
        mainSound->audioSource->SetMuted(muted);
}

Sound::Sound() : audioSource(new engine::AudioSource) {
    audioSource->setParent(this);
}

void Sound::Play(const engine::AudioClip& clip, bool loop, float volume) {
    // The clip is set even with sounds off, though nothing plays.
    audioSource->SetClip(clip);
    if (!CGlobals::SOUNDS_ON)
        return;
    Prepare(clip, loop, volume);
    audioSource->Play();
}

void Sound::PlayWithDelay(float delay, const engine::AudioClip& clip, bool loop, float volume, bool changeSound) {
    if (!CGlobals::SOUNDS_ON)
        return;
    if (changeSound) {
        // Deferring all of Play lets the current sound run on until then, and the sound setting is
        // checked again. The other branch stops the current sound at once.
        Invoke("PlayDeferred", delay, [=, this] { Play(clip, loop, volume); });
    } else {
        Prepare(clip, loop, volume);
        audioSource->PlayDelayed(delay);
    }
}

void Sound::SetPause(bool pause) {
    if (pause)
        audioSource->Pause();
    else
        audioSource->UnPause();
}

void Sound::SetVolume(float value) {
    audioSource->SetVolume(value * CORRECTION_VOLUME_GLOBAL);
}

void Sound::Fade(float startVolume, float endVolume, float speed) {
    fading = Fading{startVolume, endVolume, speed};
    SetVolume(startVolume);
}

void Sound::Update() {
    if (!fading)
        return;
    // The volume is set before t advances, so the last step is left to FinishFade.
    SetVolume(std::lerp(fading->startVolume, fading->endVolume, fading->t));
    fading->t += fading->speed * engine::DeltaTime();
    if (fading->t >= 1)
        FinishFade();
}

void Sound::Prepare(const engine::AudioClip& clip, bool loop, float volume) {
    audioSource->Stop();
    audioSource->SetClip(clip);
    audioSource->SetLoop(loop);
    SetVolume(volume);
}

// A fade-out ends at 0 and stops, whatever its end volume; equal volumes count as a fade-in.
void Sound::FinishFade() {
    const bool isFadeIn = fading->startVolume <= fading->endVolume;
    SetVolume(isFadeIn ? fading->endVolume : 0);
    if (!isFadeIn)
        Stop();
    fading.reset();
}
