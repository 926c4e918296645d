#include "foundation/menus/CannotSave.h"

#include "engine/Preferences.h"
#include "foundation/Lang.h"
#include "foundation/menus/Dialogs.h"
#include "foundation/menus/UI_Root.h"
#include "platform/Services.h"

void CannotSave::Create() {
    if (!instance)
        engine::Create<CannotSave>("CannotSave");
}

void CannotSave::Awake() {
    if (!engine::BecomeInstance(instance, this))
        return;
    engine::Prefs().WriteRefused.Add(this, &CannotSave::OnPreferencesRefused);
    engine::Prefs().WrittenAgain.Add(this, &CannotSave::OnPreferencesWritten);
    platform::Services::Current().backend.CannotSaveChanged.Add(this, &CannotSave::OnServerCannotSave);
}

void CannotSave::Tell() {
    if (instance && !std::exchange(instance->told, true))
        instance->Show();
}

void CannotSave::TellAgain() {
    if (!instance)
        return;
    instance->told = true;
    instance->Show();
}

bool CannotSave::IsRefused() {
    return instance && (instance->preferencesRefused || instance->serverRefuses);
}

void CannotSave::OnPreferencesRefused() {
    preferencesRefused = true;
    Tell();
}

void CannotSave::OnPreferencesWritten() {
    preferencesRefused = false;
    EndSpellIfOver();
}

void CannotSave::OnServerCannotSave(bool cannotSave) {
    // A server elsewhere keeps its own disk, which the player cannot free.
    serverRefuses = cannotSave && platform::Services::Current().CannotSaveHere();
    if (serverRefuses)
        Tell();
    else
        EndSpellIfOver();
}

void CannotSave::EndSpellIfOver() {
    if (!preferencesRefused && !serverRefuses)
        told = false;
}

void CannotSave::Show() {
    awaitsOk = true;
    Update();
}

// Until the player has read it: a scene that loads takes its dialogs along, and the first start may have none to
// show it on yet.
void CannotSave::Update() {
    if (!awaitsOk || !UI_Root::Current() || Dialogs::IsShown(kDialogId))
        return;
    Dialogs::ShowNotice(kDialogId, Lang::_L("ATTENTION"), Lang::_L("ERROR_CANNOT_SAVE"),
                        {this, [this] { awaitsOk = false; }});
}
