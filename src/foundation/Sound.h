// One emitter of sound. It obeys the player's sound option and the global volume, and can play late and fade.
#pragma once

#include "engine/AudioSource.h"

class Sound : public engine::Object {
    Q_OBJECT
public:
    static inline float CORRECTION_VOLUME_GLOBAL = 0.8F;

    /// The scene's own emitter, which carries the soundtrack. Made on first use.
    static Sound& Main();
    /// Silences the scene's emitter, and those of the scenes that follow, until called with false. What they play
    /// meanwhile keeps its own volume and is heard at it afterwards.
    static void MuteMain(bool muted);

    Sound();

    void Play(const engine::AudioClip& clip, bool loop, float volume);
    /// With `changeSound`, whatever plays now goes on until the delay is over; without, it stops at once.
    void PlayWithDelay(float delay, const engine::AudioClip& clip, bool loop, float volume, bool changeSound);
    void Stop() { audioSource->Stop(); }
    void SetPause(bool pause);
    void SetVolume(float value);
    /// `speed` is the share of the fade that one second covers. A fade downwards ends by stopping the sound.
    void Fade(float startVolume, float endVolume, float speed);

    engine::AudioSource* const audioSource;

protected:
    void Update() override;

private:
    struct Fading {
        float startVolume;
        float endVolume;
        float speed;
        float t = 0;
    };

    void Prepare(const engine::AudioClip& clip, bool loop, float volume);
    void FinishFade();

    static inline bool isMainMuted = false;

    std::optional<Fading> fading;
};
