/*
 * Runs one clip at a time by advancing its progress each update. Play, Stop and Update all act on
 * the current clip, which stays current after it ends, so that its last state holds.
 */
#include "engine/ui/ClipPlayer.h"

#include "engine/Clock.h"
#include "engine/Runtime.h"

#include <QQmlInfo>

#include <cmath>

namespace ui {

void Clip::Set(double newProgress, bool playing) {
    progress = newProgress;
    isPlaying = playing;
    emit progressChanged();
}

void ClipPlayer::Play(const QString& name, double from) {
    // Resets the previous clip to 0, even if the new name turns out to be unknown.
    Stop();
    for (Clip* clip : findChildren<Clip*>(Qt::FindDirectChildrenOnly))
        if (clip->name == name)
            current = clip;
    if (current)
        current->Set(from, true);
    else
        qmlWarning(this) << "there is no clip " << name;
}

void ClipPlayer::Stop() {
    if (Clip* stopped = std::exchange(current, nullptr))
        stopped->Set(0, false);
}

bool ClipPlayer::IsPlaying(const QString& name) const {
    return current && current->name == name && current->isPlaying;
}

void ClipPlayer::SetBool(const QString& name, bool value) {
    // A clip that has ended still counts as current, so true does not restart it.
    const bool isCurrent = current && current->name == name;
    if (value && !isCurrent)
        Play(name);
    else if (!value && isCurrent)
        Stop();
}

void ClipPlayer::OnEnable() {
    if (!current && !initial.isEmpty())
        Play(initial);
}

void ClipPlayer::Update() {
    Clip* clip = current;
    if (!clip || !clip->isPlaying)
        return;
    const double progress = clip->progress + engine::DeltaTime() / clip->duration;
    if (progress < 1 || clip->loops) {
        // Keeps the overshoot: 0.95 plus 0.3 s of a 2 s clip is 1.1, so it goes on from 0.1.
        clip->Set(std::fmod(progress, 1), true);
        // A clip may hold still between its keys.
        engine::HoldFrames();
        return;
    }
    clip->Set(1, false);
    emit clip->finished();
    OnFinished(clip->name);
}

} // namespace ui
