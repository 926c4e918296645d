/*
 * Plays clips through SDL_mixer in two ways: short ones are decoded whole, cached by file name and
 * given a channel, while long ones share a single music stream. The calls that stop, pause or set
 * the volume find a sound by its source's pointer, in the stream or in the channel table. The
 * device is tried once, at the first Play, and the result is kept.
 */
#include "engine/Mixer.h"

#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

/// Longer clips are music: they are decoded while they play, one at a time.
constexpr double kLongestDecodedSeconds = 20;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;

} // namespace

struct Mixer::Stream {
    const AudioSource* source;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music;
};

// An inaudible mixer starts as if the device had failed, so Play raises OnPlayed but never starts
// SDL.
Mixer::Mixer(bool isAudible) : device(isAudible ? Device::Untried : Device::Missing) {}

Mixer::~Mixer() {
    if (device != Device::Open)
        return;
    // Music and chunks are freed while the device is still open; left to the member's own
    // destruction, the stream would go only after Mix_CloseAudio.
    stream.reset();
    for (Mix_Chunk* chunk : std::as_const(decoded))
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_Quit();
}

bool Mixer::OpenDevice() {
    if (device == Device::Untried) {
        // Has to come before SDL starts, which would otherwise catch SIGINT and SIGTERM and turn
        // them into events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        const bool hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        const bool isOpen = hasAudio && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        device = isOpen ? Device::Open : Device::Missing;
        if (isOpen)
            Mix_AllocateChannels(kChannels);
        else
            LogInfo(QString("Playing without sound: ") + SDL_GetError());
        // Left up, the audio part of SDL would go on looking for new devices on a thread of its own, several times a
        // second, for a game that never asks again.
        if (hasAudio && !isOpen)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return device == Device::Open;
}

void Mixer::Play(const AudioSource* source, const AudioClip& clip, bool loop, float volume) {
    OnPlayed(clip);
    if (!OpenDevice())
        return;
    if (clip.seconds > kLongestDecodedSeconds)
        PlayStreamed(source, clip, loop);
    else
        PlayDecoded(source, clip, loop);
    SetVolume(source, volume);
}

void Mixer::PlayStreamed(const AudioSource* source, const AudioClip& clip, bool loop) {
    // Replacing the stream frees the music before it, which also halts it, so a new long clip
    // takes over from the old one.
    stream = std::make_unique<Stream>(Stream{source, {Mix_LoadMUS(QFile::encodeName(clip.file)), Mix_FreeMusic}});
    Mix_VolumeMusic(0);
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel counts repeats, so there 0
    // means once.
    Mix_PlayMusic(stream->music.get(), loop ? kForever : 1);
}

void Mixer::PlayDecoded(const AudioSource* source, const AudioClip& clip, bool loop) {
    if (!decoded.contains(clip.file))
        decoded.insert(clip.file, Mix_LoadWAV(QFile::encodeName(clip.file)));
    // With every channel busy the sound is dropped: nobody would hear it among so many.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0)
        return;
    // Entered before the volume is set, because SetVolume looks the channel up in this table.
    channels.at(channel) = source;
    SetVolume(source, 0);
    Mix_PlayChannel(channel, decoded.value(clip.file), loop ? kForever : 0);
}

void Mixer::Stop(const AudioSource* source) {
    if (IsStreaming(source))
        stream.reset();
    if (const int channel = ChannelOf(source); channel >= 0) {
        Mix_HaltChannel(channel);
        channels.at(channel) = nullptr;
    }
}

void Mixer::SetPaused(const AudioSource* source, bool paused) {
    if (IsStreaming(source))
        (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    if (const int channel = ChannelOf(source); channel >= 0)
        (paused ? Mix_Pause : Mix_Resume)(channel);
}

void Mixer::SetVolume(const AudioSource* source, float volume) {
    // A volume of 0.5 becomes level 64 of 128.
    const int level = qRound(volume * MIX_MAX_VOLUME);
    if (IsStreaming(source))
        Mix_VolumeMusic(level);
    if (const int channel = ChannelOf(source); channel >= 0)
        Mix_Volume(channel, level);
}

int Mixer::ChannelOf(const AudioSource* source) const {
    const auto* found = std::ranges::find(channels, source);
    return found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
}

bool Mixer::IsStreaming(const AudioSource* source) const {
    return stream && stream->source == source;
}

} // namespace engine
