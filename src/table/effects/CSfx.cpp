/*
 * Maps effects and scale steps to sound clips, and plays effects through a card's own player.
 */
#include "table/effects/CSfx.h"

#include "engine/Resources.h"
#include "foundation/Sound.h"
#include "table/cards/CCard.h"

#include <array>

engine::AudioClip CSfx::GetAudioClip(AUDIOEFFECTS sfx) {
    static constexpr std::array SoundEffects{"Sounds/card-slide", "Sounds/card-refused", "Sounds/card-place",
                                             "Sounds/card-shuffle"};
    // The array follows the enumerators from START_MOVE_CARD = 0. NONE is -1, which wraps to the
    // largest size_t and so fails the bound check.
    const auto index = std::size_t(sfx);
    return index < SoundEffects.size() ? engine::LoadClip(SoundEffects[index]) : engine::AudioClip();
}

engine::AudioClip CSfx::GetAudioSeedClip(int index) {
    if (index < 0 || index >= kSeedSoundCount)
        return {};
    // Files count from 1: index 12 loads foundation-13.
    return engine::LoadClip(QString("Sounds/foundation-%1").arg(index + 1));
}

void CSfx::Play(CCard& card, AUDIOEFFECTS sfx, float delay, float volume) {
    card.sound->PlayWithDelay(delay, GetAudioClip(sfx), false, volume, false);
}
