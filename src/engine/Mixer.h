// The sound device. It opens at the first sound; without one, everything here is silent and nothing fails.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Current.h"
#include "engine/Event.h"

#include <QHash>

#include <array>

struct Mix_Chunk;

namespace engine {

class AudioSource;

class Mixer : public CurrentService<Mixer> {
public:
    explicit Mixer(bool isAudible);
    ~Mixer();

    void Play(const AudioSource* source, const AudioClip& clip, bool loop, float volume);
    void Stop(const AudioSource* source);
    void SetPaused(const AudioSource* source, bool paused);
    void SetVolume(const AudioSource* source, float volume);

    /// Raised for every sound that starts, heard or not.
    Event<const AudioClip&> OnPlayed;

private:
    enum class Device { Untried, Open, Missing };
    struct Stream;
    static constexpr int kChannels = 48;

    bool OpenDevice();
    void PlayStreamed(const AudioSource* source, const AudioClip& clip, bool loop);
    void PlayDecoded(const AudioSource* source, const AudioClip& clip, bool loop);
    int ChannelOf(const AudioSource* source) const;
    bool IsStreaming(const AudioSource* source) const;

    Device device;
    QHash<QString, Mix_Chunk*> decoded;
    std::array<const AudioSource*, kChannels> channels{};
    std::unique_ptr<Stream> stream;
};

} // namespace engine
