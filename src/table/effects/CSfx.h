#pragma once

#include "engine/AudioClip.h"

class CCard;

/// The sound effects of the table.
struct CSfx {
    enum class AUDIOEFFECTS { NONE = -1, START_MOVE_CARD, CARD_NO_SELECT, CARD_RELEASE_SUCCESS, SHUFFLE_CARDS };

    /// The foundations' clips form a rising scale of this many notes.
    static constexpr int kSeedSoundCount = 13;
    /// A move is heard when the cards are well on their way.
    static constexpr float kUsualDelay = 0.1f;

    /// No clip for NONE.
    static engine::AudioClip GetAudioClip(AUDIOEFFECTS sfx);
    /// No clip outside the scale.
    static engine::AudioClip GetAudioSeedClip(int index);

    /// Plays an effect once through that card's sound player.
    static void Play(CCard& card, AUDIOEFFECTS sfx, float delay, float volume = 1);
};
