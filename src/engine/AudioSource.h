// Plays one clip at a time. Whether it "is playing" follows the game clock, so the game behaves alike with and
// without a sound device.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Object.h"

namespace engine {

class AudioSource : public Object {
    Q_OBJECT

public:
    ~AudioSource() override;

    /// Another clip stops the one that is playing.
    void SetClip(const AudioClip& newClip);
    const AudioClip& Clip() const { return clip; }

    /// Takes effect at the next Play.
    void SetLoop(bool shouldLoop) { loops = shouldLoop; }
    bool Loops() const { return loops; }

    void SetVolume(float newVolume);
    float Volume() const { return volume; }

    /// Silences the source and keeps its volume, which it is heard at again once unmuted. Setting the volume meanwhile
    /// changes what will be heard then, not now.
    void SetMuted(bool shouldMute);
    bool IsMuted() const { return muted; }
    /// What the sound device is given.
    float HeardVolume() const { return muted ? 0 : volume; }

    void Play();
    void PlayDelayed(double seconds);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return state == State::Playing || state == State::Waiting; }

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Waiting, Playing, Paused };

    AudioClip clip;
    State state = State::Stopped;
    double position = 0;
    float volume = 1;
    bool muted = false;
    bool loops = false;
};

} // namespace engine
